/*
 * Plays the opening of a summon from a single clock. Pose runs every 16 ms and works out the look
 * of all parts from the time since `start`: a build-up that lasts until `burstAt`, then the burst,
 * the rising prize and the collect button. Receive sets `burstAt` when the result comes, so until
 * then the stone keeps shaking. Skipping moves `start` back, so that the next pose shows the end.
 * The layer owns the Reveal, and Build gives the caller a guarded callback for the result.
 */
#include "ui/kit/overlays/summon_open.h"

#include "engine/core/time.h"
#include "engine/toolkit/paint_context.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/sound.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Quenvarrith::SummonOpen {
namespace {

// Seconds.
constexpr float Arrive = 0.3f;
constexpr float Gather = 1.1f;
constexpr float Burst = 0.35f;
constexpr float Rise = 0.45f;
/// From the burst.
constexpr float CollectAt = 0.8f;
/// From a late result to the burst, and from the burst to the prize.
constexpr float Beat = 0.15f;
/// So that the tap that skips cannot also collect.
constexpr float SkipGuard = 0.25f;
constexpr float Patience = ServerLink::PatienceMs / 1000.0f;
// Infinity stands for a time not yet known, so comparisons such as `t < burstAt` hold without a
// separate flag.
constexpr float Never = std::numeric_limits<float>::infinity();

constexpr int PoseMs = 16;
constexpr int GlowDiscs = 28;
constexpr int Rays = 12;
constexpr int RaySegments = 6;

// Starts fast and slows down: 0.5 gives 1 - 0.125 = 0.875. Input outside 0 to 1 is clamped.
float EaseOut(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

/// Overshoots before it settles at 1.
float BackOut(float t) {
    // At 0 this is 1 - 2.7 + 1.7 = 0. It peaks near 1.1 at about 0.58 and comes back to 1 at the
    // end.
    const float q = Clamp01(t) - 1;
    return 1 + 2.7f * q * q * q + 1.7f * q * q;
}

// Opacity is clamped here, so callers may pass values such as 2 * risen that leave the range.
// Scale is used as it comes.
void Show(const ElementRef& element, float opacity, float scale) {
    element->Style().Opacity(Clamp01(opacity)).Scale(scale, scale);
}

// Stacks 28 faint discs of shrinking radius. The rim is covered by one of them and the centre by
// all, where alpha blending adds up to about 0.64, so the glow fades outwards without a gradient.
void PaintGlow(PaintContext& paint) {
    const float radius = std::min(paint.Width, paint.Height) / 2;
    paint.FillColor = paint.Style.TextColor.WithAlpha(0.036f);
    for (int disc = 0; disc < GlowDiscs; ++disc) {
        paint.BeginPath();
        paint.Circle(paint.At(0.5f, 0.5f), radius * (1 - static_cast<float>(disc) / GlowDiscs));
        paint.Fill();
    }
}

// Cuts the rays into six rings, each with its own alpha, from 0.3 at the centre down to 0.05 at
// the rim. Wide and narrow rays alternate.
void PaintRays(PaintContext& paint) {
    const float radius = std::min(paint.Width, paint.Height) / 2;
    const auto at = [&](float angle, float share) {
        return paint.At(0.5f, 0.5f) + Vec2(std::cos(angle), std::sin(angle)) * (radius * share);
    };
    for (int segment = 0; segment < RaySegments; ++segment) {
        const float from = static_cast<float>(segment) / RaySegments;
        const float to = from + 1.0f / RaySegments;
        paint.FillColor = paint.Style.TextColor.WithAlpha(0.3f * (1 - from));
        paint.BeginPath();
        for (int ray = 0; ray < Rays; ++ray) {
            const float angle = 2 * Pi * static_cast<float>(ray) / Rays;
            const float half = ray % 2 == 0 ? 0.11f : 0.07f;
            paint.Polygon({at(angle - half, from), at(angle - half, to), at(angle + half, to), at(angle + half, from)});
        }
        paint.Fill();
    }
}

/// The fighter is null when the server names one that this version lacks.
void FillPrize(const ElementRef& prize, const CharacterDefinition* fighter, const SummonResult& result) {
    if (fighter)
        prize->Add({Ui::Portrait(*fighter), Ui::Text(fighter->Name, "summon-open-name")});
    // Cores take the place of the scales, so neither the scales won nor the scales owned are shown
    // with them.
    if (result.EmberCores > 0) {
        prize->Add(
            {Ui::Row("summon-open-cores", {Ui::Icon("cores", "icon summon-open-core"),
                                           Ui::Text(UiText::SummonMaxed(result.EmberCores), "summon-open-scales")}),
             Ui::Text(UiText::SummonMaxedNote, "summon-open-owned")});
        return;
    }
    prize->Add(Ui::Text(UiText::ScalesWon(result.Scales), "summon-open-scales"));
    if (fighter)
        prize->Add(Ui::Text(UiText::ScalesOwned(GameData::Progress().For(fighter->Id).Scales), "summon-open-owned"));
}

// Keeps two kinds of time. `burstAt` is in seconds on the clock that JumpToEnd shifts, while
// `ready` is real time, so shifting the clock does not affect it.
class Reveal {
public:
    Reveal(ElementRef layer, Ui::Action closed) : layer(layer), closed(std::move(closed)) {
        glow->OnPaint(PaintGlow);
        rays->OnPaint(PaintRays);
        layer->Add({Ui::El("summon-open-middle", {stage, prize, collect}), skip, wayOut, flash});
        layer->On(
            EventType::PointerDown, [this] { Skip(); }, EventPhase::TrickleDown);
        // Poses at once on attaching, so that the first frame does not show the parts unposed
        // until the timer fires.
        layer->On(EventType::Attach, [this] { Pose(); });
        layer->Every(PoseMs, [this] { Pose(); });
    }

    void Receive(const std::optional<SummonResult>& result) {
        if (!result)
            return Close();
        const CharacterDefinition* fighter = GameData::Roster().Find(result->FighterId);
        if (fighter)
            lineage = Ui::LineageClass(fighter->Lineage);
        prize->AddClass(lineage);
        FillPrize(prize, fighter, *result);
        // The build-up always gets its full 1.4 seconds: a result at 0.5 bursts at 1.4, and one at
        // 3 bursts at 3.15.
        burstAt = std::max(Arrive + Gather, Clock() + Beat);
        // The player tapped before the result was known, so the skip is carried out now.
        if (skipping)
            JumpToEnd();
    }

private:
    float Clock() const { return static_cast<float>(Time::Real() - start); }

    // Before the result there is no end to jump to, so the tap is remembered and Receive acts on
    // it. The click sounds for the first tap only.
    void Skip() {
        if (ready != Never)
            return;
        if (!std::exchange(skipping, true))
            Sound::Play("click");
        if (burstAt != Never)
            JumpToEnd();
    }

    void JumpToEnd() {
        // With the burst at 1.4 the clock now reads 2.2, where the burst is over and the prize has
        // fully risen.
        start = Time::Real() - (burstAt + CollectAt);
        ready = Time::Real() + SkipGuard;
    }

    void Collect() {
        if (Time::Real() >= ready)
            Close();
    }

    void Close() {
        layer->Remove();
        // The callback is taken out of the field before it runs, so it runs once even though
        // collecting, the late button and a failed summon all lead here.
        if (const Ui::Action once = std::exchange(closed, nullptr))
            once();
    }

    void Pose() {
        const float t = Clock();
        layer->Style().Opacity(EaseOut(t / Arrive));
        if (t < burstAt)
            PoseBuildUp(t);
        else
            PoseBurst(t);
        // While `burstAt` is Never this is minus infinity, which clamps to a prize with opacity 0
        // and scale 0.6.
        const float risen = (t - burstAt - Beat) / Rise;
        Show(prize, 2 * risen, 0.6f + 0.4f * BackOut(risen));
        PoseControls(t);
    }

    void PoseBuildUp(float t) {
        const float arrived = EaseOut(t / Arrive);
        // Reaches 1 at 1.4 seconds and stays there while the result is awaited. The shake is its
        // square, so half the power gives a quarter of the shake.
        const float power = Clamp01((t - Arrive) / Gather);
        const float shake = power * power;
        stone->Style()
            .Translate(7 * std::sin(47 * t) * shake, 5 * std::sin(39 * t) * shake - 40 * (1 - arrived))
            .Rotate(7 * std::sin(31 * t) * shake);
        Show(stone, 1, arrived * (1 + 0.06f * shake * std::sin(12 * t)));
        // Twice a second the ring shrinks from scale 2.2 to 0.8. Its opacity is 0 at both ends of
        // the beat, which hides the jump back.
        const float beat = std::fmod(t, 0.5f);
        Show(ring, std::sin(2 * Pi * beat) * (0.3f + 0.6f * power), 2.2f - 2.8f * beat);
        glow->Style().Opacity(0.3f + 0.7f * power);
    }

    void PoseBurst(float t) {
        // These steps run once, on the first pose after the burst. They also stop the shake, which
        // PoseBuildUp no longer updates.
        if (!std::exchange(sounded, true)) {
            Sound::Play("summon");
            stage->AddClass(lineage);
            stone->Style().Translate(0, 0).Rotate(0);
            ring->Style().Opacity(0);
        }
        const float share = Clamp01((t - burstAt) / Burst);
        const float spread = EaseOut(share);
        // The stone is gone halfway through the burst, while the blast takes all 0.35 seconds to
        // fade.
        Show(stone, 1 - 2 * share, 1 + 1.2f * spread);
        Show(blast, 1 - share, 1 + 2.6f * spread);
        Show(rays, spread, 0.4f + 0.6f * spread);
        rays->Style().Rotate(14 * (t - burstAt));
        flash->Style().Opacity(0.85f * (1 - share));
        glow->Style().Opacity(0.85f + 0.15f * std::sin(2 * t));
    }

    void PoseControls(float t) {
        const float shown = Clamp01((t - burstAt - CollectAt) * 4);
        collect->Style().Opacity(shown);
        collect->SetVisible(shown > 0);
        // A skip has set `ready` already, and its guard must not be shortened here.
        if (shown > 0 && ready == Never)
            ready = Time::Real();
        // A result that comes late after all sets `burstAt`, which hides the way out again.
        const bool overdue = burstAt == Never && t >= Patience;
        wayOut->SetDisplayed(overdue);
        skip->Style().Opacity(shown > 0 || overdue ? 0 : 0.8f * Clamp01((t - 0.6f) * 2));
    }

    ElementRef layer;
    Ui::Action closed;
    /// The real time at which the clock reads 0.
    double start = Time::Real();
    /// By the clock; known once the result has come.
    float burstAt = Never;
    /// The real time from which the prize can be collected.
    double ready = Never;
    // Whether a tap has asked to skip, perhaps before the result is there.
    bool skipping = false;
    bool sounded = false;
    // Stays empty when the roster does not know the fighter.
    std::string lineage;

    // `stage` is built from the five elements above it, so they must stay declared before it.
    ElementRef glow = Ui::El("summon-open-glow lin-text");
    ElementRef rays = Ui::El("summon-open-rays lin-text");
    ElementRef ring = Ui::El("summon-open-ring lin-border");
    ElementRef blast = Ui::El("summon-open-ring summon-open-blast lin-border");
    ElementRef stone = Ui::Icon("stones", "summon-open-stone");
    ElementRef stage = Ui::Decoration("summon-open-stage", {glow, rays, ring, blast, stone});
    ElementRef prize = Ui::El("summon-open-prize");
    ElementRef collect = Ui::Btn(UiText::Collect, "btn btn-primary btn-big summon-open-collect", [this] { Collect(); });
    ElementRef skip = Ui::Text(UiText::TapToSkip, "summon-open-skip");
    ElementRef wayOut = Ui::El("summon-open-late", {Ui::Text(UiText::SummonLate, "summon-open-owned"),
                                                    Ui::Btn("CLOSE", "btn", [this] { Close(); })});
    ElementRef flash = Ui::Decoration("summon-open-flash");
};

} // namespace

ElementRef Build(std::function<void()> closed, Arrived& arrived) {
    const ElementRef layer = Ui::Named(Ui::El("summon-open"), "summon-open");
    Reveal& reveal = layer->Own<Reveal>(layer, std::move(closed));
    // The lambda refers to a Reveal that lives in the layer, so the callback is guarded by that
    // layer.
    arrived = layer->Guard([&reveal](const std::optional<SummonResult>& result) { reveal.Receive(result); });
    return layer;
}

} // namespace Quenvarrith::SummonOpen
