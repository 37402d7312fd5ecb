/*
 * Builds the panel for one campaign mission: its strength against the player's best squad, its
 * prizes, its enemies and the buttons to launch, win automatically or replay the story. The
 * mission's state is read once into constant fields when the object is made, and each part is
 * drawn from those. Parts that do not apply are left out as null elements. Actions go to the app,
 * and the buttons hold the app reference and the mission number instead of the short-lived panel
 * object.
 */
#include "ui/pages/campaign/battle_panel.h"

#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/app/game_app.h"

namespace Quenvarrith::CampaignScreen {
namespace {

ElementRef Reward(std::string_view icon, std::string amount) {
    return Ui::Prize(Ui::Icon(icon, "icon reward-icon"), std::move(amount));
}

/// Lives only while the panel is built, so its buttons capture copies.
class BattlePanel {
public:
    BattlePanel(GameApp& app, int number) : app(app), number(number) {}

    ElementRef Build() const {
        // Cleared is tested first, because a cleared mission may still be open for another
        // attempt. Head chooses its tag in the same order.
        const char* state = cleared ? "battle battle-cleared" : open ? "battle battle-next" : "battle battle-locked";
        return Ui::El(state,
                      {Body(), AutoWinRow(), LimitOffer(), Ui::El("battle-actions", {StoryButton(), LaunchButton()})});
    }

private:
    ElementRef Body() const {
        const bool oneTeam = campaign.OnlyTeam != Faction::None;
        return Ui::List("grow",
                        {
                            Head(),
                            Ui::Text(campaign.Get(number).Title, "t-h2 battle-title"),
                            Ui::PowerVs(campaign.EnemyPower(number), BestSquadPower()),
                            Ui::Text(UiText::EnemyStrength(campaign.EnemyProgress(number)), "t-muted battle-strength"),
                            oneTeam ? Ui::Text(UiText::ShowcaseRule(campaign.OnlyTeam), "battle-rule") : nullptr,
                            Ui::Text(UiText::PossibleRewards, "t-eyebrow battle-heading"),
                            Prizes(),
                            Ui::Text(UiText::GearPaid(campaign.PiecesPaid(number)), "t-muted battle-gear"),
                            featured ? Ui::Text(UiText::Featured(featured->Name, rewards.FeaturedScales),
                                                "mission-featured battle-featured")
                                     : nullptr,
                            Ui::Text(UiText::EnemiesHeading, "t-eyebrow battle-heading"),
                            Enemies(),
                        });
    }

    ElementRef Head() const {
        const std::string tag = cleared ? "CLEARED" : open ? UiText::NodeKind(campaign, number) : UiText::LockedTag;
        const char* winsClasses = winsLeft > 0 ? "battle-wins" : "battle-wins battle-wins-out";
        return Ui::Row("battle-head", {Ui::Text(UiText::MissionNumber(campaign, number), "t-h1 battle-number"),
                                       Ui::Text(tag, "mission-tag battle-tag"), Ui::El("grow"),
                                       open ? Ui::Text(UiText::WinsToday(winsLeft), winsClasses) : nullptr});
    }

    // The strongest squad under this mission's rules: the campaign decides who may take part, and
    // the chapter names a faction and how many of it are needed. The figure can therefore be lower
    // than that of the player's best squad elsewhere.
    int BestSquadPower() const {
        const Chapter& chapter = campaign.ChapterOf(number);
        const auto allowed = [this](const CharacterDefinition& fighter) { return campaign.Allows(&fighter); };
        const auto needed = [&](const CharacterDefinition& fighter) { return fighter.Faction == chapter.NeedsTeam; };
        return GameData::StrongestPower(allowed, needed, chapter.NeedsCount);
    }

    ElementRef Prizes() const {
        const ElementRef grid = Ui::El("reward-grid", {Reward("xp", UiText::XpAmount(PlayerProgress::XpPerBattle)),
                                                       Reward("gold", UiText::Number(rewards.Gold)),
                                                       Reward("training", UiText::Number(rewards.Training))});
        for (const GearKind kind : campaign.PiecesPaid(number)) {
            const std::string amount = UiText::Number(rewards.Pieces[kind.Index()]);
            Ui::TapForGearUsers(grid->Add(Ui::Prize(Ui::GearIcon(kind, "reward-icon", false), amount)), kind);
        }
        // Scroll kinds that pay nothing get no tile.
        for (int kind = 0; kind < Progression::ScrollKinds; ++kind)
            if (const int count = rewards.Scrolls[kind]; count > 0)
                grid->Add(
                    Ui::Prize(Ui::ScrollIcon(static_cast<ScrollKind>(kind), "reward-icon"), UiText::Number(count)));
        if (!cleared)
            grid->Add(Reward("scales", UiText::PerFighter(rewards.Scales)));
        // The bonus for the first win is added until the mission is cleared. If a win paid 5 and
        // the first win 20 more, the tile would show 25 before and 5 afterwards. The scales above
        // vanish in the same way once it is cleared.
        grid->Add(Reward("stones", UiText::Number(Summons::StonesPerWin + (cleared ? 0 : Summons::StonesFirstWin))));
        if (featured)
            grid->Add(
                Ui::Prize(Ui::ScalesFace(*featured, "reward-face"), "+" + UiText::Number(rewards.FeaturedScales)));
        return grid;
    }

    ElementRef Enemies() const {
        const std::vector<std::string>& ids = campaign.Get(number).Enemies;
        const std::vector<CharacterDefinition> named = campaign.Enemies(number);
        const FighterProgress strength = campaign.EnemyProgress(number);
        const ElementRef faces = Ui::El("battle-enemies");
        // The two lists run in parallel: the id finds the fighter in the roster, and the entry at
        // the same index gives the name to show. Every enemy id must be in the roster, since the
        // result of Find is dereferenced unchecked.
        for (std::size_t i = 0; i < ids.size(); ++i)
            faces->Add(Ui::EnemyFace(*GameData::Roster().Find(ids[i]), named[i].Name, strength));
        return faces;
    }

    ElementRef AutoWinRow() const {
        if (!cleared)
            return nullptr;
        const auto win = [this](int times) {
            return [&app = app, number = number, times] { app.AutoWinMission(number, times); };
        };
        // The second button wins as many times as the player can afford. With 3 affordable it says
        // and does 3. With 1 or 0 it shows the standard AutoWinTimes as its caption and is
        // disabled, while the first button follows launchable alone.
        const int times = progress.AutoWinsAffordable(campaign, number);
        const bool several = times >= 2;
        const std::string caption = UiText::AutoWinTimes(several ? times : PlayerProgress::AutoWinTimes);
        return Ui::El(
            "battle-auto-row",
            {Ui::EnabledIf(launchable, Ui::Btn(UiText::AutoWin, "btn battle-auto-win battle-auto-once", win(1))),
             Ui::EnabledIf(open && several, Ui::Btn(caption, "btn battle-auto-win", win(times)))});
    }

    // An open mission that cannot be launched lacks either wins for today or energy. Wins are
    // looked at first, because more energy would not help once they are used up.
    ElementRef LimitOffer() const {
        if (!open || launchable)
            return nullptr;
        const GameData::CoreTarget moreWins{.Use = CoreUse::Mission, .Campaign = campaign.Id, .Mission = number};
        const GameData::CoreTarget moreEnergy{.Use = CoreUse::Energy};
        return CoreOffer::Button(
            winsLeft < 1 ? moreWins : moreEnergy, [&app = app] { app.Redraw(); }, "battle-core");
    }

    // Only a cleared mission that has a story before it can replay that story.
    ElementRef StoryButton() const {
        if (!cleared || campaign.Get(number).Before.empty())
            return nullptr;
        return Ui::Btn("STORY", "btn btn-ghost btn-small battle-story",
                       [&app = app, number = number] { app.ReplayStory(number); });
    }

    ElementRef LaunchButton() const {
        // The reason takes the place of the launch caption, in the order locked, no wins left, no
        // energy. With 0 wins and too little energy it says done for today, which matches the
        // offer that LimitOffer makes.
        if (!launchable) {
            const char* why = !open ? UiText::LockedTag : winsLeft < 1 ? UiText::DoneToday : UiText::NoEnergy;
            return Ui::EnabledIf(false, Ui::Btn("btn battle-launch", [] {}, {Ui::Text(why, "launch-text")}));
        }
        const ElementRef cost =
            Ui::Row("launch-cost", {Ui::Icon("energy", "icon launch-icon"),
                                    Ui::Text(UiText::Number(PlayerProgress::EnergyPerBattle), "launch-amount")});
        const ElementRef button =
            Ui::Btn("btn btn-primary battle-launch", [&app = app, number = number] { app.OpenMission(number); },
                    {Ui::Text(UiText::Launch, "launch-text"), cost});
        // Only the launch button of a mission not yet cleared carries this name.
        return cleared ? button : Ui::Named(button, "tut-launch");
    }

    // The fields are initialised in the order they are declared, and later ones use earlier ones:
    // the rewards need the campaign and the number, and launchable needs open, winsLeft and the
    // progress. Moving a field above one that it reads would use a value not yet set.
    GameApp& app;
    const int number;
    const Campaign& campaign = GameData::Campaign();
    const PlayerProgress& progress = GameData::Progress();
    const Rewards rewards = campaign.RewardsFor(number, true);
    const CharacterDefinition* featured = campaign.Featured(number);
    const bool cleared = progress.IsCleared(campaign, number);
    const bool open = progress.CanAttempt(campaign, number);
    const int winsLeft = progress.WinsLeftToday(campaign, number);
    const bool launchable = open && winsLeft > 0 && progress.Energy >= PlayerProgress::EnergyPerBattle;
};

} // namespace

ElementRef Battle(GameApp& app, int number) {
    return BattlePanel(app, number).Build();
}

} // namespace Quenvarrith::CampaignScreen
