/*
 * Measures a text, fits it to the room it is given and draws it. Setting joins the text in its
 * letter case with its format and does the measuring and shrinking. MeasureContent answers how
 * large the text would be, while DrawContent and IsCutOff share the result that FitInto keeps.
 * That result is looked up by room alone, so a change to the text, the markup or the style that
 * shapes it must go through Invalidate.
 */
#include "engine/toolkit/label.h"

#include <cctype>

#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/tree_drawing.h"

namespace Quenvarrith {
namespace {

/// Lets a text fit the very width that it was measured to have, whatever the layout's rounding.
constexpr float Slack = 0.05f;
/// The share of a line's height that is air, and may stick out unseen.
constexpr float Leading = 0.35f;
constexpr float ShrinkStep = 0.04f;
constexpr int ShrinkSteps = 10;

/// A text as it is set: in its letter case and its format.
struct Setting {
    Setting(std::string_view text, const ComputedStyle& style, bool rich) : Text(text), Format(TextFormatOf(style)) {
        Format.RichText = rich;
        if (style.TextTransform == TextTransform::None)
            return;
        bool inTag = false;
        for (char& letter : Text) {
            // Tags keep their case: in uppercase, "<color=#ff0000>Hi" becomes "<color=#ff0000>HI".
            // Without rich text, a '<' is a letter like any other.
            inTag = rich && (letter == '<' || (inTag && letter != '>'));
            const auto code = static_cast<unsigned char>(letter);
            if (!inTag)
                letter = static_cast<char>(style.TextTransform == TextTransform::Uppercase ? std::toupper(code)
                                                                                           : std::tolower(code));
        }
    }

    Vec2 Size(float width = TextLayout::Unbounded) const { return TextLayout::Measure(Text, Format, width + Slack); }

    /// Wrapped text does not fit where a word would have to be broken.
    bool FitsWidth(float width) const {
        if (Size().x <= width + Slack)
            return true;
        if (!Format.Wrap)
            return false;
        // Puts each word on its own line, so that the width measured is that of the widest one.
        // "well-known fact" becomes "well-", "known" and "fact".
        std::string words;
        for (char letter : Text)
            words += letter == ' ' ? "\n" : letter == '-' ? "-\n" : std::string(1, letter);
        return TextLayout::Measure(words, Format).x <= width + Slack;
    }

    bool Fits(Vec2 room) const { return FitsWidth(room.x) && Size(room.x).y <= room.y + Leading * Format.Size; }

    // Each step is taken from the full size, so 20 goes to 19.2, then 18.4, and ends at 12 after
    // ten steps. The text may still not fit then.
    void ShrinkInto(Vec2 room) {
        const TextFormat full = Format;
        for (int step = 1; step <= ShrinkSteps && !Fits(room); ++step) {
            const float scale = 1 - ShrinkStep * static_cast<float>(step);
            Format.Size = full.Size * scale;
            Format.LetterSpacing = full.LetterSpacing * scale;
        }
    }

    std::string Text;
    TextFormat Format;
};

} // namespace

struct Label::Fitted {
    Vec2 Room;
    Setting Set;
    TextLayout Layout;
};

Label::Label(std::string text, std::string_view classes) : Element(classes), text(std::move(text)) {
    Invalidate();
}

// Defined here because deleting Fitted needs its full definition.
Label::~Label() = default;

void Label::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    Invalidate();
}

void Label::SetRichText(bool rich) {
    if (std::exchange(richText, rich) != rich)
        Invalidate();
}

Vec2 Label::MeasureText(std::string_view other) const {
    return Setting(other, Resolved(), richText).Size();
}

bool Label::IsCutOff() const {
    const Vec2 room = Internals().ContentBox().Size();
    return !text.empty() && Internals().DisplayedInTree && !FitInto(room).Set.Fits(room);
}

Vec2 Label::MeasureContent(float maxWidth) const {
    Setting setting(text, Resolved(), richText);
    // With no limit on height, only a word wider than the room makes wrapped text shrink here.
    if (setting.Format.Wrap && Resolved().TextOverflow == TextOverflow::Shrink)
        setting.ShrinkInto({maxWidth, TextLayout::Unbounded});
    return setting.Size(maxWidth);
}

void Label::DrawContent(Canvas& canvas, const Rect& box) const {
    const TextLayout& layout = FitInto(box.Size()).Layout;
    const Alignment align = Resolved().VerticalAlign;
    const float share = align == Alignment::Start ? 0.0f : align == Alignment::End ? 1.0f : 0.5f;
    // A box 40 high with 30 of text leaves 10, which puts the text 0, 5 or 10 down. Text taller
    // than the box gives a negative offset and sticks out above.
    canvas.DrawText(layout, {box.X, box.Y + (box.Height - layout.Size().y) * share}, TextPaintOf(Resolved()));
}

void Label::InheritedStyleChanged(const ComputedStyle& before) {
    const ComputedStyle& style = Resolved();
    // Colours and vertical alignment are read when drawing, so a change of those keeps the fitted
    // text.
    if (TextFormatOf(before) != TextFormatOf(style) || before.TextTransform != style.TextTransform ||
        before.TextOverflow != style.TextOverflow)
        Invalidate();
}

// The reference holds until Invalidate or a call with another room replaces the result.
const Label::Fitted& Label::FitInto(Vec2 room) const {
    if (fitted && fitted->Room == room)
        return *fitted;
    Setting setting(text, Resolved(), richText);
    if (Resolved().TextOverflow == TextOverflow::Shrink)
        setting.ShrinkInto(room);
    // The ellipsis goes into a copy, so that IsCutOff still measures the whole text with the
    // format in Set.
    TextFormat format = setting.Format;
    format.Ellipsis = Resolved().TextOverflow != TextOverflow::Clip;
    TextLayout layout(setting.Text, format, room.x + Slack);
    fitted = std::make_unique<Fitted>(Fitted{room, std::move(setting), std::move(layout)});
    return *fitted;
}

void Label::Invalidate() {
    fitted.reset();
    InvalidateContent(!text.empty());
}

} // namespace Quenvarrith
