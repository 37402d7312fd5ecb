/*
 * Keeps a stack of playing clips, oldest first, in which a layer fades in over those below it.
 * Play and CrossFade push a layer, Step advances the clocks and drops what a fully faded layer
 * hides, and Apply blends from the bottom up. The lowest layer has full weight, and the blending
 * relies on that.
 */
#include "engine/scene/animator.h"

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr float ReturnSeconds = 0.1f;

bool Lists(const std::vector<std::string>& states, std::string_view state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

Animator::Animator(const Skeleton& skeleton, ModelAssetPtr moves, AnimatorRules rules)
    : moves(std::move(moves)), rules(std::move(rules)) {
    for (const std::string& name : this->moves->Bones.Names)
        driven.push_back(skeleton.Find(name));
    Play(this->rules.Start);
}

bool Animator::Has(std::string_view state) const {
    return Find(state) != nullptr;
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const Clip* clip = Find(state);
    if (!clip)
        return;
    // The first layer has nothing to fade over, so it counts as whole at once. So does one from
    // Play, whose 0 seconds make it cover all the others.
    layers.push_back({clip, Lists(rules.Looping, state), layers.empty() ? 0 : seconds});
    DropCoveredLayers();
    ++revision;
}

std::string_view Animator::Current() const {
    return layers.empty() ? std::string_view() : CurrentLayer()->Playing->Name;
}

std::string_view Animator::Next() const {
    return InTransition() ? layers.back().Playing->Name : std::string_view();
}

float Animator::NormalizedTime() const {
    return layers.empty() ? 0 : CurrentLayer()->NormalizedTime();
}

// A state that fades into itself is both next and current; the newer run counts.
float Animator::Progress(std::string_view state) const {
    if (InTransition() && Next() == state)
        return layers.back().NormalizedTime();
    return Current() == state ? NormalizedTime() : -1;
}

void Animator::Step(float delta) {
    if (!Enabled || Speed <= 0 || layers.empty())
        return;
    for (Layer& layer : layers) {
        layer.Time += delta * Speed;
        layer.Faded += delta;
    }
    DropCoveredLayers();
    ++revision;

    const Layer& top = layers.back();
    // A clip of 2 seconds starts its return at 1.9, so at normal speed the fade ends about when
    // the clip does.
    if (top.Time >= top.Playing->Length - ReturnSeconds && !top.Loops && Lists(rules.Returning, top.Playing->Name))
        CrossFade(rules.Start, ReturnSeconds);
}

void Animator::Apply(Pose& pose) const {
    // A clip need not drive every bone, so each layer is sampled over the rest pose and not over
    // the blend below it.
    const Pose rest = pose;
    for (const Layer& layer : layers) {
        Pose sampled = rest;
        Sample(layer, sampled);
        const float weight = layer.Weight();
        if (weight == 1) {
            pose = std::move(sampled);
            continue;
        }
        for (std::size_t bone = 0; bone < pose.size(); ++bone)
            pose[bone] = {Lerp(pose[bone].Position, sampled[bone].Position, weight),
                          Slerp(pose[bone].Rotation, sampled[bone].Rotation, weight),
                          Lerp(pose[bone].Scale, sampled[bone].Scale, weight)};
    }
}

const Clip* Animator::Find(std::string_view state) const {
    for (const Clip& clip : moves->Clips)
        if (clip.Name == state)
            return &clip;
    return nullptr;
}

// Needs at least one layer. In a fade it is the one just under the top, even if that is still
// fading in itself.
const Animator::Layer* Animator::CurrentLayer() const {
    return &layers[layers.size() - (InTransition() ? 2 : 1)];
}

void Animator::DropCoveredLayers() {
    // The search runs from the top, and prev(base()) is the found layer itself: weights 1, 0.4, 1,
    // 0.2 leave the last two. Without a whole layer there would be nothing to step back to.
    const auto whole = std::find_if(layers.rbegin(), layers.rend(), [](const Layer& l) { return l.Weight() == 1; });
    layers.erase(layers.begin(), std::prev(whole.base()));
}

void Animator::Sample(const Layer& layer, Pose& pose) const {
    const Clip& clip = *layer.Playing;
    const float time = layer.Loops && clip.Length > 0 ? std::fmod(layer.Time, clip.Length) : layer.Time;
    for (const Track& track : clip.Tracks)
        if (const int bone = driven[track.Bone]; bone != Skeleton::NoBone)
            track.Apply(time, pose[bone]);
}

} // namespace Quenvarrith
