/*
 * Builds the badge for one status: a painted sign, the turns left and a tip that opens on a tap.
 * DrawSign picks the sign by type at every paint, and a status without a case of its own gets a
 * star. It sets a default pen first, which the helpers either use as it is or replace.
 */
#include "ui/kit/widgets/status_icon.h"

#include "engine/core/strings.h"
#include "ui/kit/elements.h"
#include "ui/kit/overlays/overlays.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/widgets/sketch.h"

namespace Quenvarrith {
namespace {

constexpr Vec2 Middle{0.5f, 0.5f};

/// `direction` is -1 for left and 1 for right.
void DrawSpeed(Sketch& sketch, float direction) {
    // To the right, the chevrons start at 0.14 and 0.48 and have their tips at 0.5 and 0.84. The
    // pen is the caller's.
    for (const float start : {-0.36f, -0.02f}) {
        const float tail = 0.5f + direction * start;
        sketch.Line({{tail, 0.18f}, {tail + direction * 0.36f, 0.5f}, {tail, 0.82f}});
    }
    sketch.Stroke();
}

// `inset` is the gap between the edge and the ends of both bars: 0.12 makes them run from 0.12 to
// 0.88.
void DrawPlus(Sketch& sketch, float width, float inset) {
    sketch.Pen(width);
    sketch.Line({{0.5f, inset}, {0.5f, 1 - inset}}).Line({{inset, 0.5f}, {1 - inset, 0.5f}}).Stroke();
}

void DrawHealBlock(Sketch& sketch, Color ink, Color paper) {
    DrawPlus(sketch, 0.2f, 0.12f);
    // A wide slash in the background's colour cuts the plus, and a thinner one in ink goes on top.
    // With widths of 0.4 and 0.16, a gap of 0.12 stays clear on each side. The ink has to be set
    // back in between, or the second slash would not show.
    sketch.Ink(paper);
    sketch.Pen(0.4f, LineCap::Round);
    sketch.Line({{0.14f, 0.86f}, {0.86f, 0.14f}}).Stroke();
    sketch.Ink(ink);
    sketch.Pen(0.16f, LineCap::Round);
    sketch.Line({{0.1f, 0.9f}, {0.9f, 0.1f}}).Stroke();
}

/// A status and its opposite share a sign; their colours tell them apart.
void DrawSign(PaintContext& paint, StatusType type, Color background) {
    Sketch sketch(paint);
    sketch.Pen(0.14f, LineCap::Round, LineJoin::Round);
    // clang-format off
    switch (type) {
    case StatusType::OffenseUp:
    case StatusType::OffenseDown:
        return sketch.Line({{0.2f, 0.8f}, {0.82f, 0.18f}}).Line({{0.18f, 0.5f}, {0.5f, 0.82f}}).Stroke();
    case StatusType::DefenseUp:
    case StatusType::DefenseDown:
        return sketch.Shape({{0.5f, 0.1f}, {0.84f, 0.24f}, {0.78f, 0.58f}, {0.5f, 0.9f}, {0.22f, 0.58f},
                             {0.16f, 0.24f}}).Stroke();
    case StatusType::SpeedUp:
        return DrawSpeed(sketch, 1);
    case StatusType::Slow:
        return DrawSpeed(sketch, -1);
    case StatusType::Regen:
        return DrawPlus(sketch, 0.22f, 0.14f);
    case StatusType::Taunt:
        sketch.Circle(Middle, 0.32f).Stroke();
        // Stroke has already forgotten the ring, so this fills only the dot.
        return sketch.Circle(Middle, 0.1f).Fill();
    case StatusType::Thorns:
        return sketch.Star(Middle, 0.46f, 0.18f, 8).Fill();
    case StatusType::Counter:
        sketch.Line({{0.16f, 0.34f}, {0.8f, 0.34f}}).Line({{0.62f, 0.18f}, {0.8f, 0.34f}, {0.62f, 0.5f}});
        sketch.Line({{0.84f, 0.66f}, {0.2f, 0.66f}}).Line({{0.38f, 0.5f}, {0.2f, 0.66f}, {0.38f, 0.82f}});
        return sketch.Stroke();
    case StatusType::Bleed:
        // The line runs down the right side, and the arc goes on round the bottom. At -15 degrees
        // it starts at about (0.76, 0.55), where the line ended, and the fill closes the left side
        // from 195 degrees back to the tip.
        return sketch.Line({{0.5f, 0.1f}, {0.76f, 0.56f}}).Arc({0.5f, 0.62f}, 0.27f, -15, 195).Fill();
    case StatusType::HealBlock:
        return DrawHealBlock(sketch, paint.Style.TextColor, background);
    case StatusType::AbilityBlock:
        sketch.Line({{0.33f, 0.5f}}).Arc({0.5f, 0.42f}, 0.17f, 180, 360).Then({{0.67f, 0.5f}}).Stroke();
        return sketch.Box({0.24f, 0.5f, 0.52f, 0.36f}).Fill();
    case StatusType::Challenged:
        sketch.Line({{0.18f, 0.18f}, {0.82f, 0.82f}}).Line({{0.82f, 0.18f}, {0.18f, 0.82f}});
        return sketch.Line({{0.6f, 0.86f}, {0.86f, 0.6f}}).Line({{0.14f, 0.6f}, {0.4f, 0.86f}}).Stroke();
    default:
        return sketch.Star({0.5f, 0.54f}, 0.44f, 0.18f, 5).Fill();
    }
    // clang-format on
}

} // namespace

StatusIcon::StatusIcon(StatusType type, int turns) : Element("status-icon") {
    AddClass(IsDebuff(type) ? "status-debuff" : "status-buff");
    SetClass("status-challenged", type == StatusType::Challenged);

    const ElementRef sign = Ui::Decoration("status-sign");
    // The background is read from the icon at paint time, and not from the sign, so the cut in the
    // HealBlock sign matches the badge behind it.
    sign->OnPaint([this, type](PaintContext& paint) { DrawSign(paint, type, Resolved().BackgroundColor); });
    // With no turns left, a null takes the place of the label.
    Add({Ui::El("status-hit"), sign, turns > 0 ? Ui::Text(std::to_string(turns), "status-turns") : nullptr});
    Ui::Tappable(this, [this, type, turns] {
        Ui::Tip(this, Strings::Upper(UiText::Name(type)), UiText::StatusInfo(type, turns));
    });
}

} // namespace Quenvarrith
