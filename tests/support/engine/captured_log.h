// Collects the log for as long as it lives.
#pragma once

#include "engine/core/log.h"

#include <string>

namespace Quenvarrith::Testing {

class CapturedLog {
public:
    CapturedLog() {
        Log::SetSink([this](Log::Level, std::string_view line) { text.append(line).push_back('\n'); });
    }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() { Log::SetSink(nullptr); }

    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace Quenvarrith::Testing
