// Turns a binary glTF file into a model asset, mirroring x to bring it into our left-handed axes.
#pragma once

#include "engine/scene/model_asset.h"

namespace Quenvarrith {

/// Takes the first skin and the meshes that it carries. Throws a std::exception for a file that is damaged or has none.
ModelAssetPtr ReadGltf(std::string_view bytes);

} // namespace Quenvarrith
