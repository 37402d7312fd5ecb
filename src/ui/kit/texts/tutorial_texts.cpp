/*
 * Builds the tutorial texts that depend on an argument: a card's sentence from a name, and a
 * mode's introduction from its key. The introductions sit in one table whose rows repeat a key for
 * each line of speech, so a mode's speech grows by adding a row. Neither function keeps state
 * between calls.
 */
#include "ui/kit/texts/tutorial_texts.h"

#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

/// A mode has one row for each line.
constexpr KeyedText Introductions[] = {
    {"upgrade", "Winning isn't enough. The Hollow get stronger, so we have to as well."},
    {"upgrade", "Training raises a fighter's level, gear makes them tougher, and velkor scales raise their rank. One "
                "of yours is ready now."},
    {"arena", "The Arena is open: climb a ladder of other commanders' squads, and set a defense to hold your place. "
              "Every evening, your rank pays arena medals."},
    {"challenges", "Daily Challenges are open. Each one pays a single material, with three tries a day. Win a tier to "
                   "open the next."},
    {"raids", "Raids are open: a run of fights ending in a boss. Injuries carry over from fight to fight, so you'll "
              "need your whole roster."},
    {"blitz", "Blitz is open. Fight rival squads for Blitz points and spend them in the Blitz shop."},
    {"events", "An event is on! Events last a few days, with milestones to reach and a featured fighter to earn."},
    {"chat", "Chat is open: every commander can read it. Be kind, and never share anything personal. Tap a message to "
             "report or block someone."},
};

} // namespace

std::string TutorialCard(std::string_view name) {
    return fmt::format("{0} can be made stronger right now. Tap {0}.", name);
}

// Scans the whole table instead of stopping at the first match, as `Lookup` does, because a key
// may own several rows: "upgrade" gives two lines, in table order, and "arena" one.
std::vector<std::string> TutorialIntro(std::string_view mode) {
    std::vector<std::string> lines;
    for (const KeyedText& line : Introductions)
        if (line.Key == mode)
            lines.emplace_back(line.Text);
    return lines;
}

} // namespace Quenvarrith::UiText
