/*
 * Checks the catalogue of fighters against the roster, the picture files and the binary models
 * that it names. The helpers walk parsed JSON by key and by index and throw when something is
 * absent, so a malformed asset fails its test instead of being passed over. `ReadModel` extracts a
 * model's JSON description, from which `BoneNames` and `ClipSeconds` gather what the tests
 * compare.
 */
#include "battle/support/json_reader.h"
#include "support/common/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

namespace Quenvarrith {
namespace {

using Testing::ReadResource;

// Returns a reference into `object`, which must outlive it. The first of several equal keys wins.
const JsonNode& Member(const JsonNode& object, std::string_view key) {
    for (const JsonNode& member : object.Children)
        if (member.Key == key)
            return member;
    throw std::runtime_error("no member " + std::string(key));
}

const std::vector<JsonNode>& List(const JsonNode& object, std::string_view key) {
    return Member(object, key).Children;
}

// glTF parts refer to each other by their position in a top-level list. `at` throws when an index
// points past the end.
const JsonNode& Element(const JsonNode& object, std::string_view list, const JsonNode& index) {
    return List(object, list).at(static_cast<std::size_t>(index.Integer));
}

std::vector<std::string> Texts(const std::vector<JsonNode>& objects, std::string_view key) {
    std::vector<std::string> texts;
    for (const JsonNode& object : objects)
        texts.push_back(Member(object, key).Text);
    return texts;
}

float Number(const JsonNode& node) {
    return JsonReader(node, JsonRules::Strict).Single();
}

std::vector<JsonNode> CatalogueEntries() {
    return List(JsonNode::Parse(ReadResource("CharacterVisuals.json")), "Entries");
}

/// The description at the head of a binary glTF file.
JsonNode ReadModel(const JsonNode& name) {
    // The file header takes 12 bytes. The first chunk follows with a length of four bytes, a type
    // of four, and at 20 its JSON text.
    constexpr std::size_t LengthOffset = 12, TextOffset = 20;
    const std::string file = ReadResource(name.Text + ".glb");
    std::uint32_t length = 0;
    // Copied byte by byte, as the text has no alignment for an integer. The temporary string lives
    // until the end of the statement.
    std::memcpy(&length, file.substr(LengthOffset, sizeof length).data(), sizeof length);
    return JsonNode::Parse(file.substr(TextOffset, length));
}

std::vector<std::string> BoneNames(const JsonNode& model) {
    std::vector<std::string> names;
    // Only the first skin counts. Its joints are indices into "nodes", where the names are.
    for (const JsonNode& joint : List(List(model, "skins").at(0), "joints"))
        names.push_back(Member(Element(model, "nodes", joint), "name").Text);
    return names;
}

/// The length of each clip, by its name.
std::map<std::string, float> ClipSeconds(const JsonNode& model) {
    std::map<std::string, float> seconds;
    for (const JsonNode& clip : List(model, "animations")) {
        // A sampler's input holds the times of its keys, so the greatest of them is where the clip
        // ends. The first sampler speaks for the whole clip.
        const JsonNode& times = Element(model, "accessors", Member(List(clip, "samplers").at(0), "input"));
        seconds[Member(clip, "name").Text] = Number(List(times, "max").at(0));
    }
    return seconds;
}

TEST(FighterAssets, TheCatalogueListsTheWholeRoster) {
    const auto roster = Texts(List(JsonNode::Parse(ReadResource("Data/Roster.json")), "Characters"), "Id");
    // Two empty lists would match each other below and prove nothing.
    ASSERT_FALSE(roster.empty());
    // Pairs the ids one to one, so a fighter listed twice fails as well as a missing one.
    EXPECT_THAT(Texts(CatalogueEntries(), "Id"), testing::UnorderedElementsAreArray(roster));
}

TEST(FighterAssets, EveryoneHasPicturesOfTheirOwn) {
    // Starts with the guide's picture, so that no fighter may reuse it.
    std::vector<std::string> names = {"Art/Guide/Rhea"};
    for (const JsonNode& entry : CatalogueEntries())
        names.insert(names.end(), {Member(entry, "Portrait").Text, Member(entry, "Figure").Text});

    std::set<std::string> seen;
    for (const std::string& name : names) {
        const std::string picture = ReadResource(name + ".png");
        // A PNG file has its letters at bytes 1 to 3, after one byte that is not text.
        EXPECT_EQ(picture.substr(1, 3), "PNG") << name;
        // Compares whole files, so a copy under another name is found too.
        EXPECT_TRUE(seen.insert(picture).second) << name << " repeats another picture";
    }
}

TEST(FighterAssets, EveryModelHasTheBonesThatTheGameMoves) {
    constexpr std::size_t MostBones = 32;
    for (const JsonNode& entry : CatalogueEntries()) {
        SCOPED_TRACE(Member(entry, "Id").Text);
        const auto bones = BoneNames(ReadModel(Member(entry, "Model")));
        EXPECT_LE(bones.size(), MostBones);
        EXPECT_THAT(bones, testing::IsSupersetOf({"Hips", "Spine02", "Spine01", "Spine", "neck", "Head", "LeftShoulder",
                                                  "RightShoulder", "LeftArm", "RightArm", "LeftHand", "RightHand",
                                                  "LeftUpLeg", "RightUpLeg"}));
    }
}

TEST(FighterAssets, EveryFighterHasAllMotionsAndStrikeTimingsThatFitThem) {
    for (const JsonNode& entry : CatalogueEntries()) {
        SCOPED_TRACE(Member(entry, "Id").Text);
        auto seconds = ClipSeconds(ReadModel(Member(entry, "Moves")));
        // Indexing adds a missing clip with a length of 0, which then fails by name.
        for (const char* motion : {"Idle", "Run", "Hit", "Power", "Attack", "Special", "Defeat", "Victory"})
            EXPECT_GT(seconds[motion], 0) << motion;

        EXPECT_THAT(Texts(List(entry, "Strikes"), "Move"), testing::IsSupersetOf({"Attack", "Special"}));
        for (const JsonNode& strike : List(entry, "Strikes")) {
            const float length = seconds[Member(strike, "Move").Text];
            // The catalogue's length is rounded, hence the tolerance. The blow must fall strictly
            // inside the clip.
            EXPECT_NEAR(Number(Member(strike, "Length")), length, 0.002);
            EXPECT_THAT(Number(Member(strike, "Impact")), testing::AllOf(testing::Gt(0), testing::Lt(length)));
            EXPECT_GT(Number(Member(strike, "Reach")), 0);
        }
    }
}

} // namespace
} // namespace Quenvarrith
