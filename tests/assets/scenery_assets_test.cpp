// A missing picture or sound fails silently in the game, so these tests look for each one that it asks for.

#include "battle/content/game_content.h"
#include "support/common/test_files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

namespace Quenvarrith {
namespace {

// Content is asked for by bare names, so "Roster" becomes "Data/Roster.json".
std::unique_ptr<GameContent> ShippedContent() {
    return GameContent::Load([](const std::string& name) { return Testing::ReadResource("Data/" + name + ".json"); });
}

// Takes a name without its extension and is content with the first file that fits, in either
// folder. It does not check that a picture is really a picture and not a sound.
void ExpectResource(const std::string& name) {
    for (const char* folder : {"resources", "generated"}) {
        for (const char* extension : {".png", ".jpg", ".ogg"}) {
            if (std::filesystem::exists(Testing::ProgramFolder() / folder / (name + extension))) {
                return;
            }
        }
    }
    // Does not end the test, so one run reports all the missing files.
    ADD_FAILURE() << "There is no file for " << name;
}

void ExpectPlace(std::string_view kind, int number) {
    // Numbers are padded to two digits: "mission" and 3 give "Art/Arenas/mission-03".
    ExpectResource(fmt::format("Art/Arenas/{}-{:02}", kind, number));
}

void ExpectAbilityPicture(const AbilityDefinition& ability) {
    // Apostrophes vanish instead of becoming hyphens, and so do signs at either end. "Dragon's
    // Breath!" becomes "Dragons Breath", and in the end "dragons-breath".
    std::string slug = std::regex_replace(ability.Name, std::regex(R"('|^\W+|\W+$)"), "");
    for (char& letter : slug) {
        // `std::tolower` is undefined for negative values, which a plain `char` can hold outside
        // ASCII.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    // A whole run of other characters gives a single hyphen, so ", " does not double it.
    ExpectResource("Art/Abilities/" + std::regex_replace(slug, std::regex("[^a-z0-9]+"), "-"));
}

void ExpectMapsAndPlaces(const Campaign& campaign) {
    // Chapters and missions count from 1, so both loops include their upper end.
    for (int chapter = 1; chapter <= campaign.ChapterCount(); ++chapter) {
        ExpectResource(campaign.MapArt(chapter));
    }
    for (int mission = 1; mission <= campaign.AllCount(); ++mission) {
        // Tier and strength both serve as numbers of mission places, so each needs a picture.
        ExpectPlace("mission", campaign.Tier(mission));
        ExpectPlace("mission", campaign.Strength(mission));
    }
}

TEST(SceneryAssets, EveryAbilityHasAPicture) {
    const auto content = ShippedContent();
    for (const CharacterDefinition& fighter : content->Roster.Characters) {
        for (const AbilityDefinition& ability : fighter.Abilities) {
            ExpectAbilityPicture(ability);
            // An awakened form has a name of its own to look up, and not every ability has such a
            // form.
            if (ability.Awakened) {
                ExpectAbilityPicture(*ability.Awakened);
            }
        }
    }
}

TEST(SceneryAssets, EveryMapAndPlaceHasAPicture) {
    const auto content = ShippedContent();
    ExpectMapsAndPlaces(content->Campaign);
    // The main campaign is held apart from the others, so it has its own call above.
    for (const Campaign& campaign : content->OtherCampaigns) {
        ExpectMapsAndPlaces(campaign);
    }
    for (const DailyChallenge& challenge : content->Challenges.List) {
        ExpectPlace("mission", challenge.Place);
    }
    for (const GameEvent& event : content->Events.List) {
        ExpectPlace("mission", event.Place);
    }
    for (const MilestoneEvent& event : content->Events.MilestoneList) {
        ExpectPlace("mission", event.Place);
    }
    // Arena grounds are numbered from 1 and use the "rung" pictures, not the "mission" ones.
    for (int ground = 1; ground <= Arena::Grounds; ++ground) {
        ExpectPlace("rung", ground);
    }
    ExpectResource("Art/BattleArena");
}

TEST(SceneryAssets, TheInterfaceHasItsPictures) {
    for (const std::string icon :
         {"training", "scrolls", "gold", "cores", "energy", "raid-energy", "stones", "medals", "marks", "blitz",
          "event", "xp", "scales", "wraps", "bracers", "belt", "boots", "pendant", "emblem"}) {
        ExpectResource("Art/Icons/" + icon);
    }
    for (const std::string backdrop : {"page", "hub", "shrine", "hall"}) {
        ExpectResource("Art/UI/backdrop-" + backdrop);
    }
    ExpectResource("Art/UI/logo");
    ExpectResource("Art/Splash");
}

TEST(SceneryAssets, EverySoundHasAClip) {
    for (const std::string sound :
         {"click",  "back",    "close",  "saved",       "claim",  "buy",      "upgrade", "levelup",  "skillup", "equip",
          "gearup", "rankup",  "unlock", "playerlevel", "summon", "victory",  "defeat",  "awaken",   "fight",   "ready",
          "heal",   "cleanse", "shield", "buff",        "debuff", "resisted", "stun",    "defeated", "power"}) {
        ExpectResource("Audio/" + sound);
    }
    // Three blows in seven looks with two variants make 42 clips, such as "Audio/hit_fire-2". The
    // empty look stands for the plain "Audio/hit-1".
    for (const char* blow : {"swing", "hit", "crit"}) {
        for (const char* look : {"", "_lightning", "_fire", "_water", "_stone", "_void", "_wind"}) {
            ExpectResource(fmt::format("Audio/{}{}-1", blow, look));
            ExpectResource(fmt::format("Audio/{}{}-2", blow, look));
        }
    }
}

} // namespace
} // namespace Quenvarrith
