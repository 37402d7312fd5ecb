/*
 * Lists the campaigns as a strip of cards, each with its art, a status and a button that opens it.
 * The texts and styles come from progress as it stands while the card is built, after the game
 * data has been ticked. A campaign that is not yet open keeps its card, with a disabled button and
 * a closed style.
 */
#include "ui/pages/campaign/campaigns_screen.h"

#include "battle/support/lists.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/campaign/campaign_cover.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::CampaignsScreen {
namespace {

int ChapterReached(const Campaign& campaign) {
    // The chapter is that of the next story mission after those already cleared.
    return campaign.ChapterNumber(campaign.NextStory(GameData::Progress().ClearedIn(campaign)));
}

std::string Status(const Campaign& campaign) {
    // The first match wins, so the order ranks the messages: not open, no owned fighter allowed
    // in, finished, then the current chapter. A finished campaign still asks for its team if no
    // owned fighter may enter.
    const PlayerProgress& progress = GameData::Progress();
    if (!progress.CampaignOpen(campaign))
        return UiText::OpensAfter(GameData::MainCampaign(), campaign.OpensAfter);
    const auto mayEnter = [&](const CharacterDefinition* fighter) { return campaign.Allows(fighter); };
    if (campaign.OnlyTeam != Faction::None && !AnyOf(GameData::Owned(), mayEnter))
        return UiText::CampaignNeedsTeam(campaign.OnlyTeam);
    if (progress.ClearedIn(campaign) >= campaign.Count())
        return UiText::CampaignFinished;
    const int chapter = ChapterReached(campaign);
    // Chapter numbers start at 1 and the list at 0, so chapter 3 takes its title from index 2.
    return UiText::CampaignChapter(chapter, campaign.ChapterCount(), campaign.Chapters[chapter - 1].Title);
}

ElementRef Art(const Campaign& campaign) {
    // This line sets BattlesCleared against AllCount, while Status sets ClearedIn against Count.
    // The pairs are not interchangeable.
    const std::string won = UiText::CampaignWon(GameData::Progress().BattlesCleared(campaign), campaign.AllCount());
    return Ui::Picture(campaign.MapArt(ChapterReached(campaign)), "campaign-art",
                       {Ui::El("map-fill challenge-shade"), StandingFigure(CoverOf(campaign), "campaign-figure"),
                        Ui::El("campaign-status", {Ui::Text(Status(campaign), "campaign-status-chapter"),
                                                   Ui::Text(won, "campaign-status-won")})});
}

ElementRef Card(GameApp& app, const Campaign& campaign) {
    const bool open = GameData::Progress().CampaignOpen(campaign);
    // The handler keeps the campaign's id instead of a reference to the campaign.
    const ButtonRef go =
        Ui::Btn(open ? UiText::Go : UiText::LockedTag, open ? "btn btn-primary challenge-go" : "btn challenge-go",
                [&app, id = campaign.Id] { app.OpenCampaign(id); });
    go->SetEnabled(open);
    if (campaign.IsMain())
        go->SetName("tut-campaign-go");

    const ElementRef card =
        Ui::El("challenge-card campaign-card " + Ui::LineageClass(CoverOf(campaign).Lineage),
               {Ui::El("campaign-head", {Ui::Text(Strings::Upper(UiText::CampaignName(campaign)), "challenge-name"),
                                         Ui::Text(UiText::CampaignSubtitle(campaign), "campaign-subtitle")}),
                Art(campaign), Ui::El("challenge-foot", {Ui::El("challenge-foot-row", {go})})});
    card->SetClass("challenge-closed", !open);
    return card;
}

} // namespace

ElementRef Build(GameApp& app) {
    GameData::Tick();
    const ScrollViewRef strip = ChallengeTiersScreen::Strip();
    for (const Campaign* campaign : GameData::AllCampaigns())
        strip->Add(Card(app, *campaign));
    return Ui::El("screen", {Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }),
                                                Ui::Text(UiText::CampaignsTitle, "t-h1"), Ui::Wallet()}),
                             Ui::El("grow challenge-body", {strip})});
}

} // namespace Quenvarrith::CampaignsScreen
