/*
 * Builds the page for one challenge, with a card for each of its tiers. Build reads the tries left
 * and the best cleared tier once, TierOf packs them with the card's callbacks into a TierCard, and
 * Focus picks the tier at which the strip opens. The callbacks keep references to the app and the
 * challenge, so both must outlive the screen.
 */
#include "ui/pages/challenges/challenge_tiers_screen.h"

#include "battle/content/challenges.h"
#include "engine/core/strings.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/kit/battle_result.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/challenge_info.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>

namespace Quenvarrith::ChallengeTiersScreen {
namespace {

std::vector<ElementRef> Prizes(const DailyChallenge& challenge, int tier) {
    return BattleResult::Bundle(PlayerProgress::ChallengeReward(challenge, tier), "").Prizes;
}

// No value means that the tier can be played. The lock on all challenges is tested first, so its
// tag wins over the hint about tiers. An unreachable tier 3 asks for a win at tier 2.
std::optional<std::string> Shut(const DailyChallenge& challenge, int tier) {
    const PlayerProgress& progress = GameData::Progress();
    if (!progress.ChallengesOpen())
        return std::string(UiText::LockedTag);
    if (progress.CanReachTier(&challenge, tier))
        return std::nullopt;
    return UiText::WinTierFirst(tier - 1);
}

TierCard TierOf(GameApp& app, const DailyChallenge& challenge, int tier, int best, bool triesLeft,
                const std::function<ButtonRef()>& reset) {
    const ChallengeTier& stage = challenge.Tier(tier);
    // The flags are settled now, while prizes, enemies and power wait in functions until the card
    // draws itself. With a best of 2, tiers 1 and 2 count as won and tier 3 does not.
    return {
        .Tier = tier,
        .Level = stage.Level,
        .Won = best >= tier,
        .TriesLeft = triesLeft,
        .Shut = Shut(challenge, tier),
        .Prizes = [&challenge, tier] { return Prizes(challenge, tier); },
        .Opponents =
            [enemies = stage.Enemies, level = stage.Level](const std::vector<ElementRef>& prizes) {
                return ChallengeScreen::Info({}, enemies, level, prizes);
            },
        .Power =
            [&challenge, tier] {
                return Ui::PowerVs(GameData::Challenges().EnemyPower(challenge, tier), GameData::StrongestPower());
            },
        .AutoWin = [&app, &challenge, tier] { app.AutoWinChallenge(challenge, tier); },
        .Fight = [&app, &challenge, tier] { app.ShowChallengeTeamSelect(challenge, tier); },
        .Reset = reset,
    };
}

// An asked tier counts only if it is above 0 and can be reached. Otherwise, as with 0 for no wish,
// the best cleared tier decides.
int FocusTier(const DailyChallenge& challenge, int asked, int best) {
    if (asked > 0 && GameData::Progress().CanReachTier(&challenge, asked))
        return asked;
    return challenge.TierAfter(best);
}

} // namespace

ElementRef Build(GameApp& app, const DailyChallenge& challenge, int focusTier) {
    // Has to precede the reads of progress below, or the page would show the figures from before
    // the tick.
    GameData::Tick();
    const PlayerProgress& progress = GameData::Progress();
    const int tries = progress.ChallengeTriesLeft(challenge.Id);
    const int best = progress.ChallengeCleared(challenge.Id);
    // The cards hold the number of tries as it was when the page was built, so a used offer asks
    // the app for a redraw.
    const auto reset = [&app, id = challenge.Id] {
        return CoreOffer::Button(
            {.Use = CoreUse::Challenge, .Id = id}, [&app] { app.Redraw(); },
            "challenge-go core-button-big core-button-full");
    };

    const ScrollViewRef strip = Strip();
    // Tier 1 becomes child 0, tier 2 child 1 and so on, which is the order that Focus counts on.
    for (int tier = 1; tier <= challenge.TierCount(); ++tier)
        strip->Add(Card(TierOf(app, challenge, tier, best, tries > 0, reset)));
    Focus(strip, FocusTier(challenge, focusTier, best));

    return Ui::El("screen", {
                                Ui::El("top-bar",
                                       {
                                           Ui::Back([&app] { app.Back(); }),
                                           Ui::Text(Strings::Upper(challenge.Name), "t-h1"),
                                           Ui::Text(UiText::TriesLeft(tries), tries > 0 ? "challenge-tries tier-tries"
                                                                                        : "challenge-tries tier-tries "
                                                                                          "challenge-tries-out"),
                                           Ui::ResetCountdown([&app] { app.Redraw(); }),
                                           Ui::Wallet(),
                                       }),
                                Ui::El("grow challenge-body", {strip}),
                            });
}

} // namespace Quenvarrith::ChallengeTiersScreen
