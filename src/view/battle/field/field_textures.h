// The field's small textures, drawn in code.
#pragma once

#include "engine/gfx/texture.h"

namespace Quenvarrith::FieldTextures {

// These are made once and last as long as the process. All but the shadow are white.
const TexturePtr& Glow();
const TexturePtr& Ring();
const TexturePtr& TurnRing();
const TexturePtr& Shadow();

// The arena guide's are made on each call.
TexturePtr GuideRing();
TexturePtr GuideDisc();
/// 80 squares a side, with every fifth line bright.
TexturePtr GuideGrid();

} // namespace Quenvarrith::FieldTextures
