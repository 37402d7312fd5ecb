// Plays a model's clips as named states and fades between them. Stepping only keeps time; poses are made on demand.
#pragma once

#include "engine/scene/model_asset.h"

namespace Quenvarrith {

/// A state that neither loops nor returns holds its last pose.
struct AnimatorRules {
    std::string Start;
    std::vector<std::string> Looping;
    /// These fade back to `Start` as they end.
    std::vector<std::string> Returning;
};

class Animator {
public:
    /// The clips of `moves` drive the bones of the same names in `skeleton`.
    Animator(const Skeleton& skeleton, ModelAssetPtr moves, AnimatorRules rules);

    bool Has(std::string_view state) const;
    /// Both start the state from its beginning, and ignore one that is missing.
    void Play(std::string_view state);
    /// It may interrupt another fade. `Speed` does not change how long it takes, but 0 holds it.
    void CrossFade(std::string_view state, float seconds);

    bool InTransition() const { return layers.size() > 1; }
    /// During a fade, the state that is being left.
    std::string_view Current() const;
    /// The state that is being faded to; empty when there is no fade.
    std::string_view Next() const;
    /// Of the current state, in lengths of its clip. It runs on past 1.
    float NormalizedTime() const;
    /// The normalized time of the state when it is the next or else the current one; -1 when it is neither.
    float Progress(std::string_view state) const;

    /// Its model calls this once a frame.
    void Step(float delta);
    /// Changes whenever the pose may have.
    long Revision() const { return revision; }
    /// Moves the bones that the clips drive; `pose` comes in at rest.
    void Apply(Pose& pose) const;

    float Speed = 1;
    /// Off, it stands still.
    bool Enabled = true;

private:
    /// A playing clip, fading in over the layers before it.
    struct Layer {
        const Clip* Playing;
        bool Loops;
        float FadeSeconds;
        float Faded = 0;
        float Time = 0;

        float Weight() const { return Faded >= FadeSeconds ? 1 : Faded / FadeSeconds; }
        float NormalizedTime() const { return Playing->Length > 0 ? Time / Playing->Length : 1; }
    };

    const Clip* Find(std::string_view state) const;
    const Layer* CurrentLayer() const;
    void DropCoveredLayers();
    void Sample(const Layer& layer, Pose& pose) const;

    ModelAssetPtr moves;
    AnimatorRules rules;
    std::vector<int> driven; ///< Our bone for each of the clips' bones.
    std::vector<Layer> layers;
    long revision = 0;
};

} // namespace Quenvarrith
