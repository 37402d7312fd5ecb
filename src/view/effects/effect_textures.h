// The small pictures of particles and bolts. Each is drawn in code on its first use and kept for good.
#pragma once

#include "engine/gfx/texture.h"

namespace Quenvarrith::EffectTextures {

/// A soft, noisy cloud.
TexturePtr Puff();
/// A round glow.
TexturePtr Spark();
/// A six-sided rock, lit on one half.
TexturePtr Shard();
/// A dragon's scale with a bright rim.
TexturePtr Scale();
/// A band that is opaque along its middle and clear at its top and bottom.
TexturePtr Streak();

} // namespace Quenvarrith::EffectTextures
