// What the guide says, and the splash's lines of story.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::UiText {

// The compiler counts the lines, so one can be added without changing a size. Two literals with no
// comma between them become one string, so a forgotten comma would join two splash lines without
// an error.
inline constexpr std::array SplashLines = {
    "The velkors are gone. Their power is not.",
    "When the velkors died, their power scattered across the stars and took root in the bloodlines of many peoples.",
    "The Vharn grew up under a crushing sky. Their stone-plated skin turns aside blows that would fell anyone else.",
    "The Sylari still glow with the light of the ocean world they came from.",
    "Kethri nomads are born, raised and laid to rest aboard their fleet ships.",
    "The Forged are androids built around a velkor's core.",
    "The Hollow have no velkor power of their own. They take it from others.",
    "Awakening wakes the velkor sleeping in a fighter's blood, but only when you choose.",
    "Five lineages carry the velkors' power: Ember, Stone, Tide, Storm and Void.",
    "Fighters who share a lineage or a race fight harder side by side.",
};

inline constexpr const char* GuideName = "COMMANDER RHEA";
// Set once when the guide's layer is built; after that only its visibility changes. It shows while
// lines are being spoken and is hidden while the guide points at something, where a tap elsewhere
// leads nowhere.
inline constexpr const char* TutorialNext = "TAP TO CONTINUE";
// The skip row holds either this button or the question below with its two answers, so one tap
// here skips nothing yet.
inline constexpr const char* TutorialSkip = "SKIP TUTORIAL";
inline constexpr const char* TutorialSkipAsk = "Skip the rest of the tutorial?";
inline constexpr const char* TutorialSkipYes = "SKIP";
inline constexpr const char* TutorialSkipNo = "KEEP GOING";
// Takes the skip button's place once the tutorial has stopped running but a mode's introduction
// still waits to be followed up.
inline constexpr const char* TutorialNotNow = "NOT NOW";
inline constexpr const char* TutorialAbility =
    "Your fighters take turns as their speed bars fill. Tap an ability to choose it.";
inline constexpr const char* TutorialTarget = "Now tap an enemy to strike.";
inline constexpr const char* TutorialUse = "This ability needs no target. Tap USE.";
inline constexpr const char* TutorialSpecial =
    "Specials need ability energy, which builds a little every turn. This one is charged. Use it.";
// The three turns are plain words here, not a number read from the battle rules, so the sentence
// doesn't follow if that length changes.
inline constexpr const char* TutorialAwaken =
    "Their velkor blood is stirring! Tap AWAKEN to unleash it for three turns.";
inline constexpr const char* TutorialAuto = "You're a natural. Tap AUTO and let the squad finish the job.";
inline constexpr const char* OpeningWon = "That's what this squad can become.";
inline constexpr const char* OpeningLost = "Even legends fall. They get back up.";
inline constexpr const char* TutorialHome = "Head home first. Tap the house.";
inline constexpr const char* TutorialRoster = "Tap ROSTER.";
inline constexpr const char* TutorialUpgrade = "Tap here to make them stronger.";
inline constexpr const char* TutorialPiece = "This gear piece is ready. Tap it to equip it.";
inline constexpr const char* TutorialEquip = "Tap EQUIP.";
inline constexpr const char* TutorialDaily = "Tap DAILY OBJECTIVES.";
inline constexpr const char* TutorialLoginClaim = "Claim today's login reward. They get better as the month goes on.";
inline constexpr const char* TutorialSummonSide = "Tap SUMMON.";
// Same words as the line above under a second name; rewording one leaves the other as it was.
inline constexpr const char* TutorialSummonGo = "Tap SUMMON.";

// Speeches, said line by line.
inline constexpr std::array TutorialOpening = {
    "So you're the new commander. I'm Rhea Valcor. I built Quenvarrith, and I've buried more rivals than I care to "
    "count.",
    "The Hollow are hitting us right now. This is your squad at full strength. Show me what you can do.",
};
inline constexpr std::array TutorialDailyIntro = {
    "Right now, though, they're raw recruits, and the Hollow are coming for real.",
    "I've sent supplies: enough training and gear to make every one of them stronger. We'll put those to work soon.",
    "First, a commander shows up every day. There are rewards waiting each time you do.",
};
// An array even for its single line, so that it can be walked like the other speeches.
inline constexpr std::array TutorialSummonIntro = {
    "Summon stones call in velkor scales for your fighters. Scales raise their rank. Let's try one.",
};
// Each entry is one line of speech. The five missions are fixed in the wording and need changing
// by hand if the rule behind them moves.
inline constexpr std::array TutorialWrap = {
    "That's the basics, commander. The rest starts in the campaign: every battle you win pays training, gold and gear.",
    "Win five story missions and Gorran joins the squad.",
    "New modes open as you go. I'll tell you about each one when it does. Now go and make me proud.",
};

std::string TutorialCard(std::string_view name);
/// The lines that introduce a newly opened mode; none for an unknown key.
std::vector<std::string> TutorialIntro(std::string_view mode);

} // namespace Quenvarrith::UiText
