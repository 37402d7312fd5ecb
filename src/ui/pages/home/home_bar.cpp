/*
 * Builds the hub's top bar from four parts: the player, a middle that may hold a rally banner, the
 * wallet and the settings button. The constructor places them once and then calls Refresh, which
 * refills only the player and the wallet and can be called again after any change. The banner is
 * made at construction and afterwards only adapts its wording to the room it has. The face shown
 * for the player is that of Leader, which picks by power among the fighters owned.
 */
#include "ui/pages/home/home_bar.h"

#include "battle/growth/player_levels.h"
#include "battle/modes/blitz.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/bar_frame.h"
#include "ui/pages/home/home_icons.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"
#include "ui/shell/services/store_feed.h"

#include <algorithm>

namespace Quenvarrith::HomeScreen {
namespace {

/// What the banner needs around its text.
constexpr float RallyMargin = 40;

// The frame changes the face only by adding a class, and only if the store knows the frame.
ElementRef LeaderFace(const PlayerProgress& progress) {
    const ElementRef face = Ui::Face(Leader(), "home-leader");
    if (const Cosmetic* frame = Store::Find(progress.Frame.value_or("")))
        face->AddClass(frame->Value);
    return face;
}

// Turns total experience into progress within the level. With 1250 in total, a level that begins
// at 1000 and 500 needed for the next, the bar stands at 250 of 500, or one half. At the highest
// level toNext is 0, which also avoids dividing by zero, and the bar is full.
ElementRef ExperienceBar(const PlayerProgress& progress) {
    const int level = progress.PlayerLevel();
    const int into = progress.PlayerXp - Progression::PlayerXpFor(level);
    const int toNext = level < Progression::MaxPlayerLevel ? Progression::PlayerXpToNext(level) : 0;
    const float share = toNext > 0 ? static_cast<float>(into) / static_cast<float>(toNext) : 1;
    return Ui::El("home-xp",
                  {Ui::Fill(share, "home-xp-fill"), Ui::Text(UiText::PlayerXp(into, toNext), "home-xp-text")});
}

/// The room between the bar's ends. While a rally is on it holds a banner, worded as fully as fits.
ElementRef Middle(GameApp& app) {
    const ElementRef middle = Ui::Row("grow home-middle");
    const std::optional<ServerBoost> rally = StoreFeed::Rally();
    // Without a rally the empty row is still returned, as the bar always expects a middle part.
    if (!rally)
        return middle;

    const TimeSpan left = rally->Ends - GameClock::Now();
    // Ordered from the fullest wording to the shortest, because the search below takes the first
    // that fits. The time left is worked out once, so these texts do not count down.
    const std::array<std::string, 3> texts = {UiText::RallyBanner(left, rally->Thanks), UiText::RallyBannerShort(left),
                                              UiText::RallyBannerTiny};
    const LabelRef words = Ui::Plain(texts[1], "home-rally-text");
    const ElementRef banner = middle->Add(Ui::Btn("home-rally", [&app] { app.ShowShop("store"); }, {words}));
    // The width is known only after layout, so the wording is chosen whenever the geometry
    // changes. In a room 300 wide, a text of 280 needs 320 with the margin and is passed over,
    // while one of 200 needs 240 and is used. If not even the shortest fits, the banner is hidden.
    // The handler has its own copy of the texts, since it outlives this function.
    middle->OnGeometry([middle, banner, words, texts] {
        const auto fitting = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
            return words->MeasureText(text).x + RallyMargin <= middle->ContentRect().Width;
        });
        banner->SetDisplayed(fitting != texts.end());
        if (fitting != texts.end())
            words->SetText(*fitting);
    });
    return middle;
}

} // namespace

// Owned fighters are compared by current power, and the first of equals wins. The roster must not
// be empty, as its first entry is the answer for a player who owns nobody. One star reads the
// iterator and the other the pointer in it.
const CharacterDefinition& Leader() {
    const Lineup owned = GameData::Owned();
    if (owned.empty())
        return GameData::Roster().Characters.front();
    return **std::max_element(owned.begin(), owned.end(),
                              [](auto* a, auto* b) { return GameData::Power(*a) < GameData::Power(*b); });
}

Bar::Bar(GameApp& app) {
    const ElementRef settings = Ui::Btn("home-settings", [&app] { app.ShowSettings(); }, {Gear()});
    root->Add({player, Middle(app), wallet, settings});
    BarFrame::Apply(root, player, settings);
    player->OnClick([player = player] {
        Sound::Play("click");
        Ui::Tip(player, UiText::PlayerLevelTipTitle,
                UiText::PlayerLevelTip(Progression::XpPerEnergy, PlayerProgress::XpPerBattle));
    });
    Refresh();
}

// Each Refill replaces what was there, so repeated calls do not pile up items. The stones and
// cores are added after FillWallet and get their counts right here.
void Bar::Refresh() {
    PlayerProgress& progress = GameData::Progress();
    const int power = Blitz::StrongestSquadPower(GameData::Roster(), progress);
    player->Refill({
        LeaderFace(progress),
        Ui::Text(std::to_string(progress.PlayerLevel()), "home-player-level"),
        Ui::El("home-squad-text", {Ui::Text("QUENVARRITH", "home-game-name"), ExperienceBar(progress),
                                   Ui::Text(UiText::SquadPower(power), "home-power")}),
    });

    wallet->Refill({Ui::Energy(), Ui::Gold()});
    Ui::FillWallet(wallet, true);
    wallet->Add({Ui::WalletItem("stones", progress.SummonStones), Ui::WalletItem("cores", progress.EmberCores)});
}

} // namespace Quenvarrith::HomeScreen
