/*
 * Builds a page of toolkit controls: a strip of picture cards above, a list and a column of
 * controls below. One SamplePage object, owned by the root, fills the page and holds the echo
 * label, which the slider, the text field and the claim button write to through callbacks.
 * BuildSamplePage gives back the root, and SampleStyles reads its style sheet from the test data.
 */
#include "support/engine/sample_page.h"

#include <cmath>

#include "engine/gfx/texture.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/paint_context.h"
#include "engine/toolkit/scroll_view.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text_field.h"
#include "support/common/test_files.h"

namespace Quenvarrith::Testing {
namespace {

TexturePtr Checkers() {
    Image image(64, 64);
    // Squares are 8 pixels wide: (8, 0) gives 1 + 0, which is odd and red, and (8, 8) gives 1 + 1,
    // which is even and purple.
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            image.SetPixel(x, y, (x / 8 + y / 8) % 2 ? Color{0.8f, 0.3f, 0.2f} : Color{0.3f, 0.2f, 0.6f});
    return Texture::FromImage(std::move(image));
}

void PaintStar(PaintContext& paint) {
    paint.MoveTo(paint.At(0.5f, 0));
    // Steps of 144 degrees visit every second corner of a pentagon, so the outline crosses itself
    // into a star. The first step leads to about (0.79, 0.90).
    for (int point = 1; point < 5; ++point) {
        const float angle = Radians(144.0f * static_cast<float>(point));
        paint.LineTo(paint.At(0.5f + 0.5f * std::sin(angle), 0.5f - 0.5f * std::cos(angle)));
    }
    paint.FillColor = paint.Style.TextColor;
    paint.Fill();
}

class SamplePage {
public:
    // Member initialisers run before this body, so echo exists when the bar takes it.
    explicit SamplePage(const ElementRef& root) {
        root->Add({
            Make("row bar", {Make<Label>("Sample page", "title grow"), echo}),
            Cards(),
            Make("row lower", {Make("box", {Lines()}), Make("box", {Story(), Level(), Field(), Buttons()})}),
        });
    }

private:
    ElementRef Cards() {
        const ScrollViewRef strip = Make<ScrollView>(ScrollAxis::Horizontal, "strip");
        strip->DragsWithMouse = true;
        strip->Elasticity = 0.08f;
        const TexturePtr picture = Checkers();
        for (const char* name : {"KAZE", "LUMAE", "A MUCH LONGER NAME", "SKIRRA", "VEX-9", "ZYRA", "ORU", "NYX"}) {
            const ElementRef card = strip->Add(Make("card", {Make<Label>(name, "card-name")}));
            card->Style().Picture(picture);
            card->Add(Make("star"))->OnPaint(PaintStar);
        }
        // Counts from 0, so this is SKIRRA.
        strip->Child(3)->AddClass("locked");
        return strip;
    }

    ElementRef Lines() {
        const ScrollViewRef list = Make<ScrollView>();
        list->ShowScrollBar();
        for (int line = 1; line <= 12; ++line)
            list->Add(Make<Label>(std::to_string(line) + ". Ünïcödé → and a line that goes on for much longer than "
                                                         "the list has room for",
                                  "line"));
        return list;
    }

    ElementRef Story() {
        const LabelRef story = Make<Label>("Deals <color=#ffc73d>240 damage</color> to one enemy, and wraps onto a "
                                           "second line when it has to.\nLine feeds   and spaces are kept.");
        // Makes the colour tag markup instead of shown text.
        story->SetRichText(true);
        return story;
    }

    ElementRef Level() {
        const SliderRef slider = Make<Slider>(0, 10, 3, "level");
        slider->OnChange([this](int level) { echo->SetText("Level " + std::to_string(level)); });
        return slider;
    }

    ElementRef Field() {
        const TextFieldRef field = Make<TextField>("say");
        field->SetPlaceholder("Say something");
        field->On(EventType::Submit, [this, field] { echo->SetText(field->Value()); });
        return field;
    }

    ElementRef Buttons() {
        const ButtonRef claim = Make<Button>("CLAIM", "claim"), locked = Make<Button>("LOCKED");
        claim->OnPress([this] {
            echo->SetText("Claimed");
            echo->After(2000, [this] { echo->SetText("Ready"); });
        });
        locked->SetEnabled(false);
        return Make("row", {claim, locked});
    }

    LabelRef echo = Make<Label>("Ready", "echo");
};

} // namespace

StyleSheet SampleStyles() {
    return StyleSheet::Parse(ReadTestData("toolkit/sample.css"), "sample.css");
}

ElementRef BuildSamplePage() {
    const ElementRef root = Make("page");
    // The callbacks hold the SamplePage's this, so it has to live as long as the controls and
    // cannot be a local here.
    root->Own<SamplePage>(root);
    return root;
}

} // namespace Quenvarrith::Testing
