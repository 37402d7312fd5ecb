/*
 * Draws icons and rank stars as vector paths whenever their elements are painted. Each paint makes
 * a fresh Sketch and hands it to Draw, which sets a pen where lines are used, adds to the path and
 * ends with a stroke or a fill. Coordinates are fractions from 0 to 1 with y growing downwards.
 * The stars use Sketch in the same way, but are plain decorations and not Glyphs.
 */
#include "ui/kit/widgets/glyph.h"

#include "battle/growth/fighter_progress.h"
#include "ui/kit/elements.h"
#include "ui/kit/widgets/sketch.h"

namespace Quenvarrith {
namespace {

constexpr Color Keyhole{0.04f, 0.05f, 0.1f, 1};

/// `direction` is -1 for left and 1 for right.
void DrawChevrons(Sketch& sketch, float direction) {
    sketch.Pen(0.2f);
    // To the right, the tips are at 0.88 and 0.5 and their tails at 0.52 and 0.14; to the left,
    // the same numbers are mirrored about 0.5.
    for (const float reach : {0.38f, 0.0f}) {
        const float tip = 0.5f + direction * reach, tail = tip - direction * 0.36f;
        sketch.Line({{tail, 0.12f}, {tip, 0.5f}, {tail, 0.88f}}).Stroke();
    }
}

void DrawLock(Sketch& sketch) {
    sketch.Pen(0.13f);
    // The one-point Line only sets where the path starts, and the half circle over the top spans x
    // from 0.3 to 0.7. Both legs end at 0.48, below the body's top edge at 0.46, so no gap shows.
    sketch.Line({{0.3f, 0.48f}}).Arc({0.5f, 0.3f}, 0.2f, 180, 360).Then({{0.7f, 0.48f}}).Stroke();
    sketch.Box({0.14f, 0.46f, 0.72f, 0.5f}).Fill();
    sketch.Ink(Keyhole);
    sketch.Circle({0.5f, 0.66f}, 0.08f).Fill();
}

void Draw(Sketch& sketch, Glyph::Shape shape) {
    using Shape = Glyph::Shape;
    // clang-format off
    switch (shape) {
    case Shape::Back:
        return DrawChevrons(sketch, -1);
    case Shape::Forward:
        return DrawChevrons(sketch, 1);
    case Shape::Lock:
        return DrawLock(sketch);
    case Shape::Check:
        sketch.Pen(0.18f);
        return sketch.Line({{0.12f, 0.52f}, {0.4f, 0.8f}, {0.9f, 0.18f}}).Stroke();
    case Shape::Menu:
        sketch.Pen(0.14f);
        for (const float y : {0.2f, 0.5f, 0.8f})
            sketch.Line({{0.08f, y}, {0.92f, y}});
        return sketch.Stroke();
    case Shape::Home:
        return sketch.Shape({{0.5f, 0.04f}, {0.98f, 0.5f}, {0.84f, 0.5f}, {0.84f, 0.96f}, {0.6f, 0.96f}, {0.6f, 0.66f},
                             {0.4f, 0.66f}, {0.4f, 0.96f}, {0.16f, 0.96f}, {0.16f, 0.5f}, {0.02f, 0.5f}}).Fill();
    case Shape::Plus:
        return sketch.Box({0.36f, 0.08f, 0.28f, 0.84f}).Box({0.08f, 0.36f, 0.84f, 0.28f}).Fill();
    case Shape::Pulse:
        sketch.Pen(0.09f, LineCap::Butt, LineJoin::Round);
        return sketch.Line({{0, 0.55f}, {0.3f, 0.55f}, {0.4f, 0.3f}, {0.52f, 0.85f}, {0.62f, 0.15f}, {0.72f, 0.55f},
                            {1, 0.55f}}).Stroke();
    case Shape::Heart:
        sketch.Circle({0.29f, 0.34f}, 0.24f).Circle({0.71f, 0.34f}, 0.24f);
        return sketch.Shape({{0.06f, 0.42f}, {0.94f, 0.42f}, {0.5f, 0.94f}}).Fill();
    default:
        sketch.Pen(0.16f);
        return sketch.Line({{0.18f, 0.18f}, {0.82f, 0.82f}}).Line({{0.82f, 0.18f}, {0.18f, 0.82f}}).Stroke();
    }
    // clang-format on
}

} // namespace

Glyph::Glyph(Shape shape, std::string_view classes) : Element("glyph") {
    AddClass(classes);
    SetPickable(false);
    OnPaint([shape](PaintContext& paint) {
        Sketch sketch(paint);
        Draw(sketch, shape);
    });
}

ElementRef Ui::Star(bool earned) {
    const ElementRef star = Decoration(earned ? "home-star home-star-on" : "home-star");
    star->OnPaint([earned](PaintContext& paint) {
        Sketch sketch(paint);
        // The pen takes a fraction of the height, so 1 / Height is a line one unit wide. At height
        // 10 that gives 0.1 instead of 0.07; at height 40 the 0.07 wins.
        sketch.Pen(std::max(0.07f, 1 / paint.Height));
        sketch.Star({0.5f, 0.5f}, 0.5f, 0.21f, 5);
        earned ? sketch.Fill() : sketch.Stroke();
    });
    return star;
}

ElementRef Ui::Stars(int earned, std::string_view classes) {
    const ElementRef stars = Row(classes);
    // Ranks count from 1: 3 earned lights the first three, 0 lights none, and a number above
    // MaxRank lights the whole row.
    for (int rank = 1; rank <= Progression::MaxRank; ++rank)
        stars->Add(Star(rank <= earned));
    return stars;
}

} // namespace Quenvarrith
