/*
 * Paints a top bar's band, slanted end panels and glowing edge, and makes the panels act as larger
 * buttons. Apply gives the bar a Frame, which listens for paint, geometry and pointer events.
 * Painting and hit testing both take the panels from Edges, reckoned afresh from the current
 * layout, so what is seen and what can be pressed agree. A press marks the button of its panel as
 * held, and a release over the same panel submits it.
 */
#include "ui/kit/widgets/bar_frame.h"

#include "engine/toolkit/paint_context.h"
#include "ui/kit/buttons.h"

#include <array>

namespace Quenvarrith::BarFrame {
namespace {

constexpr Color Band{0.02f, 0.035f, 0.09f, 0.92f};
constexpr Color BandTop{0.06f, 0.09f, 0.18f, 0.6f};
constexpr Color PanelColor{0.05f, 0.1f, 0.22f, 0.96f};
constexpr Color PanelShine{0.25f, 0.55f, 0.9f, 0.12f};
constexpr Color EdgeColor{0.25f, 0.82f, 1, 1};
constexpr Color Highlight{0.75f, 0.95f, 1, 0.9f};

// Shares of the bar's height.
constexpr float SlantShare = 0.38f;
// The gap between an end element and its panel's edge.
constexpr float PadShare = 0.3f;
constexpr float BandTopShare = 0.45f;
constexpr float ShineShare = 0.4f;
constexpr float HighlightShare = 0.9f;

struct GlowPass {
    float Width, Alpha;
};
// Drawn in this order over one path: wide and faint first, narrow and opaque last, which makes the
// glow.
constexpr std::array<GlowPass, 3> GlowPasses = {{{9, 0.08f}, {5, 0.18f}, {2, 1}}};

/// Where an element lies in the bar, whatever its transform; empty before layout.
Rect PlaceIn(const ElementRef& bar, const ElementRef& element) {
    if (!element || !bar->Contains(element))
        return {};
    Rect place = element->Layout();
    // Only X is carried up through the parents; Y stays relative to the element's own parent, and
    // Edges reads just the horizontal values.
    for (ElementRef around = element->Parent(); around && around != bar; around = around->Parent())
        place.X += around->Layout().X;
    return place;
}

class Frame {
public:
    Frame(ElementRef bar, ElementRef leftEnd, ElementRef rightStart)
        : bar(bar), leftEnd(leftEnd), rightStart(rightStart) {
        bar->OnPaint([this](PaintContext& paint) { Draw(paint); });
        const Ui::Action repaint = bar->Guard([bar] { bar->Repaint(); });
        // The edges depend on all three layouts, so a change in any of them repaints the bar.
        for (const ElementRef& part : {bar, leftEnd, rightStart})
            if (part)
                part->OnGeometry(repaint);
        bar->On(EventType::PointerDown, [this](Event& event) { Hold(ZoneOf(event)); });
        bar->On(EventType::PointerUp, [this](Event& event) { Release(event); });
        // Dropping the held button here means that a later release submits nothing.
        for (EventType end : {EventType::PointerLeave, EventType::PointerCancel})
            bar->On(end, [this] { Hold(nullptr); });
    }

private:
    void Draw(PaintContext& paint) const {
        // The painter starts inside the bar's padding, and the frame covers that too.
        const Vec2 origin = bar->ContentRect().Position();
        // Takes points in the bar's coordinates and adds them to the current path without drawing.
        const auto trace = [&](std::initializer_list<Vec2> points) {
            paint.MoveTo(*points.begin() - origin);
            for (const Vec2* point = points.begin() + 1; point != points.end(); ++point)
                paint.LineTo(*point - origin);
        };
        // Begins a new path afterwards, so that the next shape does not include this one.
        const auto fill = [&](Color color, std::initializer_list<Vec2> corners) {
            trace(corners);
            paint.FillColor = color;
            paint.Fill();
            paint.BeginPath();
        };
        // Keeps the path, unlike `fill`, so the glow passes can stroke the same lines again.
        const auto stroke = [&](Color color, float width) {
            paint.StrokeColor = color;
            paint.LineWidth = width;
            paint.Stroke();
        };
        const float w = bar->Layout().Width, h = bar->Layout().Height, shine = ShineShare * h;
        const auto [left, right, slant] = Edges(bar, leftEnd, rightStart);

        fill(Band, {{0, 0}, {w, 0}, {w, h}, {0, h}});
        fill(BandTop, {{0, 0}, {w, 0}, {w, BandTopShare * h}, {0, BandTopShare * h}});
        if (left > 0) {
            fill(PanelColor, {{0, 0}, {left + slant, 0}, {left, h}, {0, h}});
            // The shine ends on the slanted edge. With a height of 100, `left` 200 and a slant of
            // 38, the edge runs from 238 at the top to 200 at the bottom, and is at 222.8 at the
            // shine's depth of 40.
            fill(PanelShine, {{0, 0}, {left + slant, 0}, {left + (1 - ShineShare) * slant, shine}, {0, shine}});
        }
        if (right > 0) {
            fill(PanelColor, {{right, 0}, {w, 0}, {w, h}, {right + slant, h}});
            fill(PanelShine, {{right, 0}, {w, 0}, {w, shine}, {right + ShineShare * slant, shine}});
        }

        paint.Join = LineJoin::Round;
        // The bottom line and both slants are gathered in one path before any stroke.
        trace({{0, h - 1}, {w, h - 1}});
        if (left > 0)
            trace({{left, h - 1}, {left + slant, 1}});
        if (right > 0)
            trace({{right + slant, h - 1}, {right, 1}});
        for (const GlowPass& pass : GlowPasses)
            stroke(EdgeColor.WithAlpha(pass.Alpha), pass.Width);
        if (left > 0) {
            paint.BeginPath();
            trace({{std::max(0.0f, left - HighlightShare * h), h - 1.5f}, {left, h - 1.5f}});
            stroke(Highlight, 3);
        }
    }

    /// The button whose panel lies under the pointer, unless some button is there itself.
    ElementRef ZoneOf(const Event& event) const {
        // A button under the pointer handles its own press; answering here too would submit twice.
        if (Ui::ButtonAround(event.Target))
            return nullptr;
        const Vec2 point = bar->ToLocal(event.Position);
        // The pointer's height as a share, 0 at the top and 1 at the bottom, moves the limit along
        // the slant. With `Left` 200 and a slant of 38, a quarter of the way down the left panel
        // reaches to 228.5.
        const float down = Clamp01(point.y / bar->Layout().Height);
        const PanelEdges edges = Edges(bar, leftEnd, rightStart);
        if (const ElementRef back = bar->Find("btn-back");
            back && edges.Left > 0 && point.x <= edges.Left + (1 - down) * edges.Slant)
            return back;
        if (edges.Right > 0 && point.x >= edges.Right + down * edges.Slant)
            return rightStart->As<Button>();
        return nullptr;
    }

    void Hold(const ElementRef& button) {
        if (held)
            held->RemoveClass("btn-icon-held");
        held = button;
        if (held)
            held->AddClass("btn-icon-held");
    }

    void Release(const Event& event) {
        // Copied first, since Hold(nullptr) empties `held`.
        const ElementRef button = held;
        Hold(nullptr);
        if (button && button == ZoneOf(event) && button->IsEnabled())
            button->Send(EventType::Submit);
    }

    ElementRef bar, leftEnd, rightStart, held;
};

} // namespace

void Apply(ElementRef bar, ElementRef leftEnd, ElementRef rightStart) {
    bar->AddClass("bar-framed");
    bar->Own<Frame>(bar, std::move(leftEnd), std::move(rightStart));
}

PanelEdges Edges(ElementRef bar, ElementRef leftEnd, ElementRef rightStart) {
    const float height = bar->Layout().Height, pad = PadShare * height;
    PanelEdges edges{.Slant = SlantShare * height};
    // An end that is null, outside the bar or not yet laid out has no width, and its edge stays at
    // -1. With a height of 100, a left end stopping at 170 gives 200.
    if (const Rect place = PlaceIn(bar, leftEnd); place.Width > 0)
        edges.Left = place.Right() + pad;
    if (const Rect place = PlaceIn(bar, rightStart); place.Width > 0)
        edges.Right = place.X - pad - edges.Slant / 2;
    return edges;
}

} // namespace Quenvarrith::BarFrame
