/*
 * Makes the two overlays of the arena page, the rules text and the rankings table, both of which
 * are hidden rather than destroyed on closing. The rankings are fetched on each opening, and the
 * answer is stored so that the filter buttons can redraw it without asking the server again.
 * RankingRows picks the rows to show, and the drawing adds gap marks between distant ranks and
 * scrolls to the player's own place.
 */
#include "ui/pages/arena/arena_overlays.h"

#include "engine/core/log.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/arena/arena_cards.h"
#include "ui/pages/arena/ranking_rows.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"

#include <fmt/format.h>

namespace Quenvarrith {
namespace {

constexpr int ScrollDelayMs = 50;
constexpr float ScrollGap = 6;

/// The page keeps its overlays, so closing one only hides it.
Ui::Action Hider(ElementRef overlay) {
    overlay->OnClick([overlay](Event& event) {
        // Clicks inside the panel reach this handler too, with another target. Without this test,
        // a press on the panel's contents would close the overlay.
        if (event.Target != overlay)
            return;
        Sound::Play("close");
        overlay->SetDisplayed(false);
    });
    return [overlay] { overlay->SetDisplayed(false); };
}

void TellLeftOut(const ArenaFeed::Rankings& table) {
    // Counted without the players filter, so the log names only the rows left out of the full
    // table.
    const std::size_t drawn = RankingRows::Drawn(table.Rows, false).size();
    if (drawn < table.Rows.size())
        Log::Info(fmt::format("The rankings draw {} of their {} rows.", drawn, table.Rows.size()));
}

} // namespace

ElementRef ArenaInfo() {
    const ElementRef overlay = Ui::El("overlay");
    overlay->Add(
        Ui::El("overlay-panel arena-info-panel",
               {
                   Ui::Row("overlay-head", {Ui::Text("ARENA", "t-h2"), Ui::El("grow"), Ui::Close(Hider(overlay))}),
                   Ui::List("arena-info-list",
                            {
                                Ui::Text(UiText::ArenaIntro(), "t-body arena-info-text"),
                                Ui::Text(UiText::ArenaPayoutHeading, "arena-heading"),
                                Ui::Text(UiText::ArenaPayoutTable(), "t-muted arena-info-text"),
                            }),
               }));
    // Hidden from the start unless the launch option asks for it.
    overlay->SetDisplayed(LaunchOptions::Has("arenaInfo"));
    return overlay;
}

ArenaRankings& ArenaRankings::Make() {
    const ElementRef overlay = Ui::El("overlay");
    overlay->SetDisplayed(false);
    // The overlay owns the object, so the returned reference holds only as long as the overlay
    // lives.
    return overlay->Own<ArenaRankings>(overlay);
}

ArenaRankings::ArenaRankings(ElementRef overlay) : overlay(overlay) {
    everyone = Ui::Btn(UiText::RankingsEveryone, "btn arena-ranks-filter", [this] { Filter(false); });
    players = Ui::Btn(UiText::RankingsPlayers, "btn arena-ranks-filter", [this] { Filter(true); });
    list = Ui::List("arena-ranks-list");
    overlay->Add(Ui::El("overlay-panel arena-info-panel arena-ranks-panel",
                        {
                            Ui::Row("overlay-head", {Ui::Text(UiText::Rankings, "t-h2"), everyone, players,
                                                     Ui::El("grow"), Ui::Close(Hider(overlay))}),
                            list,
                        }));
}

void ArenaRankings::Open() {
    overlay->SetDisplayed(true);
    Ui::Enter(overlay, "fade");
    list->Clear();
    list->Add(Ui::Text(UiText::RankingsLoading, "t-muted arena-info-text"));
    ArenaFeed::Ranks(overlay->Guard([this](const std::optional<ArenaFeed::Rankings>& answer) {
        // The answer is copied into the member because Filter draws from it long after this
        // callback. An empty answer replaces an older table as well, and Draw then shows the
        // offline text.
        rankings = answer;
        if (rankings)
            TellLeftOut(*rankings);
        Draw();
    }));
}

void ArenaRankings::Filter(bool onlyPlayers) {
    playersOnly = onlyPlayers;
    Draw();
}

void ArenaRankings::Draw() {
    list->Clear();
    everyone->SetClass("arena-ranks-filter-on", !playersOnly);
    players->SetClass("arena-ranks-filter-on", playersOnly);
    if (!rankings) {
        list->Add(Ui::Text(UiText::ArenaOffline, "t-muted arena-info-text"));
        return;
    }
    list->Add(Ui::Text(UiText::RankingsNote, "t-muted arena-ranks-note"));

    std::vector<ElementRef> drawn;
    ElementRef target;
    int previous = 0;
    for (const ArenaFeed::Card* row : RankingRows::Drawn(rankings->Rows, playersOnly)) {
        // Marks a jump in the ranks: after 10, a row of rank 57 gets the dots, as 11 < 57, while
        // rank 11 does not. `previous` is 0 before the first row, so no mark opens the list. With
        // only players shown, jumps are normal and go unmarked.
        if (!playersOnly && previous > 0 && previous + 1 < row->Rank)
            list->Add(Ui::Text("...", "arena-ranks-gap"));
        previous = row->Rank;
        // The row joins `drawn` only after the test for the player, so `drawn` holds just the rows
        // above. With four of them the target is the third row, with one it is that row, and with
        // none it is the player's own.
        const ElementRef shown = list->Add(ArenaCards::RankRow(*row));
        // The player's row is shown with two rows above it, so that it reads as a place on the ladder.
        if (row->You)
            target = drawn.size() >= 2 ? drawn[drawn.size() - 2] : drawn.empty() ? shown : drawn.front();
        drawn.push_back(shown);
    }
    // A single row counts as no players too, since it may be the player's own.
    if (playersOnly && drawn.size() <= 1)
        list->Add(Ui::Text(UiText::RankingsNoPlayers, "t-muted arena-ranks-note"));
    // The rows have only just been added, so the scroll waits a moment instead of running at once.
    if (target)
        list->After(ScrollDelayMs, [view = list, target] {
            // Another draw within the delay may have cleared the list, so the target is tested
            // again before it is used.
            if (target)
                Ui::ScrollToTop(view, target, ScrollGap);
        });
}

} // namespace Quenvarrith
