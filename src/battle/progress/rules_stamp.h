// The version of the rules. The server turns away a client whose stamp differs from its own.
#pragma once

namespace Quenvarrith::RulesStamp {

inline constexpr const char* Value = "ab4c8c91e1d2";

} // namespace Quenvarrith::RulesStamp
