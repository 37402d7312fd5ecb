// One line of text that the player edits.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

/// Enter sends it a submit event. It has the class "text-field-empty" while it shows its placeholder.
class TextField : public Element {
public:
    explicit TextField(std::string_view classes = {});

    std::string_view TypeName() const override { return "TextField"; }

    const std::string& Value() const { return value; }
    /// Drops control characters and what exceeds the length. Does not count as a change.
    void SetValue(std::string_view text);
    void SetPlaceholder(std::string text);
    /// In characters, not bytes.
    void SetMaxLength(int characters);
    /// What happens when the player changes the text.
    void OnChange(std::function<void()> action) { changed = std::move(action); }

protected:
    Vec2 MeasureContent(float maxWidth) const override;
    void DrawContent(Canvas& canvas, const Rect& box) const override;
    void InheritedStyleChanged(const ComputedStyle& before) override;

private:
    void HandleKey(Event& event);
    bool HandleShortcut(Key key);
    void SetEditing(bool editing);
    void MoveCaret(int to, bool select);
    int CaretAt(Vec2 panelPoint) const;
    std::string Selection() const;
    void ReplaceSelection(std::string_view text);
    void Type(std::string_view text);

    std::string value;
    std::string placeholder;
    int maxLength = 1000;
    // The selection lies between these two, in characters.
    int caret = 0;
    int anchor = 0;
    bool caretLit = false;
    mutable float scroll = 0;
    Task blink;
    std::function<void()> changed;
};

} // namespace Quenvarrith
