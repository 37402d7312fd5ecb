/*
 * Builds a challenge card that swaps its front, rewards and info faces in place. A Card object,
 * owned by the card's element, remembers the face in view and the tries left. Buttons that flip
 * the card go through Show, which stores the new face and calls Refresh; that ticks the game data,
 * reads the tries and rebuilds the whole content. The faces rely on the tries read there, so they
 * should be built only through Refresh.
 */
#include "ui/pages/challenges/challenge_card.h"

#include "battle/content/challenges.h"
#include "engine/core/strings.h"
#include "ui/kit/battle_result.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/challenge_info.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>

namespace Quenvarrith::ChallengeScreen {
namespace {

ElementRef Foot(ElementList buttons) {
    return Ui::El("challenge-foot", {Ui::El("challenge-foot-row", buttons)});
}

ElementRef TierRewards(const DailyChallenge& challenge) {
    const ScrollViewRef list = Ui::List(
        "grow challenge-info-list", {Ui::Text(UiText::ChallengeRewardsHeading, "t-eyebrow challenge-info-heading")});
    // Tiers count from 1, so the last one is TierCount itself.
    for (int tier = 1; tier <= challenge.TierCount(); ++tier)
        list->Add(
            Ui::El("challenge-tier-reward",
                   {Ui::Text(UiText::ChallengeTierLine(tier, challenge.Tier(tier).Level), "challenge-tier-reward-name"),
                    Ui::Text(UiText::Reward(PlayerProgress::ChallengeReward(challenge, tier)),
                             "mission-featured challenge-tier-reward-pay")}));
    return list;
}

TimeSpan UntilOpen(const DailyChallenge& challenge) {
    const GameTime now = GameClock::Now();
    const int days = Challenges::DaysUntilOpen(challenge, PlayerProgress::Day(now));
    // The time until the reset already covers the first day. Three days away with 5 hours left
    // today gives 5 + 48 = 53 hours. The clamp keeps a count of 0 from taking a day off.
    return PlayerProgress::UntilReset(now) + TimeSpan::FromDays(std::max(0, days - 1));
}

// Holds the app and the challenge by reference, so both must outlive the card. Whether it is open
// today is fixed at construction; a change of day needs a new card.
class Card {
public:
    Card(ElementRef card, GameApp& app, const DailyChallenge& challenge, bool openToday, CardView view)
        : card(card), app(app), challenge(challenge), openToday(openToday), view(view) {}

    void Refresh() {
        GameData::Tick();
        // Read after the tick and before any face is built, because the art, the status and the
        // foot all choose by this number.
        left = GameData::Progress().ChallengeTriesLeft(challenge.Id);
        card->SetClass("challenge-ready", openToday && left > 0);
        // Refill drops the previous face, and the chosen one is then added below the new head.
        card->Refill({Head()});
        switch (view) {
        case CardView::Front: Front(); break;
        case CardView::Rewards: card->Add({TierRewards(challenge), FlipFoot(UiText::Back, CardView::Front)}); break;
        case CardView::Info: card->Add({InfoFace(), FlipFoot(UiText::ChallengeRewardsButton, CardView::Rewards)});
        }
    }

private:
    void Show(CardView shown) {
        view = shown;
        Refresh();
    }

    ElementRef Head() {
        const bool onInfo = view == CardView::Info;
        return Ui::Row("challenge-head",
                       {Ui::El("grow", {Ui::Text(Strings::Upper(challenge.Name), "challenge-name"),
                                        Ui::Text(UiText::ChallengeEarns(challenge), "campaign-subtitle")}),
                        Ui::Btn(onInfo ? "x" : "i", onInfo ? "challenge-info challenge-info-on" : "challenge-info",
                                [this, onInfo] { Show(onInfo ? CardView::Front : CardView::Info); })});
    }

    void Front() {
        const ButtonRef art = Ui::Btn("challenge-art", [this] {
            // Only a closed day stops the press: with no tries left the tiers can still be opened
            // from the art.
            if (openToday)
                app.ShowChallengeTiers(challenge);
        });
        // Without a picture the style is left alone, and the shade, icon and status are still
        // added.
        if (TexturePtr picture = Texture::Load(UiText::ChallengeArt(challenge)))
            art->Style().Picture(std::move(picture));
        art->Add({Ui::El("map-fill challenge-shade"),
                  Ui::Icon(UiText::ChallengeIcon(challenge), "icon challenge-picture"),
                  openToday && left <= 0 ? Ui::Text(UiText::DailyLimitReached, "challenge-limit") : nullptr, Status()});
        card->Add({art, FrontFoot()});
    }

    ElementRef Status() const {
        if (openToday)
            return Ui::Row("challenge-art-status",
                           {Ui::Text(UiText::TriesLeft(left),
                                     left > 0 ? "challenge-tries" : "challenge-tries challenge-tries-out"),
                            Ui::Ticking(Ui::Text("", "challenge-reset"), [] {
                                // Worked out from the clock at each call, so the countdown moves
                                // on without a Refresh.
                                return UiText::ResetsIn(PlayerProgress::UntilReset(GameClock::Now()));
                            })});
        return Ui::Row("challenge-art-status", {Ui::Text(UiText::ChallengeOpenDays(Challenges::OpenWeekdays(challenge)),
                                                         "challenge-tries challenge-closed-days"),
                                                Ui::Ticking(Ui::Text("", "challenge-reset"), [&challenge = challenge] {
                                                    // The capture binds to the challenge itself, so the
                                                    // countdown does not reach through this card.
                                                    return UiText::OpensIn(UntilOpen(challenge));
                                                })});
    }

    ElementRef FrontFoot() {
        // A closed card offers only its rewards. An open one pairs them with the play button while
        // tries remain, and with a core offer after that.
        if (!openToday)
            return Foot({RewardsButton("btn btn-blue challenge-go")});
        if (left > 0)
            return Foot({RewardsButton("btn btn-blue challenge-go challenge-go-pair"),
                         Ui::Btn(UiText::ChallengePlay, "btn btn-primary challenge-go challenge-go-pair challenge-play",
                                 [this] { app.ShowChallengeTiers(challenge); })});
        const ButtonRef cores = CoreOffer::Button({.Use = CoreUse::Challenge, .Id = challenge.Id}, Spent(),
                                                  "challenge-go challenge-go-pair core-button-big");
        // With no offer to show, the rewards button stands alone and goes without the class for
        // paired buttons.
        if (!cores)
            return Foot({RewardsButton("btn btn-blue challenge-go")});
        return Foot({RewardsButton("btn btn-blue challenge-go challenge-go-pair"), cores});
    }

    /// The page may have been drawn anew under the confirmation, without this card: then the page shown now is.
    std::function<void()> Spent() {
        // This object belongs to the element, so self has to be tested before Refresh may be
        // called. The app is captured on its own, which lets the other branch work without
        // touching this card.
        return [this, self = card, &app = app] {
            if (self)
                Refresh();
            else
                app.Redraw();
        };
    }

    ButtonRef RewardsButton(std::string_view classes) {
        return Ui::Btn(UiText::ChallengeRewardsButton, classes, [this] { Show(CardView::Rewards); });
    }

    ElementRef FlipFoot(const char* caption, CardView to) {
        return Foot({Ui::Btn(caption, "btn btn-blue challenge-go", [this, to] { Show(to); })});
    }

    ElementRef InfoFace() const {
        const int reach =
            std::min(std::max(GameData::Progress().ChallengeCleared(challenge.Id), 0), challenge.TierCount() - 1) + 1;
        const ChallengeTier& shown = challenge.Tier(reach);
        return Info(challenge.Intro, shown.Enemies, shown.Level,
                    BattleResult::Bundle(PlayerProgress::ChallengeReward(challenge, reach), "").Prizes);
    }

    ElementRef card;
    GameApp& app;
    const DailyChallenge& challenge;
    const bool openToday;
    CardView view;
    // The count as of the last Refresh, not a live one.
    int left = 0;
};

} // namespace

ElementRef ChallengeCard(GameApp& app, const DailyChallenge& challenge, bool openToday, CardView view) {
    const ElementRef card = Ui::El(openToday ? "challenge-card" : "challenge-card challenge-closed");
    // The constructor only stores its arguments, so this first Refresh is what fills the card.
    card->Own<Card>(card, app, challenge, openToday, view).Refresh();
    return card;
}

} // namespace Quenvarrith::ChallengeScreen
