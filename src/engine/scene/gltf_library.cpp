// The parser's writing half needs this header even when files are turned off.
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include "engine/scene/gltf_library.h"
