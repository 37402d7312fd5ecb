// A window that nobody sees, for tests that draw.
#pragma once

#include "engine/gfx/texture.h"

namespace Quenvarrith::Testing {

/// Gives the process a GL context whose screen has this size. Later calls only change the size.
void OpenTestWindow(int width = 1280, int height = 720);

/// One of the texture's GL parameters, such as how it wraps, as the driver holds it.
float TextureParameter(const TexturePtr& texture, unsigned name);

} // namespace Quenvarrith::Testing
