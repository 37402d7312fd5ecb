// The value of every style property for one element.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/paint.h"
#include "engine/gfx/text_layout.h"
#include "engine/toolkit/length.h"

namespace Quenvarrith {

class Texture;

enum class DisplayMode { Flex, None };
// `Absolute` takes an element out of the flow, so `IsInFlow` is false for it just as for
// `DisplayMode::None`.
enum class PositionMode { Relative, Absolute };
enum class OverflowMode { Visible, Hidden, Scroll };
enum class FlexDirection { Column, ColumnReverse, Row, RowReverse };
enum class FlexWrap { NoWrap, Wrap, WrapReverse };
// One list serves `JustifyContent`, `AlignItems`, `AlignSelf`, `AlignContent` and `VerticalAlign`,
// though not every value makes sense for each of them.
enum class Alignment { Auto, Start, Center, End, Stretch, Baseline, SpaceBetween, SpaceAround, SpaceEvenly };
enum class TextTransform { None, Uppercase, Lowercase };
enum class TextOverflow { Clip, Ellipsis, Shrink };
enum class PictureFit { Cover, Contain, Sized };

/// A gradient or a picture. A layer that is neither marks the place of the picture given by code.
struct BackgroundLayer {
    Quenvarrith::Gradient Gradient;
    std::shared_ptr<Texture> Picture;

    // The stops decide: a gradient without any counts as no gradient, whatever else it holds.
    bool IsGradient() const { return !Gradient.Stops.empty(); }
    // Pictures are compared by pointer, so two textures with equal contents still make the layers
    // differ.
    bool operator==(const BackgroundLayer&) const = default;
};

struct Transition {
    // A transition that is given no property of its own keeps this value.
    static constexpr int AllProperties = -1;

    int Property = AllProperties;
    float Seconds = 0;
    float Delay = 0;
    /// The two control points of a cubic Bézier curve.
    Vec4 Easing{0.25f, 0.1f, 0.25f, 1};

    bool operator==(const Transition&) const = default;
};

/// What an element takes from its parent unless it is told otherwise.
struct InheritedStyle {
    Color TextColor = Colors::White;
    FontFamily Font = FontFamily::Text;
    bool Bold = false;
    bool Italic = false;
    float FontSize = 16;
    float LetterSpacing = 0;
    float LineHeight = 1.2f;
    // These types are written with their namespace because each member bears the name of its type
    // and would hide it inside the struct.
    Quenvarrith::TextAlign TextAlign = Quenvarrith::TextAlign::Left;
    Quenvarrith::TextTransform TextTransform = Quenvarrith::TextTransform::None;
    Quenvarrith::TextOverflow TextOverflow = Quenvarrith::TextOverflow::Clip;
    bool WrapText = true;
    float TextOutlineWidth = 0;
    Color TextOutlineColor = Colors::Black;
    float TextShadowX = 0, TextShadowY = 0, TextShadowBlur = 0;
    Color TextShadowColor = Colors::Clear;
    // This passes down by inheritance, while `Opacity` belongs to `LookStyle` and does not.
    float Greyscale = 0;
    // Since it is inherited, a child may set it back to true inside a parent that has it false.
    bool Visible = true;
    bool PointerEvents = true;

    bool operator==(const InheritedStyle&) const = default;
};

// Some defaults differ from those of CSS: children stack in a column, and `FlexShrink` is 0, so
// they do not give way when room is short.
struct LayoutStyle {
    DisplayMode Display = DisplayMode::Flex;
    PositionMode Position = PositionMode::Relative;
    OverflowMode Overflow = OverflowMode::Visible;
    FlexDirection Direction = FlexDirection::Column;
    FlexWrap Wrap = FlexWrap::NoWrap;
    Alignment JustifyContent = Alignment::Start;
    Alignment AlignItems = Alignment::Stretch;
    // In flexbox, `Auto` here defers to the parent's `AlignItems`.
    Alignment AlignSelf = Alignment::Auto;
    Alignment AlignContent = Alignment::Start;
    float FlexGrow = 0;
    float FlexShrink = 0;
    Length FlexBasis = Length::Auto();
    float RowGap = 0, ColumnGap = 0;
    /// 0 for none.
    float AspectRatio = 0;
    Length Width = Length::Auto(), MinWidth = Length::Auto(), MaxWidth = Length::Auto();
    Length Height = Length::Auto(), MinHeight = Length::Auto(), MaxHeight = Length::Auto();
    Length Left = Length::Auto(), Top = Length::Auto(), Right = Length::Auto(), Bottom = Length::Auto();
    Length MarginLeft, MarginTop, MarginRight, MarginBottom;
    Length PaddingLeft, PaddingTop, PaddingRight, PaddingBottom;
    // Plain numbers, unlike the paddings, so a border cannot be a percentage of the box.
    float BorderLeftWidth = 0, BorderTopWidth = 0, BorderRightWidth = 0, BorderBottomWidth = 0;

    /// Whether the element takes room among its siblings.
    bool IsInFlow() const { return Display != DisplayMode::None && Position != PositionMode::Absolute; }
    bool operator==(const LayoutStyle&) const = default;
};

struct LookStyle {
    Color BackgroundColor = Colors::Clear;
    /// The topmost first.
    std::vector<BackgroundLayer> BackgroundLayers;
    std::shared_ptr<Texture> Picture;
    PictureFit BackgroundFit = PictureFit::Cover;
    Length BackgroundWidth = Length::Auto(), BackgroundHeight = Length::Auto();
    Length BackgroundX = Percent(50), BackgroundY = Percent(50);
    Color BackgroundTint = Colors::White;
    // Any value but 0 lets the picture lean out of the box, so `ElementState::DamageBox` then
    // falls back on damaging all that the element draws.
    float BackgroundSkew = 0;
    Color BorderLeftColor = Colors::Clear, BorderTopColor = Colors::Clear;
    Color BorderRightColor = Colors::Clear, BorderBottomColor = Colors::Clear;
    Length TopLeftRadius, TopRightRadius, BottomRightRadius, BottomLeftRadius;
    std::vector<BoxShadow> Shadows;
    Alignment VerticalAlign = Alignment::Center;
    float Opacity = 1;
    // `ElementState::ToParent` applies the translation, turn, scale and skew on top of the
    // laid-out bounds, which themselves stay as they are. A percentage here is of the element's
    // own size.
    Length TranslateX, TranslateY;
    float Rotate = 0;
    float ScaleX = 1, ScaleY = 1;
    float Skew = 0;
    // The point that stays put under the turn, scale and skew: (100, 50) in a box of 200 by 100.
    Length OriginX = Percent(50), OriginY = Percent(50);
    std::vector<Transition> Transitions;

    bool operator==(const LookStyle&) const = default;
};

// A default-built one is the style that a new element starts with, so the initialisers above are
// the initial values of the properties. Equality covers all three bases, and a field added to one
// of them joins in by itself.
struct ComputedStyle : InheritedStyle, LayoutStyle, LookStyle {
    bool operator==(const ComputedStyle&) const = default;
};

} // namespace Quenvarrith
