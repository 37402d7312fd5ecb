/*
 * Builds the tiles for a login day, the energy gift and a daily objective from the player's
 * progress at the time of the call. The gift and the objective each work out a Standing and pass
 * it to Task, which lays out the tile and enables its button from it. A login day has its own
 * layout and gets a button only when it is the day to claim. Buttons and classes stay as built, so
 * the caller has to build a tile again after a claim.
 */
#include "ui/pages/daily/daily_tiles.h"

#include "battle/modes/dailies.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>

namespace Quenvarrith::DailyScreen {
namespace {

constexpr int DaysInRow = 7;

// Only Ready enables the button. UnderWay keeps the CLAIM label on a disabled button, while
// Claimed changes the label as well.
enum class Standing { UnderWay, Ready, Claimed };

/// The cores and the experience, which every day pays, stand on a line of their own.
ElementRef MainPrize(const DailyReward& reward) {
    DailyReward shown = GameData::Progress().WithGear(reward);
    // Zeroed in the copy alone: Extras prints both from the untouched reward, so leaving them here
    // would show them twice.
    shown.EmberCores = shown.Xp = 0;
    // Summon stones win over whatever RewardIcon would pick, and RewardIcon sees the full reward,
    // not the reduced copy.
    const std::string icon = reward.SummonStones > 0 ? "stones" : UiText::RewardIcon(reward);
    return Ui::Row("login-prize", {Ui::GearBundleIcon(shown, icon, "icon login-icon"),
                                   Ui::Text(UiText::Reward(shown), "login-reward")});
}

ElementRef Extras(const DailyReward& reward) {
    return Ui::Row("login-extras",
                   {
                       Ui::Row("login-cores", {Ui::Icon("cores", "icon login-cores-icon"),
                                               Ui::Text("+" + UiText::Number(reward.EmberCores), "login-cores-text")}),
                       Ui::Text("+" + UiText::XpAmount(reward.Xp), "login-xp"),
                   });
}

ElementRef Task(Standing standing, ElementRef icon, std::string title, ElementRef detail, const DailyReward& pays,
                Ui::Action claim) {
    const bool claimed = standing == Standing::Claimed;
    const ButtonRef button = Ui::Btn(claimed ? "CLAIMED" : "CLAIM",
                                     claimed ? "btn btn-small" : "btn btn-primary btn-small", std::move(claim));
    const ElementRef tile =
        Ui::El("daily", {
                            icon,
                            Ui::El("grow daily-body", {Ui::Text(std::move(title), "t-h2"), detail,
                                                       Ui::Text(UiText::Reward(pays), "mission-featured")}),
                            Ui::EnabledIf(standing == Standing::Ready, button),
                        });
    tile->SetClass("daily-ready", standing == Standing::Ready);
    tile->SetClass("daily-claimed", claimed);
    return tile;
}

} // namespace

ElementRef DayTile(int day, GameTime now, Ui::Action claim) {
    const PlayerProgress& progress = GameData::Progress();
    const int days = PlayerProgress::DaysInMonth(now);
    const int next = progress.LoginCalendarDay(now);
    const DailyReward reward = Dailies::LoginReward(day, days);
    const ElementRef tile =
        Ui::El("login-day", {Ui::Text(UiText::LoginDay(day), "t-eyebrow"), MainPrize(reward), Extras(reward)});
    tile->SetClass("login-big", Dailies::IsBigLoginDay(day, days));
    // Marks a last day that does not complete a row of seven: day 30 of 30 leaves 30 % 7 = 2 and
    // is marked, day 28 of 28 leaves 0 and is not.
    tile->SetClass("login-grand", day == days && day % DaysInRow != 0);
    // A later day, or the next one while it cannot be claimed yet, gets neither button nor tag,
    // and its `claim` is dropped.
    if (day == next && progress.CanClaimLogin(now)) {
        tile->AddClass("login-today");
        tile->Add(Ui::Named(Ui::Btn(UiText::Claim, "btn btn-primary btn-small", std::move(claim)), "tut-login-claim"));
    } else if (day < next) {
        tile->AddClass("login-done");
        tile->Add(Ui::Text("CLAIMED", "mission-tag login-claimed"));
    }
    return tile;
}

ElementRef GiftTile(GameTime now, Ui::Action claim, Ui::Action giftDue) {
    const bool ready = GameData::Progress().CanClaimEnergyGift(now);
    const LabelRef note = Ui::Text(ready ? UiText::EnergyGiftNote() : "", "t-muted");
    if (!ready)
        Ui::Ticking(note, [note, giftDue] {
            // The label's text function also watches for the next gift. It hands giftDue to
            // Schedule instead of calling it, as it still has a text to return.
            if (GameData::Progress().CanClaimEnergyGift(GameClock::Now()))
                note->Schedule(giftDue);
            return UiText::EnergyGiftNext(PlayerProgress::UntilRefresh(GameClock::Now()));
        });
    // The gift has no partial progress, so UnderWay is not used here: not ready counts as Claimed.
    return Task(ready ? Standing::Ready : Standing::Claimed, Ui::Icon("energy", "icon daily-icon"), UiText::EnergyGift,
                note, {.Energy = Dailies::EnergyGift}, std::move(claim));
}

ElementRef ObjectiveTile(const DailyObjective& objective, Ui::Action claim) {
    const PlayerProgress& progress = GameData::Progress();
    const int done = progress.DailyProgress(objective.Id);
    const int target = progress.DailyTarget(objective);
    const std::vector<std::string>& claimed = progress.DailyClaimed;
    // Claimed is tested first, so an id listed in DailyClaimed is not shown as Ready, whatever
    // CanClaimDaily answers.
    const Standing standing = std::count(claimed.begin(), claimed.end(), objective.Id) > 0 ? Standing::Claimed
                              : progress.CanClaimDaily(objective.Id)                       ? Standing::Ready
                                                                                           : Standing::UnderWay;
    // The casts keep the fraction: 2 of 5 fills 0.4 of the bar, where whole-number division would
    // give 0.
    const ElementRef bar =
        Ui::Row("daily-progress",
                {
                    Ui::El("bar daily-bar",
                           {Ui::Fill(static_cast<float>(done) / static_cast<float>(target), "bar-fill bar-gold")}),
                    Ui::Text(UiText::Number(done) + " / " + UiText::Number(target), "t-muted daily-count"),
                });
    const ElementRef icon =
        Ui::GearBundleIcon(progress.WithGear(objective.Reward), UiText::ObjectiveIcon(objective), "icon daily-icon");
    return Task(standing, icon, UiText::Objective(objective, target), bar, progress.DailyPays(objective),
                std::move(claim));
}

} // namespace Quenvarrith::DailyScreen
