// The panels that tell where scrolls, gear pieces and scales come from.
#include "battle/growth/costs.h"
#include "battle/modes/dailies.h"
#include "battle/support/lists.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/pages/fighter/source_list.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::FighterPanels {
namespace {

// The item type is checked first, so the matcher sees only offers of that type and can read the
// fields that belong to it.
bool InStock(ShopItem item, const std::function<bool(const ShopOffer&)>& matches) {
    return AnyOf(GameData::Progress().ShopStock,
                 [&](const ShopOffer& offer) { return offer.Item == item && matches(offer); });
}

// The scroll kind's number serves as the index both into the player's scroll counts and into a
// login day's scrolls, so those arrays must follow the order of the enum.
ElementRef ScrollsPanel(FighterPage& page, ScrollKind kind) {
    const PlayerProgress& progress = GameData::Progress();
    const auto index = static_cast<std::size_t>(kind);
    // An offer the player has already bought does not count as stock here.
    const bool inStock =
        InStock(ShopItem::Scrolls, [&](const ShopOffer& offer) { return offer.Scroll == kind && !offer.Bought; });
    const ElementRef use = Ui::Text(UiText::ScrollsUse(kind, progress.AbilityScrolls[index]), "grow t-muted");

    SourceList sources(page.App(), Ui::Row("hero-panel-note", {Ui::ScrollIcon(kind, "ability-cost-icon"), use}));
    // The action holds the page by reference, as the other handlers in these panels do, so the
    // page must outlive the panel it opens.
    sources.Add({"scrolls", UiText::ScrollsCampaignSource(kind), [&page] { page.App().ShowCampaign(); }});
    sources.AddChallenge("scrolls", UiText::ScrollsLibrarySource(kind, progress.ChallengesOpen()), false);
    sources.AddShop(UiText::ScrollsShopSource(inStock), inStock);
    sources.AddBlitzShop(UiText::ScrollsBlitzSource, false);
    // The calendar row appears only if some login day pays at least one scroll of this kind. A day
    // may have no scrolls at all, so that is tested before the count is read.
    if (AnyOf(Dailies::Login, [&](const DailyReward& day) { return day.Scrolls && day.Scrolls->at(index) > 0; }))
        sources.AddLoginCalendar(UiText::ScrollsLoginSource);
    return page.Modal(UiText::ScrollsTitle(kind), "", sources.Body());
}

// The button is enabled only for an available offer. If the level is what's lacking, its label
// gives the level needed; for other blocks it still reads as equip, but is disabled.
ElementRef EquipButton(FighterPage& page, GearPiece piece, const UpgradeOffer& offer) {
    const bool needsLevel = offer.Block == UpgradeBlock::NeedsLevel;
    const ElementRef button = Ui::Btn(needsLevel ? UiText::NeedsLevelButton(offer.RequiredLevel) : UiText::Equip,
                                      "btn btn-primary", [&page, piece] {
                                          // The panel closes before the piece is equipped, so
                                          // whatever Equip shows is not started with this panel
                                          // still open.
                                          page.Close();
                                          page.Equip(piece);
                                      });
    if (offer.Available())
        button->SetName("tut-equip");
    return Ui::EnabledIf(offer.Available(), button);
}

// An equipped piece shows a tag in place of both the owned count and the button. Otherwise the
// count is set against the offer's cost. The use text names the tier after the worn one, so at
// worn tier 2 it speaks of tier 3.
ElementRef PieceHead(FighterPage& page, GearKind kind) {
    PlayerProgress& progress = GameData::Progress();
    const UpgradeOffer offer = progress.PieceOffer(page.Fighter(), kind.Piece);
    const bool equipped = offer.Block == UpgradeBlock::Equipped;
    const std::string owned =
        equipped ? UiText::EquippedTag : UiText::PieceOwned(progress.Pieces[kind.Index()], offer.Cost);
    const std::string use = UiText::PieceUse(kind, page.Record().WornTier() + 1);
    return Ui::Row("hero-piece-head",
                   {
                       Ui::GearIcon(kind, "hero-piece-icon", true),
                       Ui::El("grow hero-piece-text", {Ui::Text(owned, "t-h2"), Ui::Text(use, "t-muted")}),
                       equipped ? Ui::Text(UiText::EquippedTag, "hero-equipped") : EquipButton(page, kind.Piece, offer),
                   });
}

// Missions are numbered from 1 and the last one is AllCount itself, hence the inclusive loop. Each
// mission that pays this kind of piece is collected, playable or not; AddBattles sorts and
// shortens the list.
void AddGearBattles(SourceList& sources, GearKind kind) {
    const Campaign& campaign = GameData::MainCampaign();
    std::vector<int> missions;
    for (int mission = 1; mission <= campaign.AllCount(); ++mission)
        if (Contains(campaign.PiecesPaid(mission), kind))
            missions.push_back(mission);
    sources.AddBattles(campaign, missions, [&](int mission) {
        const int paid = campaign.RewardsFor(mission, true).Pieces[kind.Index()];
        return UiText::GearBattleSource(campaign.DisplayLabel(mission), paid);
    });
}

// The worn tier helps decide which kind of gear the slot stands for, so the same slot can lead to
// other sources once the fighter has gone up a tier. The day is read once and used for both the
// role of the day and the challenge, so the two can't disagree around a change of day.
ElementRef PiecePanel(FighterPage& page, GearPiece piece) {
    const GearKind kind = Progression::KindFor(page.Fighter(), page.Record().WornTier(), piece);
    const std::string today = PlayerProgress::Day(GameClock::Now());
    const bool roleOfDay = Progression::RoleOfDay(today) == kind.Role;
    const bool inStock = InStock(ShopItem::Pieces, [&](const ShopOffer& offer) { return offer.Piece == kind.Index(); });

    SourceList sources(page.App(), PieceHead(page, kind));
    AddGearBattles(sources, kind);
    // There may be no challenge for this role, and then the row is left out. With 0 days to go the
    // row stands out; with 2 it is listed without the highlight.
    if (const DailyChallenge* challenge = GameData::Challenges().GearFor(kind.Role)) {
        const int daysAway = Challenges::DaysUntilOpen(*challenge, today);
        sources.AddChallenge(UiText::ChallengeIcon(*challenge),
                             UiText::GearChallengeSource(*challenge, kind.Grade, daysAway), daysAway == 0);
    }
    sources.AddBlitzShop(UiText::BlitzShopSource(kind.Role, roleOfDay), roleOfDay);
    sources.AddShop(UiText::ShopGearSource(inStock), inStock);
    sources.AddLoginCalendar(UiText::LoginSource(kind));
    return page.Modal(Strings::Upper(UiText::Name(kind)), "", sources.Body());
}

// Wraps a purchase function so that medals and marks share one path through Purchase. The inner
// lambda refers to the copy of buy held by the outer one, so it must not be kept after the outer
// action is gone.
Ui::Action ScalesBuyer(FighterPage& page, bool (*buy)(const CharacterDefinition&)) {
    return [&page, buy] { page.Purchase("buy", [&] { return buy(page.Fighter()); }); };
}

// These are the sources that Scales adds only for an unlocked fighter.
void AddOwnedScalesSources(SourceList& sources, FighterPage& page) {
    const CharacterDefinition& fighter = page.Fighter();
    const int medals = GameData::Progress().ArenaMedals;
    const bool inStock =
        InStock(ShopItem::Scales, [&](const ShopOffer& offer) { return offer.FighterId == fighter.Id; });
    sources.Add({"scales", UiText::SquadScalesSource, [&page] { page.App().ShowCampaign(); }});
    // Having exactly the price is enough. The medals are read when the panel is built, so the
    // button's state is only as fresh as the panel.
    sources.AddSeller("medals", UiText::MedalSource(medals), medals >= Arena::ScalePackCost,
                      ScalesBuyer(page, GameData::BuyScales));
    sources.AddShop(UiText::ShopScalesSource(fighter.Name, inStock), inStock);
    sources.Add({"stones", UiText::SummonSource(), [&page] { page.App().ShowSummon(); }});
}

} // namespace

// Returns a builder and not a finished panel: the kind is fixed now, and the page is supplied when
// the builder runs. Each run reads the progress afresh.
FighterPage::PanelBuilder Scrolls(ScrollKind kind) {
    return [kind](FighterPage& page) { return ScrollsPanel(page, kind); };
}

FighterPage::PanelBuilder Piece(GearPiece piece) {
    return [piece](FighterPage& page) { return PiecePanel(page, piece); };
}

// Works for locked fighters too, who get the battle sources and, for one race, the marks. The
// limit on listed battles applies to each campaign separately, so two long campaigns can give ten
// rows and two notes.
ElementRef Scales(FighterPage& page) {
    const CharacterDefinition& fighter = page.Fighter();
    SourceList sources(page.App(), Ui::Text(UiText::ScalesUse(fighter, page.Record()), "t-muted hero-panel-note"));
    for (const Campaign* campaign : GameData::AllCampaigns())
        sources.AddBattles(*campaign, campaign->MissionsFeaturing(fighter.Id), [&](int mission) {
            return UiText::ScalesBattleSource(*campaign, campaign->DisplayLabel(mission), fighter.Name);
        });
    // Only fighters of the Hollow race can have their scales bought with raid marks, and this does
    // not depend on being unlocked.
    if (fighter.Race == Race::Hollow) {
        const int marks = GameData::Progress().RaidMarks;
        sources.AddSeller("marks", UiText::MarkSource(marks), marks >= Raids::ScalePackCost,
                          ScalesBuyer(page, GameData::BuyHollowScales));
    }
    if (page.Record().Unlocked)
        AddOwnedScalesSources(sources, page);
    return page.Modal(UiText::ScalesTitle(fighter.Name), "", sources.Body());
}

} // namespace Quenvarrith::FighterPanels
