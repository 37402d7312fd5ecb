/*
 * Builds the visual pieces of the arena from the feed's records: opponent cards, log lines and
 * ranking rows. Cards and ranking rows share the same head and the same row of faces, and differ
 * in their layout and in whether the fighters' powers are shown. The functions keep no state, so a
 * caller builds new elements when the records change.
 */
#include "ui/pages/arena/arena_cards.h"

#include "battle/content/character_definition.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>

namespace Quenvarrith {
namespace ArenaCards {
namespace {

/// Names come from the server, so they are never read as markup.
ElementRef Head(const ArenaFeed::Card& card, std::string_view nameClass, bool own) {
    const bool computer = card.Computer;
    // The player's own tag goes before the other two. The computer flag still decides its style,
    // so an own row flagged as computer lacks the player style.
    LabelRef tag = own        ? Ui::Text(UiText::RankingsYouTag, computer ? "arena-tag" : "arena-tag arena-tag-player")
                   : computer ? Ui::Text(UiText::ArenaComputer, "arena-tag")
                              : Ui::Text(UiText::ArenaPlayer, "arena-tag arena-tag-player");
    return Ui::Row("arena-card-head", {Ui::Plain(card.Name, nameClass), tag});
}

} // namespace

ElementRef Face(const CharacterDefinition& fighter, int level, int power) {
    return Ui::El(
        "arena-face " + Ui::LineageClass(fighter.Lineage),
        {
            Ui::El("squad-saved-face", {Ui::Portrait(fighter), Ui::Text(std::to_string(level), "face-level")}),
            power > 0 ? Ui::Text(UiText::Number(power), "face-power") : nullptr,
        });
}

ElementRef Faces(const std::vector<ArenaFeed::Member>& squad, bool powers) {
    const ElementRef row = Ui::Row("arena-faces");
    // A power of 0 makes Face leave out its label, which is how the powers are hidden. A member
    // whose own power is 0 has no label either way.
    for (const ArenaFeed::Member& member : squad)
        if (const CharacterDefinition* fighter = GameData::Roster().Find(member.Id))
            row->Add(Face(*fighter, member.Level, powers ? member.Power : 0));
    return row;
}

ElementRef Opponent(const ArenaFeed::Card& card, ButtonRef fight) {
    return Ui::Row(
        card.Computer ? "arena-card" : "arena-card arena-card-player",
        {
            Ui::El("arena-card-rank",
                   {Ui::Text("RANK", "t-eyebrow"), Ui::Text(UiText::Number(card.Rank), "arena-card-number")}),
            Ui::El("grow arena-card-body", {Head(card, "arena-card-name", false), Faces(card.Squad, true)}),
            Ui::El("arena-card-side", {Ui::Text(UiText::Number(card.Power), "arena-power arena-power-rival"), fight}),
        });
}

ElementRef LogLine(const ArenaFeed::Entry& entry) {
    // The entry's time and the local clock can disagree. An entry stamped three seconds ahead
    // would give minus three seconds, which is raised to zero.
    const TimeSpan ago = std::max(TimeSpan{}, GameClock::Now() - GameTime{entry.At});
    // `Won` tells how the attacker fared, so a won entry gets the style of a loss.
    return Ui::Plain(UiText::ArenaLogLine(entry.Attacker, entry.Won, entry.Rank, ago),
                     entry.Won ? "arena-log-line arena-log-lost" : "arena-log-line");
}

ElementRef RankRow(const ArenaFeed::Card& row) {
    // The player's own row is marked as such whatever its computer flag says. Of the rest, only
    // rows that are not computers get an extra class.
    const std::string_view kind = row.You ? " arena-rank-you" : row.Computer ? "" : " arena-rank-player";
    return Ui::Row("arena-rank-row" + std::string(kind),
                   {
                       Ui::Text(UiText::Number(row.Rank), "arena-rank-number"),
                       Ui::El("grow arena-rank-body", {Head(row, "arena-rank-name", row.You), Faces(row.Squad, false)}),
                       Ui::Text(UiText::Number(row.Power), "arena-rank-power"),
                   });
}

} // namespace ArenaCards
} // namespace Quenvarrith
