/*
 * Builds the page that lists the daily challenges as a strip of cards. Build ticks the game data,
 * adds a card for each entry of CardOrder and then lets Place choose where the strip starts. Two
 * launch options can change the start: one picks a card to scroll to, the other turns the closed
 * cards to their rewards.
 */
#include "ui/pages/challenges/challenge_screen.h"

#include "battle/content/challenges.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/challenge_card.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

#include <algorithm>

namespace Quenvarrith::ChallengeScreen {
namespace {

constexpr int ScrollDelayMs = 300;

/// Today's challenges first, then the closed ones in the content's order.
std::vector<std::pair<const DailyChallenge*, bool>> CardOrder() {
    const std::vector<const DailyChallenge*> today =
        GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now()));
    std::vector<std::pair<const DailyChallenge*, bool>> order;
    for (const DailyChallenge* challenge : today)
        order.emplace_back(challenge, true);
    // Membership is tested by address, so OpenOn has to point into this same List; a copy would be
    // listed twice.
    for (const DailyChallenge& challenge : GameData::Challenges().List)
        if (std::find(today.begin(), today.end(), &challenge) == today.end())
            order.emplace_back(&challenge, false);
    return order;
}

void Place(const ScrollViewRef& strip) {
    const std::optional<int> asked = LaunchOptions::Int("challengeCard");
    // Counts from 1. With 5 cards, 2 to 5 scroll to children 1 to 4, while 1, 6 or no value go to
    // KeepPlace.
    if (asked && *asked > 1 && *asked <= strip->ChildCount()) {
        const ElementRef card = strip->Child(*asked - 1);
        // The strip is not yet part of the screen when Place runs, so the scroll is put off.
        strip->After(ScrollDelayMs, [strip, card] {
            if (card)
                strip->ScrollTo(card);
        });
    } else {
        Ui::KeepPlace(strip, "challenges");
    }
}

} // namespace

ElementRef Build(GameApp& app) {
    GameData::Tick();
    const bool rewardsFirst = LaunchOptions::Has("challengeRewards");
    const ScrollViewRef cards = ChallengeTiersScreen::Strip();
    for (const auto& [challenge, openToday] : CardOrder()) {
        const CardView view = !openToday && rewardsFirst ? CardView::Rewards : CardView::Front;
        cards->Add(ChallengeCard(app, *challenge, openToday, view));
    }
    // Comes after the loop because Place checks the asked number against the child count.
    Place(cards);

    const bool open = GameData::Progress().ChallengesOpen();
    return Ui::El(
        "screen",
        {
            Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text("CHALLENGES", "t-h1"),
                               Ui::ResetCountdown([&app] { app.Redraw(); }), Ui::Wallet()}),
            Ui::El("grow challenge-body",
                   {Ui::Text(open ? UiText::ChallengeIntro() : UiText::ChallengesLocked(), "t-muted challenge-note"),
                    cards}),
        });
}

} // namespace Quenvarrith::ChallengeScreen
