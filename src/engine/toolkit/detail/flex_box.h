// One box of the flexbox layout. The only place that knows Yoga.
#pragma once

#include <vector>

#include "engine/toolkit/computed_style.h"

struct YGNode;

namespace Quenvarrith {

struct ElementState;

class FlexBox {
public:
    explicit FlexBox(ElementState& owner);
    ~FlexBox();
    FlexBox(const FlexBox&) = delete;
    FlexBox& operator=(const FlexBox&) = delete;

    void Restyle(const LayoutStyle& before, const LayoutStyle& style);
    /// A box either has children or measures its owner's content. Giving no children to a box that measures has it
    /// measured again.
    void Arrange(const std::vector<FlexBox*>& children, bool measures);
    void LeaveParent();

    bool NeedsLayout() const;
    /// Lays out the whole tree under this box.
    void LayOut(Vec2 size);
    /// Whether the last layout went through this box; true only once for each.
    bool TakeNewLayout();
    /// Within the parent.
    Rect Bounds() const;
    /// Inside border and padding.
    Rect Inside() const;

private:
    struct Measurement {
        float MaxWidth;
        bool WidthIsGiven;
        Vec2 Size;
    };

    Vec2 Measure(float maxWidth, bool widthIsGiven) const;
    void StartMeasuring();
    bool MeasuresAsBefore() const;

    ElementState& owner;
    YGNode* node;
    /// The answers on which the present layout rests.
    std::vector<Measurement> measurements;
};

} // namespace Quenvarrith
