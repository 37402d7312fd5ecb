/*
 * Wraps one Yoga node per box and carries styles, children and content sizes between the toolkit
 * and Yoga. Restyle and Arrange feed the node, LayOut on the top box solves the tree, and
 * TakeNewLayout, Bounds and Inside then read the result box by box. A box without children can
 * answer for its owner's content through a measure callback, which finds the box again by the
 * node's context pointer. The answers are recorded, so that a later Arrange can put the same
 * questions to the content and leave the layout alone when nothing differs.
 */
#include "engine/toolkit/detail/flex_box.h"

#include <cmath>
#include <yoga/Yoga.h>

#include "engine/toolkit/detail/element_state.h"

namespace Quenvarrith {
namespace {

// A list that has grown to this length may have lost answers, so a full list never counts as
// unchanged.
constexpr std::size_t MaxMeasurements = 8;

// Indexed by our enumerations.
constexpr YGOverflow Overflows[] = {YGOverflowVisible, YGOverflowHidden, YGOverflowScroll};
constexpr YGFlexDirection Directions[] = {YGFlexDirectionColumn, YGFlexDirectionColumnReverse, YGFlexDirectionRow,
                                          YGFlexDirectionRowReverse};
constexpr YGWrap Wraps[] = {YGWrapNoWrap, YGWrapWrap, YGWrapWrapReverse};
constexpr YGAlign Aligns[] = {YGAlignAuto,         YGAlignFlexStart,   YGAlignCenter,
                              YGAlignFlexEnd,      YGAlignStretch,     YGAlignBaseline,
                              YGAlignSpaceBetween, YGAlignSpaceAround, YGAlignSpaceAround};
// Positions 0, 4 and 5, where Aligns holds auto, stretch and baseline, all pack from the start
// here.
constexpr YGJustify Justifications[] = {YGJustifyFlexStart,    YGJustifyFlexStart,   YGJustifyCenter,
                                        YGJustifyFlexEnd,      YGJustifyFlexStart,   YGJustifyFlexStart,
                                        YGJustifySpaceBetween, YGJustifySpaceAround, YGJustifySpaceEvenly};

// There is no range check: every enumerator needs an entry at its own numeric position, so an
// enumeration and its table must change together.
template <class To, std::size_t Count, class From>
To Convert(const To (&table)[Count], From value) {
    return table[static_cast<std::size_t>(value)];
}

struct SizeSetters {
    Length LayoutStyle::*Field;
    void (*Points)(YGNodeRef, float);
    void (*Percent)(YGNodeRef, float);
};

constexpr SizeSetters Sizes[] = {
    {&LayoutStyle::FlexBasis, YGNodeStyleSetFlexBasis, YGNodeStyleSetFlexBasisPercent},
    {&LayoutStyle::Width, YGNodeStyleSetWidth, YGNodeStyleSetWidthPercent},
    {&LayoutStyle::MinWidth, YGNodeStyleSetMinWidth, YGNodeStyleSetMinWidthPercent},
    {&LayoutStyle::MaxWidth, YGNodeStyleSetMaxWidth, YGNodeStyleSetMaxWidthPercent},
    {&LayoutStyle::Height, YGNodeStyleSetHeight, YGNodeStyleSetHeightPercent},
    {&LayoutStyle::MinHeight, YGNodeStyleSetMinHeight, YGNodeStyleSetMinHeightPercent},
    {&LayoutStyle::MaxHeight, YGNodeStyleSetMaxHeight, YGNodeStyleSetMaxHeightPercent},
};

// Border is a plain float with no percent or auto form, so RestyleSide sets it without SetLength.
struct SideFields {
    YGEdge Edge;
    Length LayoutStyle::*Offset;
    Length LayoutStyle::*Margin;
    Length LayoutStyle::*Padding;
    float LayoutStyle::*Border;
};

using L = LayoutStyle;
constexpr SideFields Sides[] = {
    {YGEdgeLeft, &L::Left, &L::MarginLeft, &L::PaddingLeft, &L::BorderLeftWidth},
    {YGEdgeTop, &L::Top, &L::MarginTop, &L::PaddingTop, &L::BorderTopWidth},
    {YGEdgeRight, &L::Right, &L::MarginRight, &L::PaddingRight, &L::BorderRightWidth},
    {YGEdgeBottom, &L::Bottom, &L::MarginBottom, &L::PaddingBottom, &L::BorderBottomWidth},
};

// Auto goes in as YGUndefined, which unsets the value. `where` is the node alone for sizes, and
// the node and an edge for sides.
template <class Setter, class... Where>
void SetLength(Length length, Setter points, Setter percent, Where... where) {
    (length.Kind == Length::Unit::Percent ? percent : points)(where..., length.IsAuto() ? YGUndefined : length.Value);
}

void RestyleSide(YGNodeRef node, const SideFields& side, const LayoutStyle& before, const LayoutStyle& style) {
    if (before.*side.Offset != style.*side.Offset)
        SetLength(style.*side.Offset, YGNodeStyleSetPosition, YGNodeStyleSetPositionPercent, node, side.Edge);
    // YGUndefined would clear the margin instead of making it auto, so auto needs its own call and
    // cannot go through SetLength.
    if ((style.*side.Margin).IsAuto())
        YGNodeStyleSetMarginAuto(node, side.Edge);
    else if (before.*side.Margin != style.*side.Margin)
        SetLength(style.*side.Margin, YGNodeStyleSetMargin, YGNodeStyleSetMarginPercent, node, side.Edge);
    if (before.*side.Padding != style.*side.Padding)
        SetLength(style.*side.Padding, YGNodeStyleSetPadding, YGNodeStyleSetPaddingPercent, node, side.Edge);
    if (before.*side.Border != style.*side.Border)
        YGNodeStyleSetBorder(node, side.Edge, style.*side.Border);
}

YGConfigRef Config() {
    // Made on the first call and shared by all nodes. It is not freed, since nodes keep pointing
    // to it.
    static const YGConfigRef config = [] {
        const YGConfigRef made = YGConfigNew();
        YGConfigSetPointScaleFactor(made, 0); // The canvas snaps to pixels.
        // Percentages of an absolute child then refer to its parent's padding box, as in CSS.
        YGConfigSetExperimentalFeatureEnabled(made, YGExperimentalFeatureAbsolutePercentageAgainstPaddingEdge, true);
        return made;
    }();
    return config;
}

} // namespace

FlexBox::FlexBox(ElementState& owner) : owner(owner), node(YGNodeNewWithConfig(Config())) {
    // The measure callback gets only the node and reads the box from here, so the box must stay at
    // one address; it cannot be copied.
    YGNodeSetContext(node, this);
}

FlexBox::~FlexBox() {
    YGNodeFree(node);
}

// `before` must be the style that the node now holds: a length or border that is equal in both is
// not sent to Yoga, and a wrong `before` would leave a stale value in the node.
void FlexBox::Restyle(const LayoutStyle& before, const LayoutStyle& style) {
    YGNodeStyleSetDisplay(node, style.Display == DisplayMode::None ? YGDisplayNone : YGDisplayFlex);
    YGNodeStyleSetPositionType(node, style.Position == PositionMode::Absolute ? YGPositionTypeAbsolute
                                                                              : YGPositionTypeRelative);
    YGNodeStyleSetOverflow(node, Convert(Overflows, style.Overflow));
    YGNodeStyleSetFlexDirection(node, Convert(Directions, style.Direction));
    YGNodeStyleSetFlexWrap(node, Convert(Wraps, style.Wrap));
    YGNodeStyleSetJustifyContent(node, Convert(Justifications, style.JustifyContent));
    YGNodeStyleSetAlignItems(node, Convert(Aligns, style.AlignItems));
    YGNodeStyleSetAlignSelf(node, Convert(Aligns, style.AlignSelf));
    YGNodeStyleSetAlignContent(node, Convert(Aligns, style.AlignContent));
    YGNodeStyleSetFlexGrow(node, style.FlexGrow);
    YGNodeStyleSetFlexShrink(node, style.FlexShrink);
    YGNodeStyleSetGap(node, YGGutterRow, style.RowGap);
    YGNodeStyleSetGap(node, YGGutterColumn, style.ColumnGap);
    // Zero, a negative number or NaN means that no ratio is set.
    YGNodeStyleSetAspectRatio(node, style.AspectRatio > 0 ? style.AspectRatio : YGUndefined);
    for (const SizeSetters& size : Sizes)
        if (before.*size.Field != style.*size.Field)
            SetLength(style.*size.Field, size.Points, size.Percent, node);
    for (const SideFields& side : Sides)
        RestyleSide(node, side, before, style);
}

// Yoga refuses a measure function on a node with children, so `children` must be empty when
// `measures` is true, and an old function goes before new children come.
void FlexBox::Arrange(const std::vector<FlexBox*>& children, bool measures) {
    if (YGNodeHasMeasureFunc(node)) {
        // The node stays clean here, so changed content of the same size costs no layout.
        if (measures && MeasuresAsBefore())
            return;
        // Yoga lets only a node with a measure function be marked dirty by hand, so this must come
        // before the function is taken away.
        YGNodeMarkDirty(node);
        YGNodeSetMeasureFunc(node, nullptr);
    }
    std::vector<YGNodeRef> nodes(children.size());
    std::transform(children.begin(), children.end(), nodes.begin(), [](const FlexBox* child) { return child->node; });
    YGNodeSetChildren(node, nodes.data(), nodes.size());
    if (measures)
        StartMeasuring();
}

// For content 60 wide and a limit of 100, the width is 100 when given and 60 otherwise; content
// 120 wide gives 100 either way. The height is the content's own.
Vec2 FlexBox::Measure(float maxWidth, bool widthIsGiven) const {
    const Vec2 size = owner.MeasureContent(maxWidth);
    return {widthIsGiven ? maxWidth : std::min(size.x, maxWidth), size.y};
}

void FlexBox::StartMeasuring() {
    measurements.clear();
    YGNodeSetMeasureFunc(node, [](YGNodeConstRef measured, float width, YGMeasureMode mode, float, YGMeasureMode) {
        FlexBox& box = *static_cast<FlexBox*>(YGNodeGetContext(measured));
        // With no limit from Yoga the content may be as wide as it likes, and the `min` in Measure
        // then changes nothing.
        const float maxWidth = mode == YGMeasureModeUndefined ? INFINITY : width;
        const Vec2 size = box.Measure(maxWidth, mode == YGMeasureModeExactly);
        // Answers past the limit still go to Yoga, but are not recorded.
        if (box.measurements.size() < MaxMeasurements)
            box.measurements.push_back({maxWidth, mode == YGMeasureModeExactly, size});
        return YGSize{size.x, size.y};
    });
    // Comes after the function is set, because Yoga accepts the mark only then. It also makes Yoga
    // drop its cached sizes and ask again.
    YGNodeMarkDirty(node);
}

/// A counter that ticks on mostly keeps its size, and then the page needs no new layout.
bool FlexBox::MeasuresAsBefore() const {
    const auto holds = [this](const Measurement& old) { return Measure(old.MaxWidth, old.WidthIsGiven) == old.Size; };
    // An empty list passes too: no layout has used the content's size since measuring started, and
    // if none has run, the node is still dirty.
    return measurements.size() < MaxMeasurements && std::all_of(measurements.begin(), measurements.end(), holds);
}

// Does nothing for a box without a parent. Otherwise Yoga also marks the parent dirty, so the
// remaining children are arranged anew.
void FlexBox::LeaveParent() {
    if (const YGNodeRef parent = YGNodeGetOwner(node))
        YGNodeRemoveChild(parent, node);
}

// Yoga passes dirtiness up to all ancestors, so asking the top box answers for the whole tree.
bool FlexBox::NeedsLayout() const {
    return YGNodeIsDirty(node);
}

void FlexBox::LayOut(Vec2 size) {
    YGNodeCalculateLayout(node, size.x, size.y, YGDirectionLTR);
}

// Yoga raises this flag but does not lower it. Reading it here uses it up, so a second reader of
// the same layout would get false.
bool FlexBox::TakeNewLayout() {
    const bool isNew = YGNodeGetHasNewLayout(node);
    YGNodeSetHasNewLayout(node, false);
    return isNew;
}

Rect FlexBox::Bounds() const {
    return {YGNodeLayoutGetLeft(node), YGNodeLayoutGetTop(node), YGNodeLayoutGetWidth(node),
            YGNodeLayoutGetHeight(node)};
}

// In this box's own coordinates, with right and bottom counted from the top left. A box 200 wide
// with a border of 2 and padding of 10 on both sides runs from 12 to 188.
Rect FlexBox::Inside() const {
    const auto inset = [this](YGEdge edge) {
        return YGNodeLayoutGetBorder(node, edge) + YGNodeLayoutGetPadding(node, edge);
    };
    return Rect::FromEdges(inset(YGEdgeLeft), inset(YGEdgeTop), YGNodeLayoutGetWidth(node) - inset(YGEdgeRight),
                           YGNodeLayoutGetHeight(node) - inset(YGEdgeBottom));
}

} // namespace Quenvarrith
