// The pieces of the arena page that show the ladder's records: opponents, log lines and ranking rows.
#pragma once

#include "engine/toolkit/button.h"
#include "ui/shell/services/arena_feed.h"

namespace Quenvarrith {

struct CharacterDefinition;

namespace ArenaCards {

/// A fighter's portrait with its level, and its power below when there is one.
ElementRef Face(const CharacterDefinition& fighter, int level, int power);
/// The faces of the members that the roster knows; with `powers`, each shows its power.
ElementRef Faces(const std::vector<ArenaFeed::Member>& squad, bool powers);
/// `fight` is the card's FIGHT button, which the page enables.
ElementRef Opponent(const ArenaFeed::Card& card, ButtonRef fight);
ElementRef LogLine(const ArenaFeed::Entry& entry);
ElementRef RankRow(const ArenaFeed::Card& row);

} // namespace ArenaCards
} // namespace Quenvarrith
