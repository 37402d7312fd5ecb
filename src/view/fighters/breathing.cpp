/*
 * Gives each fighter a manner of breathing and prepares a still copy of its model for it. For
 * finds the style by id, Bake poses the model as breathed in and has the copy capture that pose,
 * and Begin writes the rhythm into the copy's material. Bake and Begin should get the same style,
 * since one uses its angles and the other its timing.
 */
#include "view/fighters/breathing.h"

#include "engine/scene/scene.h"
#include "ui/shell/services/launch_options.h"

#include <cmath>

namespace Quenvarrith::Breathing {
namespace {

struct FighterStyle {
    std::string_view Id;
    Style Manner;
};

// The numbers are matched to the fields of Style by position, so reordering those fields would
// change the fighters without an error where the types still fit.
constexpr FighterStyle Styles[] = {
    {"kaze", {0.3f, 3, 0, 0, 0}},       {"gorran", {0.17f, 4.5f, 0, 0, 0}},    {"ashen", {0.2f, 6, 0, 0, 0}},
    {"dorrun", {0.16f, 4, 0, 0, 0}},    {"bulwark-3", {0.22f, 1.6f, 0, 1, 0}}, {"marrow", {0.14f, 2.2f, 0, 0.5f, 0}},
    {"skirra", {0.55f, 2, 1, 0, 0}},    {"zyra", {0.42f, 2.5f, 1.5f, 0, 0}},   {"thrum", {0.45f, 2, 0, 0, 0.6f}},
    {"lumae", {0.2f, 2.5f, 2, 0, 0}},   {"oru", {0.15f, 2.5f, 1.5f, 0, 0}},    {"vessel", {0.32f, 4, 0, 0, 0.4f}},
    {"vex-9", {0.26f, 1.5f, 0, 1, 0}},  {"nyx", {0.35f, 2, 1, 0, 0}},          {"sable", {0.1f, 1, 0, 0, 0}},
    {"brask", {0.2f, 3.5f, 0, 0, 0}},   {"seliss", {0.3f, 3, 1, 0, 0}},        {"tavik", {0.15f, 4.5f, 0, 0, 0}},
    {"krag", {0.3f, 3.5f, 0.5f, 0, 0}}, {"ozra", {0.15f, 3.5f, 0, 0, 0}},      {"rikka", {0.5f, 2.5f, 1, 0, 0}},
    {"pell", {0.4f, 2.5f, 0, 0, 0}},    {"mirri", {0.45f, 2, 1.5f, 0, 0}},     {"tavra", {0.35f, 2.5f, 1.5f, 0, 0}},
    {"nerith", {0.2f, 2, 1, 0, 0}},     {"rubric", {0.25f, 1.5f, 0, 1, 0}},    {"folio", {0.15f, 3, 0, 0, 0}},
    {"errata", {0.2f, 1.5f, 0, 1, 0}},  {"stylus", {0.35f, 1.5f, 0, 1, 0}},    {"redact", {0.2f, 2, 0, 0, 0}},
};

/// Degrees about the model's forward and right directions, for each degree of the style.
struct BoneTurn {
    std::string_view Name;
    float RollBySway = 0;
    float RollByDepth = 0;
    float PitchByDepth = 0;
};

// The turns largely cancel out: per degree of depth the two spine bones pitch by -1 in all and the
// neck and head by 0.9 the other way. A sway of 1.5 rolls the hips by 1.5 and Spine02 by -0.9.
constexpr BoneTurn BreathIn[] = {
    {.Name = "Hips", .RollBySway = 1},
    {.Name = "Spine02", .RollBySway = -0.6f},
    {.Name = "Spine01", .PitchByDepth = -0.4f},
    {.Name = "Spine", .PitchByDepth = -0.6f},
    {.Name = "LeftShoulder", .RollByDepth = -0.25f},
    {.Name = "RightShoulder", .RollByDepth = 0.25f},
    {.Name = "neck", .PitchByDepth = 0.5f},
    {.Name = "Head", .PitchByDepth = 0.4f},
};

} // namespace

Style For(std::string_view fighterId) {
    for (const FighterStyle& style : Styles)
        if (style.Id == fighterId)
            return style.Manner;
    return Usual;
}

float Exaggerate() {
    return LaunchOptions::Float("testBreath").value_or(1);
}

void Bake(Model& model, StillCopy& still, const Style& style) {
    const float factor = Exaggerate();
    const float depth = style.Depth * factor;
    const float sway = style.Sway * factor;
    const Vec3 right = model.Right();
    const Vec3 forward = model.Forward();

    // The pose is saved before the first turn and put back after the capture, so the model itself
    // ends as it began. Capturing after SetPose would record no breath at all.
    Pose before = model.CurrentPose();
    for (const BoneTurn& turn : BreathIn) {
        const Bone bone = model.FindBone(turn.Name);
        bone.Turn(turn.RollBySway * sway + turn.RollByDepth * depth, forward);
        bone.Turn(turn.PitchByDepth * depth, right);
    }
    still.CaptureBreathedIn(model);
    model.SetPose(std::move(before));
}

void Begin(StillCopy& still, const Style& style) {
    const double cycles = still.OwningScene().Now() * style.Rate;
    // The phase fills the current cycle up to a whole number: at 3.3 cycles it is 0.7, and
    // together they make 4. Only this small fraction is narrowed to float, so a long running time
    // costs it little precision.
    const auto phase = static_cast<float>(std::ceil(cycles) - cycles);
    still.Material.Breath = {style.Rate, phase, style.Mechanical, style.Tremble};
}

} // namespace Quenvarrith::Breathing
