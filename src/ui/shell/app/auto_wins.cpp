// Battles that the player has won before, settled without fighting, and the card that lists what they paid.
#include "ui/shell/app/game_app.h"

#include "engine/core/utf8.h"
#include "ui/kit/battle_result.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith {
namespace {

constexpr int LongestShortTitle = 12; // Characters, not bytes: "×" is two.
constexpr int FirstPrizeMs = 150;
constexpr int NextPrizeMs = 70;

Lineup LastSquad(std::string_view teamKey) {
    return LastSquads::LoadTeam(teamKey, GameData::Owned());
}

} // namespace

FighterIds GameApp::SavedSquad(std::string_view teamKey) {
    return IdsOf(LastSquad(teamKey));
}

// Callers show the page that follows first: the card is added on top, and its button merely
// removes the card again. An empty title or note is replaced by the general auto-win text.
void GameApp::ShowAutoWin(const BattleResult& result, std::string title) {
    Sound::Play("victory");
    if (title.empty())
        title = UiText::AutoWinTitle;
    const LabelRef heading = Ui::Text(title, "result-title result-win");
    // A title of 12 characters keeps the normal style and one of 13 gets the long one. A count of
    // bytes would lengthen titles that hold "×".
    heading->SetClass("result-title-long", Utf8::Count(title) > LongestShortTitle);
    const std::string note = result.Note.empty() ? UiText::AutoWinNote : result.Note;

    const ElementRef prizes = Ui::El("reward-grid result-prizes");
    const ElementRef overlay = root->Add(Ui::El("result"));
    overlay->Add(
        Ui::El("result-card", {
                                  heading,
                                  prizes,
                                  Ui::Text(note, "t-body result-detail"),
                                  Ui::Btn(UiText::Continue, "btn btn-primary", [overlay] { overlay->Remove(); }),
                              }));
    Ui::Enter(overlay, "fade", 0);
    for (const ElementRef& prize : result.Prizes) {
        // The delay is taken before the prize is added, so the child count is the number of prizes
        // already in the grid: 150 ms for the first, then 220, 290 and so on.
        Ui::Enter(prize, "pop", FirstPrizeMs + NextPrizeMs * prizes->ChildCount());
        prizes->Add(prize);
    }
}

void GameApp::AutoWinMission(int mission, int times) {
    const Campaign& campaign = GameData::Campaign();
    // A new day would otherwise begin between the two counts, and the wins come out negative.
    GameData::Tick();
    const int winsLeftBefore = GameData::Progress().WinsLeftToday(campaign, mission);
    const Lineup squad = GameData::AutoWinSquad(campaign, mission, GameData::Owned(), LastSquad(LastSquads::Campaign));
    const std::optional<Rewards> rewards = GameData::AutoWinMission(mission, times, IdsOf(squad));
    // The wins are measured, not taken from `times`. With 5 left before and 2 after, 3 were
    // settled, and both the experience on the card and the title count 3.
    const int wins = winsLeftBefore - GameData::Progress().WinsLeftToday(campaign, mission);

    // Shown whether or not the wins were granted; a refusal leaves the player on the campaign page
    // without a card.
    ShowCampaignAt(mission);
    if (rewards)
        ShowAutoWin(
            BattleResult::Campaign(*rewards, true, campaign.Featured(mission), PlayerProgress::XpPerBattle * wins),
            wins < 2 ? "" : UiText::AutoWinTimesTitle(wins));
}

void GameApp::AutoWinChallenge(const DailyChallenge& challenge, int tier) {
    // Remembered before the attempt, so the choice stands even when the auto-win is refused.
    lastChallenge = challenge.Id;
    lastTier = tier;
    const std::optional<DailyReward> reward =
        GameData::AutoWinChallenge(challenge, tier, SavedSquad(LastSquads::Challenge));
    ShowChallengeTiers(challenge);
    if (reward)
        ShowAutoWin(BattleResult::Bundle(*reward, ""));
}

void GameApp::AutoWinEvent(int tier) {
    const GameEvent* event = ShownEventWith(tier);
    // Without a shown event that has this tier there is nothing to settle, and the event page is
    // shown instead.
    if (!event)
        return ShowEvent();
    lastEventTier = tier;
    const Lineup squad = GameData::AutoWinSquad(*event, tier, GameData::Owned(), LastSquad(LastSquads::Event));
    const std::optional<EventResult> paid = GameData::AutoWinEvent(event->Id, tier, IdsOf(squad));
    ShowEvent();
    if (paid)
        ShowAutoWin(BattleResult::Event(*paid, GameData::Roster().Find(event->Featured), "", true));
}

void GameApp::AutoWinRaid(int raid) {
    const int marks = GameData::AutoWinRaid(raid);
    ShowRaids();
    // A negative number means that nothing was settled. Zero marks still bring up the card.
    if (marks >= 0)
        ShowAutoWin(BattleResult().Add("marks", marks, UiText::PrizeMarks));
}

void GameApp::ClaimEventMilestones(const std::string& eventId) {
    // Looked up before the claim, so the card names the fighter featured in the run as it stood
    // then.
    const CharacterDefinition* featured = GameData::Roster().Find(GameData::EventRun(eventId).Featured());
    const std::optional<EventResult> paid = GameData::ClaimEventMilestones(eventId);
    ShowEvent(eventId);
    if (paid)
        ShowAutoWin(BattleResult::Event(*paid, featured, UiText::MilestonesClaimedNote, false),
                    UiText::MilestonesClaimed(paid->Milestones));
}

} // namespace Quenvarrith
