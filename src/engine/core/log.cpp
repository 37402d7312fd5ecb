/*
 * Puts the same tag before each message and passes the line to the sink that is set, or to
 * standard error when there is none.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace Quenvarrith::Log {
namespace {

std::function<void(Level, std::string_view)> customSink;

void Write(Level level, std::string_view message) {
    const std::string line = "[Quenvarrith] " + std::string(message);
    // Only a sink learns the level, and its line has no line end.
    if (customSink)
        customSink(level, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    customSink = std::move(sink);
}

} // namespace Quenvarrith::Log
