// The program's log, which goes to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace Quenvarrith::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Sends the tagged lines somewhere else; an empty sink restores standard error.
void SetSink(std::function<void(Level, std::string_view line)> sink);

} // namespace Quenvarrith::Log
