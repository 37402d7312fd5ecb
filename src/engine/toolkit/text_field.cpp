/*
 * Keeps one line of UTF-8 text with a caret and an anchor, and edits it on key, text and pointer
 * events. Edits end in ReplaceSelection, which swaps what lies between the two for new text and
 * keeps to the maximum length; Type wraps it for the player's edits and reports changes. MoveCaret
 * then clamps the caret, restarts its blinking and repaints. DrawContent updates the scroll
 * offset, which CaretAt needs to turn a pointer position into a character.
 */
#include "engine/toolkit/text_field.h"

#include <utility>

#include "engine/core/utf8.h"
#include "engine/toolkit/computed_style.h"
#include "engine/toolkit/detail/tree_drawing.h"

namespace Quenvarrith {
namespace {

constexpr int BlinkMilliseconds = 530;
constexpr float CaretWidth = 1.5f;
constexpr float SelectionAlpha = 0.3f;

// A count past the end gives the size of the text, and a negative one gives 0; ReplaceSelection
// relies on both.
std::size_t ByteOffset(std::string_view text, int character) {
    const std::size_t size = text.size();
    for (; character > 0 && !text.empty(); --character)
        Utf8::TakeFirst(text);
    return size - text.size();
}

/// Line breaks and tabs become blanks, and other control characters go.
std::string OneLine(std::string_view text) {
    std::string line;
    // The cast matters for UTF-8: bytes from 0x80 up can be negative as char and would be dropped
    // as control characters.
    for (char letter : text) {
        if (letter == '\n' || letter == '\t')
            line += ' ';
        else if (static_cast<unsigned char>(letter) >= ' ' && letter != '\x7f')
            line += letter;
    }
    return line;
}

TextLayout LayOut(std::string_view text, const ComputedStyle& style) {
    TextFormat format = TextFormatOf(style);
    format.Wrap = false;
    return TextLayout(text, format);
}

} // namespace

TextField::TextField(std::string_view classes) : Element(classes) {
    SetFocusable(true);
    InvalidateContent(true);
    // Sets the class for an empty field from the start.
    SetValue({});
    On(EventType::Focus, [this] { SetEditing(true); });
    On(EventType::Blur, [this] { SetEditing(false); });
    On(EventType::Key, [this](Event& event) { HandleKey(event); });
    On(EventType::Text, [this](Event& event) { Type(event.Text); });
    On(EventType::PointerDown, [this](Event& event) {
        // Moves select only while the pointer is captured, so hovering leaves the selection alone.
        CapturePointer(event.PointerId);
        MoveCaret(CaretAt(event.Position), false);
    });
    On(EventType::PointerMove, [this](Event& event) {
        if (HasPointerCapture(event.PointerId))
            MoveCaret(CaretAt(event.Position), true);
    });
}

void TextField::SetValue(std::string_view text) {
    // Selects the whole old value so that it is replaced. Going round Type keeps the change
    // callback silent.
    anchor = 0;
    caret = Utf8::Count(value);
    ReplaceSelection(text);
}

void TextField::SetPlaceholder(std::string text) {
    placeholder = std::move(text);
    Repaint();
}

void TextField::SetMaxLength(int characters) {
    maxLength = characters;
    SetValue(value);
}

void TextField::HandleKey(Event& event) {
    const KeyInput& key = event.Key;
    // With a selection and no Shift, the arrows go to its edge instead of one step on: from anchor
    // 2 and caret 5, Left leads to 2 and Right to 5.
    const bool collapses = caret != anchor && !key.Shift;
    switch (key.Key) {
    case Key::Left: MoveCaret(collapses ? std::min(caret, anchor) : caret - 1, key.Shift); break;
    case Key::Right: MoveCaret(collapses ? std::max(caret, anchor) : caret + 1, key.Shift); break;
    case Key::Home: MoveCaret(0, key.Shift); break;
    case Key::End: MoveCaret(Utf8::Count(value), key.Shift); break;
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected first and then deleted. At
        // either end the caret is clamped, so nothing is selected or reported.
        if (caret == anchor)
            MoveCaret(caret + (key.Key == Key::Delete ? 1 : -1), true);
        Type({});
        break;
    default:
        if (!key.Control || !HandleShortcut(key.Key))
            return;
    }
    event.StopPropagation();
}

bool TextField::HandleShortcut(Key key) {
    if (key == Key::A) {
        anchor = 0;
        MoveCaret(Utf8::Count(value), true);
    } else if (key == Key::V) {
        Type(Input::Clipboard());
    } else if ((key == Key::C || key == Key::X) && caret != anchor) {
        Input::SetClipboard(Selection());
        if (key == Key::X)
            Type({});
    } else {
        return false;
    }
    return true;
}

void TextField::SetEditing(bool editing) {
    Input::SetTyping(editing);
    // Gaining focus keeps the selection and losing it collapses it; either way MoveCaret starts or
    // stops the blinking.
    MoveCaret(caret, editing);
}

void TextField::MoveCaret(int to, bool select) {
    caret = std::clamp(to, 0, Utf8::Count(value));
    if (!select)
        anchor = caret;
    caretLit = HasFocus();
    // Dropping a Task handle does not stop its task, so without this the old one would go on
    // toggling the caret beside the new one.
    blink.Cancel();
    if (HasFocus())
        blink = Every(BlinkMilliseconds, [this] {
            caretLit = !caretLit;
            Repaint();
        });
    Repaint();
}

int TextField::CaretAt(Vec2 panelPoint) const {
    // Undoes the shift by `scroll` with which DrawContent places the text.
    return static_cast<int>(LayOut(value, Resolved()).CaretAt(ToLocal(panelPoint).x - ContentRect().X + scroll));
}

std::string TextField::Selection() const {
    const std::size_t start = ByteOffset(value, std::min(caret, anchor));
    return value.substr(start, ByteOffset(value, std::max(caret, anchor)) - start);
}

void TextField::ReplaceSelection(std::string_view text) {
    const int start = std::min(caret, anchor);
    // This copy is made before `value` changes, because SetMaxLength passes `value` itself.
    std::string inserted = OneLine(text);
    // The selected characters make room: with a maximum of 10, 9 present and 3 selected, 4 fit.
    // The rest is cut at a character boundary.
    inserted.resize(ByteOffset(inserted, maxLength - Utf8::Count(value) + std::abs(caret - anchor)));
    value.replace(ByteOffset(value, start), Selection().size(), inserted);
    SetClass("text-field-empty", value.empty());
    // Must follow the replacement, as MoveCaret clamps to the length of the new value.
    MoveCaret(start + Utf8::Count(inserted), false);
}

void TextField::Type(std::string_view text) {
    const std::string before = value;
    ReplaceSelection(text);
    if (value != before && changed)
        changed();
}

Vec2 TextField::MeasureContent(float) const {
    // Measures empty text, so the field's size does not depend on what is typed.
    return LayOut({}, Resolved()).Size();
}

void TextField::InheritedStyleChanged(const ComputedStyle&) {
    InvalidateContent(true);
}

void TextField::DrawContent(Canvas& canvas, const Rect& box) const {
    const ComputedStyle& style = Resolved();
    const TextLayout layout = LayOut(value.empty() ? placeholder : value, style);
    const float caretX = layout.CaretX(static_cast<std::size_t>(caret));
    // A negative scroll moves a short text right: 40 to spare and an alignment of 1 give -20. A
    // long text scrolls just enough to show the caret: in a box of 100 with the caret at 150,
    // scroll goes from 0 to 51.5.
    const float spare = box.Width - CaretWidth - layout.Size().x;
    if (spare >= 0) // A short text is aligned, and a long one follows the caret.
        scroll = -spare * static_cast<float>(style.TextAlign) / 2;
    else
        scroll = std::clamp(std::min(std::max(scroll, caretX + CaretWidth - box.Width), caretX), 0.0f, -spare);

    const float height = layout.Size().y;
    const Vec2 origin(box.X - scroll, box.Y + (box.Height - height) / 2);
    canvas.PushClip({box.X, origin.y - height, box.Width, 3 * height});
    // The selection is painted before the text, so that it lies behind the letters.
    if (caret != anchor) {
        const float anchorX = layout.CaretX(static_cast<std::size_t>(anchor));
        canvas.FillBox({origin.x + std::min(caretX, anchorX), origin.y, std::abs(caretX - anchorX), height}, {},
                       style.TextColor.WithAlpha(SelectionAlpha));
    }
    canvas.DrawText(layout, origin, TextPaintOf(style));
    if (caretLit)
        canvas.FillBox({origin.x + caretX, origin.y, CaretWidth, height}, {}, style.TextColor.WithAlpha(1));
    canvas.PopClip();
}

} // namespace Quenvarrith
