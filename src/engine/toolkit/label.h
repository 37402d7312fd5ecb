// An element that shows text.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

class Label : public Element {
public:
    explicit Label(std::string text = {}, std::string_view classes = {});
    ~Label() override;

    std::string_view TypeName() const override { return "Label"; }

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Whether <color=#RRGGBB> tags are read. Off at first, so that a stranger's text is never markup.
    void SetRichText(bool rich);
    bool IsRichText() const { return richText; }

    /// The size that a text would have, unwrapped, in this label's style.
    Vec2 MeasureText(std::string_view other) const;
    /// Whether the text, as last laid out, ends in an ellipsis or is larger than the label.
    bool IsCutOff() const;

protected:
    Vec2 MeasureContent(float maxWidth) const override;
    void DrawContent(Canvas& canvas, const Rect& box) const override;
    void InheritedStyleChanged(const ComputedStyle& before) override;

private:
    struct Fitted;

    const Fitted& FitInto(Vec2 room) const;
    void Invalidate();

    std::string text;
    bool richText = false;
    mutable std::unique_ptr<Fitted> fitted;
};

} // namespace Quenvarrith
