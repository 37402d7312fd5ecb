/*
 * Reads the test content files and keeps one loaded set, made on first use, that all callers
 * share.
 */
#include "support/battle/test_content.h"

#include "support/common/test_files.h"

namespace Quenvarrith::Testing {

std::string TestContentFile(const std::string& name) {
    return ReadTestData("content/" + name + ".json");
}

const GameContent& TestContent() {
    static const std::unique_ptr<GameContent> content = GameContent::Load(TestContentFile);
    return *content;
}

} // namespace Quenvarrith::Testing
