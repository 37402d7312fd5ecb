/*
 * Draws the backdrop behind a fighter and the fighter's figure, both of which change their look
 * when the fighter is locked. Timers drive the motion: the stage and the bursts repaint at a
 * steady pace, and the figure flickers while it is a hologram. `SetLocked` does no drawing itself
 * but switches classes, which the stage's painter and the figure's timer look up each time they
 * run. Colours come from the element's style, so the style sheet decides them.
 */
#include "ui/pages/fighter/fighter_stage.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/toolkit/paint_context.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/live_figure.h"
#include "view/fighters/character_visual_catalog.h"

#include <cmath>

namespace Quenvarrith::FighterStage {
namespace {

constexpr const char* DarkStage = "hero-stage-locked";
constexpr const char* Hologram = "hero-holo";

constexpr LiveFigure::Shot FullFigure{.Width = 640, .Height = 800, .Tells = true};
// Twenty repaints a second.
constexpr int RepaintMs = 50;
constexpr int FlickerMs = 90;
constexpr int Streaks = 4;

// One circle of the halo. `Pulses` tells whether its alpha follows the halo's strength or stays
// fixed.
struct HaloRing {
    float Radius; ///< As a share of the halo's.
    float LineWidth;
    float Alpha;
    bool Pulses;
};

// The first four share one radius: wide faint lines lie beneath a narrow solid one, which reads as
// a glowing edge. They are painted in this order, so the sharp line has to come last.
constexpr HaloRing HaloRings[] = {
    {0.62f, 40, 0.08f, true}, {0.62f, 24, 0.16f, true}, {0.62f, 13, 0.35f, true}, {0.62f, 7, 1, false},
    {0.8f, 11, 0.1f, true},   {0.8f, 3, 0.6f, false},   {0.97f, 5, 0.28f, true},
};

Vec2 Toward(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

void FillDisc(PaintContext& paint, Vec2 center, float radius, Color color) {
    paint.BeginPath();
    paint.Circle(center, radius);
    paint.FillColor = color;
    paint.Fill();
}

// Strokes whatever path the caller has just built, so the path must be ready before this is
// called.
void StrokeInStageColor(PaintContext& paint, float lineWidth, float alpha) {
    paint.LineWidth = lineWidth;
    paint.StrokeColor = paint.Style.BorderTopColor.WithAlpha(alpha);
    paint.Stroke();
}

void PaintFloorRing(PaintContext& paint, Vec2 halfAxes, float lineWidth, float alpha) {
    constexpr int Steps = 64;
    const Vec2 center = paint.At(0.5f, 0.88f);
    paint.BeginPath();
    paint.MoveTo(center + halfAxes * Toward(0));
    // The ellipse is drawn as 64 short lines. Step 0 is the starting point, so the loop runs from
    // 1 to 63 and closing the path draws the last side.
    for (int step = 1; step < Steps; ++step)
        paint.LineTo(center + halfAxes * Toward(2 * Pi * static_cast<float>(step) / Steps));
    paint.ClosePath();
    StrokeInStageColor(paint, lineWidth, alpha);
}

void PaintHalo(PaintContext& paint, float strength) {
    const Vec2 center = paint.At(0.5f, 0.37f);
    // The tighter of the two limits wins: on a stage 400 wide and 800 high, min(200, 320) gives
    // 200.
    const float radius = std::min(paint.Width / 2, 0.4f * paint.Height);
    // The discs add up towards the centre.
    const Color glow = paint.Style.BorderTopColor.WithAlpha(0.07f * strength);
    // The radii shrink from 0.6 to 0.6 - 5 * 0.085 = 0.175 of the halo's, so the centre lies under
    // all six discs and the rim under one.
    for (int disc = 0; disc < 6; ++disc)
        FillDisc(paint, center, radius * (0.6f - 0.085f * static_cast<float>(disc)), glow);
    for (const HaloRing& ring : HaloRings) {
        paint.BeginPath();
        paint.Circle(center, radius * ring.Radius);
        StrokeInStageColor(paint, ring.LineWidth, ring.Pulses ? ring.Alpha * strength : ring.Alpha);
    }
}

void PaintBurst(PaintContext& paint, int seed) {
    constexpr int Rays = 16;
    constexpr float HalfSpread = 0.2f;
    const Vec2 center = paint.At(0.5f, 0.5f);
    const float radius = paint.Width / 2;
    const double time = Time::Real();
    for (int ray = 0; ray < Rays; ++ray) {
        // The rays stand 360 / 16 = 22.5 degrees apart and turn 14 degrees a second. The remainder
        // is taken in double before narrowing to float, so that the motion stays smooth when the
        // clock has run for long.
        const float angle = Radians(static_cast<float>(std::fmod(14 * time + 360.0 * ray / Rays + 17 * seed, 360)));
        // Swings between 0 and 1, with a shift for each ray. It sets both the length of the ray
        // and its alpha, so a ray is brightest when it is longest.
        const auto light = static_cast<float>(0.5 + 0.5 * std::sin(3.1 * time + 1.7 * ray + 2.3 * seed));
        paint.BeginPath();
        paint.Polygon({center + 0.2f * radius * Toward(angle - HalfSpread),
                       center + Lerp(0.55f, 1.0f, light) * radius * Toward(angle),
                       center + 0.2f * radius * Toward(angle + HalfSpread)});
        paint.FillColor = paint.Style.TextColor.WithAlpha(Lerp(0.12f, 0.4f, light));
        paint.Fill();
    }
    FillDisc(paint, center, 0.36f * radius, paint.Style.TextColor.WithAlpha(0.16f));
}

// About one tick in ten dims the whole figure, and each streak jumps to a new place on about a
// quarter of the ticks, so that they do not all move together.
void Flicker(ElementRef figure) {
    figure->Style().Opacity(Random::Value() < 0.1f ? 0.7f : 1);
    for (const ElementRef& streak : figure->FindAll("hero-streak")) {
        if (Random::Value() > 0.25f)
            continue;
        streak->Style()
            .Top(Percent(Random::Range(10, 85)))
            .Left(Percent(Random::Range(0, 45)))
            .Width(Percent(Random::Range(15, 55)))
            .Opacity(Random::Range(0.2f, 0.9f));
    }
}

} // namespace

ElementRef Stage() {
    const ElementRef stage = Ui::Decoration("hero-stage lin-border");
    // Owned by the stage, so the reference stays valid for the two callbacks below, which share
    // it: the timer advances it and the painter reads it.
    float& pulse = stage->Own<float>(0.0f);
    stage->Every(RepaintMs, [stage, &pulse] {
        pulse += 0.1f;
        stage->Repaint();
    });
    stage->OnPaint([stage, &pulse](PaintContext& paint) {
        PaintFloorRing(paint, paint.At(0.47f, 0.075f), 2, 0.3f);
        PaintFloorRing(paint, paint.At(0.34f, 0.05f), 3, 0.45f);
        // A locked stage keeps its floor rings but has no halo. Otherwise the strength moves
        // between 0.6 and 1, and one full swing takes about 63 ticks, or some three seconds.
        if (!stage->HasClass(DarkStage))
            PaintHalo(paint, 0.8f + 0.2f * std::sin(pulse));
    });
    return stage;
}

ElementRef Figure(const CharacterDefinition& fighter) {
    const Weak<LiveFigure> figure = Make<LiveFigure>(fighter.Id, FullFigure, "hero-figure");
    for (int i = 0; i < Streaks; ++i)
        figure->Add(Ui::Decoration("hero-streak"));
    // The face stands in when the figure has no table and the catalog knows no figure for this
    // fighter. This is settled when the figure is attached, not while it is being made.
    figure->On(EventType::Attach, [figure, &fighter] {
        if (!figure->Table() && !CharacterVisualCatalog::FigureOf(fighter.Id))
            figure->Add(Ui::Face(fighter, "hero-figure-face"));
    });
    // The timer also runs for an unlocked fighter but does nothing then, so unlocking needs no
    // more than a change of class.
    figure->Every(FlickerMs, [figure] {
        if (figure->HasClass(Hologram))
            Flicker(figure);
    });
    return figure;
}

void SetLocked(ElementRef stage, ElementRef figure, bool locked) {
    stage->SetClass(DarkStage, locked);
    figure->SetClass(Hologram, locked);
    // The last flicker may have left it dim.
    figure->Style().Unset("opacity");
}

// The seed is copied into the painter and sets the burst's starting angle and rhythm, so bursts
// with different seeds look different at the same moment.
ElementRef Burst(int seed) {
    const ElementRef burst = Ui::Decoration("hero-burst");
    burst->Every(RepaintMs, [burst] { burst->Repaint(); });
    burst->OnPaint([seed](PaintContext& paint) { PaintBurst(paint, seed); });
    return burst;
}

} // namespace Quenvarrith::FighterStage
