/*
 * Builds a list in which each row has an icon, a text and an end piece that is a button or a tag.
 * The shared sources fill in a Source and pass it to Add, which picks the end piece, while
 * AddSeller brings its own button and goes straight to AddRow. All rows land in the one list
 * element that Body hands out. The click handlers made here hold the app and not the SourceList,
 * so the builder may be gone by the time a row is clicked, but the app may not.
 */
#include "ui/pages/fighter/source_list.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith {
namespace {

constexpr int MostBattlesListed = 5;

} // namespace

SourceList::SourceList(GameApp& app, ElementRef intro)
    : app(app), list(Ui::List("hero-sources", {intro, FighterParts::SectionHeading(UiText::WhereToFind)})) {}

ElementRef SourceList::AddRow(std::string_view icon, std::string text, ElementRef end) {
    return list->Add(Ui::Row("hero-source", {Ui::Icon(icon, "icon hero-source-icon"),
                                             Ui::Text(std::move(text), "grow hero-source-text"), end}));
}

// Takes the source by value so that its text and action can be moved out. Go is used only if the
// source is open; a closed one gets the locked tag and its action is dropped.
void SourceList::Add(Source source) {
    const ElementRef end = source.Open ? ElementRef(Ui::Btn(UiText::Go, "btn btn-small", std::move(source.Go)))
                                       : Ui::Text(UiText::LockedTag, "hero-source-locked");
    AddRow(source.Icon, std::move(source.Text), end)->SetClass("hero-source-today", source.Today);
}

// The row stays in the list when the player can't pay; only its button is disabled.
void SourceList::AddSeller(std::string_view icon, std::string text, bool affordable, Ui::Action buy) {
    AddRow(icon, std::move(text),
           Ui::EnabledIf(affordable, Ui::Btn(UiText::Buy, "btn btn-primary btn-small", std::move(buy))));
}

// The missions come by value because they are reordered and cut here. The describe function is
// called before this returns and is not kept, so it may refer to the caller's locals.
void SourceList::AddBattles(const Campaign& campaign, std::vector<int> missions,
                            const std::function<std::string(int mission)>& describe) {
    const auto playable = [&](int mission) { return GameData::Progress().CanAttempt(campaign, mission); };
    // Playable battles move to the front and both groups keep their order. With missions 1 to 7,
    // of which 1, 2, 3 and 5 are playable, the order becomes 1, 2, 3, 5, 4, 6, 7; the first five
    // are listed and the note counts 2 more.
    std::stable_partition(missions.begin(), missions.end(), playable);
    // The size becomes an int before the subtraction, so a short list gives a negative number
    // instead of wrapping round: 3 missions give -2, and nothing is cut.
    const int left = static_cast<int>(missions.size()) - MostBattlesListed;
    if (left > 0)
        missions.resize(MostBattlesListed);
    for (const int mission : missions) {
        // The click comes long after this call, so the handler takes the campaign's id and the
        // mission along and doesn't refer to the campaign. The campaign is chosen before its page
        // is shown.
        const Ui::Action go = [&app = app, campaignId = campaign.Id, mission] {
            GameData::Choose(campaignId);
            app.ShowCampaignAt(mission);
        };
        Add({.Icon = "energy", .Text = describe(mission), .Go = go, .Open = playable(mission)});
    }
    if (left > 0)
        list->Add(Ui::Text(UiText::MoreBattles(left), "t-muted hero-panel-note"));
}

void SourceList::AddChallenge(std::string icon, std::string text, bool today) {
    Add({.Icon = std::move(icon),
         .Text = std::move(text),
         .Go = [&app = app] { app.ShowChallenges(); },
         .Open = GameData::Progress().ChallengesOpen(),
         .Today = today});
}

void SourceList::AddBlitzShop(std::string text, bool today) {
    Add({.Icon = "blitz",
         .Text = std::move(text),
         .Go = [&app = app] { app.ShowShop("blitz"); },
         .Open = GameData::Progress().BlitzOpen(),
         .Today = today});
}

// Open keeps its default of true, so the shop row has its button even when the item is out of
// stock; stock only decides whether the row stands out.
void SourceList::AddShop(std::string text, bool inStock) {
    Add({.Icon = "gold", .Text = std::move(text), .Go = [&app = app] { app.ShowShop(); }, .Today = inStock});
}

void SourceList::AddLoginCalendar(std::string text) {
    Add({.Icon = "energy", .Text = std::move(text), .Go = [&app = app] { app.ShowDaily(); }});
}

} // namespace Quenvarrith
