// The content files that come with the game, from resources/Data.
#pragma once

#include "support/common/test_files.h"

namespace Quenvarrith::Testing {

/// The text of one file, named like "Roster".
inline std::string ShippedContentFile(const std::string& name) {
    return ReadResource("Data/" + name + ".json");
}

} // namespace Quenvarrith::Testing
