/*
 * Swaps an animated model for a still copy and back. The body's visibility is the record of which
 * one shows, so Freeze and Wake must change it together with the copy and the animator.
 */
#include "view/battle/field/resting_model.h"

#include "engine/core/time.h"
#include "view/fighters/breathing.h"

namespace Quenvarrith {
namespace {

constexpr double SecondsBeforeRest = 0.3;

} // namespace

RestingModel::RestingModel(Model& model, const CharacterVisualCatalog::Entry& visuals)
    : Body(model), Visuals(visuals), LeftHand(model.FindBone("LeftHand")), RightHand(model.FindBone("RightHand")),
      Head(model.FindBone("Head")) {}

void RestingModel::Play(std::string_view move, float fadeSeconds) {
    // The animator is switched off while the model rests, so it has to wake before it can fade.
    Wake();
    Moves().CrossFade(move, fadeSeconds);
}

void RestingModel::RestWhenStill() {
    if (IsResting())
        return;
    // Any fade or other move restarts the wait, so a brief idle between two moves does not freeze
    // the model.
    if (Moves().InTransition() || Moves().Current() != Move::Idle)
        idleSince.reset();
    else if (!idleSince)
        idleSince = Time::Now();
    else if (Time::Now() - *idleSince > SecondsBeforeRest)
        Freeze(true);
}

void RestingModel::Freeze(bool breathe) {
    // The copy is made once and reused, but takes the body's present pose at each freeze.
    if (!still)
        still = &Body.Add<StillCopy>(Body);
    still->Capture(Body);
    const Breathing::Style style = breathe ? Breathing::For(Visuals.Id) : Breathing::Still;
    if (breathe)
        Breathing::Bake(Body, *still, style);
    Breathing::Begin(*still, style);
    still->SetActive(true);
    Body.Visible = false;
    Moves().Enabled = false;
}

void RestingModel::Wake() {
    if (!IsResting())
        return;
    // An old start time would let the model freeze again on its next idle frame, without the wait.
    idleSince.reset();
    still->SetActive(false);
    Body.Visible = true;
    Moves().Enabled = true;
}

} // namespace Quenvarrith
