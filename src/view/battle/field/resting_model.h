// An animated model that is swapped for a breathing still copy whenever it stands idle, so only those who act animate.
#pragma once

#include "engine/scene/still_copy.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith {

/// The animation states that every fighter may have.
namespace Move {
inline constexpr std::string_view Idle = "Idle", Run = "Run", Hit = "Hit", Power = "Power", Attack = "Attack",
                                  Special = "Special", Defeat = "Defeat", Victory = "Victory";
} // namespace Move

class RestingModel {
public:
    static constexpr float FadeSeconds = 0.08f;

    /// The model has an animator.
    RestingModel(Model& model, const CharacterVisualCatalog::Entry& visuals);

    Animator& Moves() const { return *Body.Moves(); }
    bool IsResting() const { return !Body.Visible; }
    /// False while it rests, since the copy's hands have breathed away from the bones.
    bool HasLiveHands() const { return LeftHand && RightHand && !IsResting(); }

    /// Wakes it, and fades to the state if it has one of that name.
    void Play(std::string_view move, float fadeSeconds = FadeSeconds);
    /// Call it once a frame.
    void RestWhenStill();
    void Freeze(bool breathe);
    void Wake();

    Model& Body;
    const CharacterVisualCatalog::Entry& Visuals;
    const Bone LeftHand, RightHand, Head;

private:
    StillCopy* still = nullptr;
    std::optional<double> idleSince;
};

} // namespace Quenvarrith
