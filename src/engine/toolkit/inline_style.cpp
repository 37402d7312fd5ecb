/*
 * Turns chained calls into declarations in the element's Inline list, which Put keeps to one for
 * each property. Typed setters reach Put through With, and Set reaches it with parsed text.
 * Nothing is resolved here: a change only asks for new values, which a later style update works
 * out. Unset takes declarations out again and asks for the same work.
 */
#include "engine/toolkit/inline_style.h"

#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/style/shorthand.h"

namespace Quenvarrith {
namespace {

void Put(const Element& element, Css::Declaration declaration) {
    ElementState& state = element.Internals();
    // Properties are told apart by address, so Target must point at the one shared description
    // that PropertyNamed gives.
    const auto held = std::find_if(state.Inline.begin(), state.Inline.end(),
                                   [&](const Css::Declaration& one) { return one.Target == declaration.Target; });
    if (held == state.Inline.end())
        state.Inline.push_back(std::move(declaration));
    else if (held->Given != declaration.Given)
        *held = std::move(declaration);
    else
        return;
    // Reached only when something was added or changed. Width(40) given twice returns above the
    // second time, while Width(Percent(40)) after it differs in unit and replaces it.
    state.Request(&ElementState::NeedsValues);
}

} // namespace

// The argument's type decides what the declaration holds, so a setter must pass the type that its
// property is read as.
template <class T>
InlineStyle& InlineStyle::With(std::string_view property, T value) {
    Put(element, {&Css::PropertyNamed(property), std::move(value)});
    return *this;
}

InlineStyle& InlineStyle::Left(Length value) {
    return With("left", value);
}

InlineStyle& InlineStyle::Top(Length value) {
    return With("top", value);
}

InlineStyle& InlineStyle::Right(Length value) {
    return With("right", value);
}

InlineStyle& InlineStyle::Bottom(Length value) {
    return With("bottom", value);
}

InlineStyle& InlineStyle::Width(Length value) {
    return With("width", value);
}

InlineStyle& InlineStyle::Height(Length value) {
    return With("height", value);
}

InlineStyle& InlineStyle::Place(const Rect& rect) {
    // The plain floats become lengths in panel units, never percent.
    return Left(rect.X).Top(rect.Y).Width(rect.Width).Height(rect.Height);
}

InlineStyle& InlineStyle::MarginLeft(Length value) {
    return With("margin-left", value);
}

InlineStyle& InlineStyle::MarginTop(Length value) {
    return With("margin-top", value);
}

InlineStyle& InlineStyle::MarginRight(Length value) {
    return With("margin-right", value);
}

InlineStyle& InlineStyle::MarginBottom(Length value) {
    return With("margin-bottom", value);
}

InlineStyle& InlineStyle::Padding(Length top, Length right, Length bottom, Length left) {
    return With("padding-top", top)
        .With("padding-right", right)
        .With("padding-bottom", bottom)
        .With("padding-left", left);
}

InlineStyle& InlineStyle::FlexGrow(float value) {
    return With("flex-grow", value);
}

InlineStyle& InlineStyle::Opacity(float value) {
    return With("opacity", value);
}

InlineStyle& InlineStyle::Translate(Length x, Length y) {
    return With("translate-x", x).With("translate-y", y);
}

InlineStyle& InlineStyle::Rotate(float degrees) {
    return With("rotate", degrees);
}

InlineStyle& InlineStyle::Scale(float x, float y) {
    return With("scale-x", x).With("scale-y", y);
}

InlineStyle& InlineStyle::TextColor(Color color) {
    return With("color", color);
}

InlineStyle& InlineStyle::BackgroundColor(Color color) {
    return With("background-color", color);
}

InlineStyle& InlineStyle::BackgroundTint(Color color) {
    return With("background-tint", color);
}

InlineStyle& InlineStyle::Picture(std::shared_ptr<Texture> texture) {
    // A null texture is stored like any other value and so still hides the style sheet's picture;
    // Unset brings that back.
    return With("background-picture", std::move(texture));
}

InlineStyle& InlineStyle::Set(std::string_view property, std::string_view value) {
    // A shorthand yields several declarations. All are parsed before the first is put, so a fault
    // leaves the element as it was.
    for (Css::Declaration& declaration : Css::ParseDeclaration(property, value))
        Put(element, std::move(declaration));
    return *this;
}

InlineStyle& InlineStyle::Unset(std::string_view property) {
    ElementState& state = element.Internals();
    // A shorthand is taken apart into its longhands, the only form in which values are looked up
    // here. New values are asked for only if one was held.
    for (const Css::Property* longhand : Css::Longhands(property))
        if (std::erase_if(state.Inline, [&](const Css::Declaration& one) { return one.Target == longhand; }) > 0)
            state.Request(&ElementState::NeedsValues);
    return *this;
}

} // namespace Quenvarrith
