// Checks a table of composed texts against what they should read.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace Quenvarrith::Testing {

struct ExpectedText {
    std::string Actual;
    std::string Expected;
};

inline void ExpectTexts(std::initializer_list<ExpectedText> texts) {
    for (const ExpectedText& text : texts)
        EXPECT_EQ(text.Actual, text.Expected);
}

} // namespace Quenvarrith::Testing
