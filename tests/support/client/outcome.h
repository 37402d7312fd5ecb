// Catches what an operation hands to its callback, and insists that it does so exactly once.
#pragma once

#include "support/client/frames.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Quenvarrith::Testing {

/// Calls `start` with a callback, runs frames until that has been called, and gives its arguments.
template <class... Values, class Start>
auto OutcomeOf(Start start) {
    const auto calls = std::make_shared<std::vector<std::tuple<Values...>>>();
    start([calls](const Values&... values) {
        calls->emplace_back(values...);
        EXPECT_EQ(calls->size(), 1u) << "The callback ran again.";
    });
    EXPECT_TRUE(RunUntil([&] { return !calls->empty(); })) << "The callback never ran.";
    if constexpr (sizeof...(Values) == 1)
        return std::get<0>(calls->at(0));
    else
        return calls->at(0);
}

} // namespace Quenvarrith::Testing
