/*
 * Puts together the hub: side buttons, a gliding strip with the featured fighter and the mode
 * tiles, and a bottom row with the chat feed, the claim button and the daily objectives. Build
 * ticks the game data and then makes a HomePage, whose constructor fills each part from GameData.
 * The strip's sizes follow the view's height, so they are set once its geometry is known. A tile
 * carries its own action, and the glide is given OpenTile to run it. After a claim, the parts that
 * show counts or dots are filled again.
 */
#include "ui/pages/home/home_screen.h"

#include "battle/growth/player_levels.h"
#include "engine/platform/settings_store.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/glide.h"
#include "ui/pages/chat/chat_panel.h"
#include "ui/pages/home/home_bar.h"
#include "ui/pages/home/home_icons.h"
#include "ui/pages/home/mode_tiles.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"
#include "ui/shell/services/store_feed.h"

namespace Quenvarrith::HomeScreen {
namespace {

// A tile's width, in row heights.
constexpr float TileShape = 1.45f;
constexpr float WideTileShape = 1.9f;
// In heights of the view.
constexpr float FeaturedShape = 0.72f;
constexpr float FeaturedInset = 0.05f;
constexpr float TileGap = 0.035f;

constexpr int ClaimNoticeMs = 4000;
constexpr int LevelNoticeMs = 7000;
// A notice's time is spent in steps of this size, so ClaimNoticeMs lasts 16 ticks and
// LevelNoticeMs 28.
constexpr int NoticeTickMs = 250;
constexpr std::string_view SeenLevelKey = "seenPlayerLevel";

// The level seen is that of a progress, which a new game or another account does not share.
const ClientState::StoredPiece seenLevel(ClientState::Scope::Progress, [] {
    SettingsStore::Delete(SeenLevelKey);
    SettingsStore::Save();
});

ElementRef Side(std::string name, ElementRef picture, Ui::Action open, bool marked = false) {
    return Ui::Btn(
        "home-side-button", std::move(open),
        {picture, Ui::Text(std::move(name), "home-side-name"), marked ? Ui::Decoration("home-dot") : nullptr});
}

// A locked tile holds no action, so the lookup gives null and the press does nothing.
void OpenTile(ElementRef tile) {
    if (const auto* open = tile->UserData<Ui::Action>())
        (*open)();
}

class HomePage {
public:
    HomePage(ElementRef root, GameApp& app) : app(app), bar(app) {
        root->Add({bar.Root(), Ui::Row("home-main", {side, TileView()}), bottom});
        FillSide();
        FillBottom();
        if (GameData::HasDailyToClaim())
            claimHolder->Add(Ui::Btn(UiText::ClaimRewards, "btn btn-small home-claim", [this] { ClaimAll(); }));
        AnnounceLevel();
    }

private:
    static const CharacterDefinition* EventFighter() {
        return GameData::Roster().Find(GameData::CurrentEvent().Featured());
    }

    void FillSide() {
        const bool canSummon = GameData::Progress().SummonStones >= Summons::Cost;
        side->Refill({
            Ui::Named(Side("ROSTER", Ui::Face(Leader(), "home-side-face"), [this] { app.ShowRoster(); }), "tut-roster"),
            Ui::Named(Side(
                          "SUMMON", Ui::Icon("stones", "icon home-side-icon"), [this] { app.ShowSummon(); }, canSummon),
                      "tut-summon"),
            Side("SHOP", Ui::Icon("gold", "icon home-side-icon"), [this] { app.ShowShop(); }),
            Side(
                UiText::AchievementsButton, Trophy(), [this] { app.ShowAchievements(); },
                GameData::HasAchievementToClaim()),
        });
    }

    ElementRef TileView() {
        const CharacterDefinition* fighter = EventFighter();
        // An event fighter that the roster lacks gives null, and the leader then takes the place.
        featured = content->Add(Featured(app, fighter ? *fighter : Leader()));
        rows = content->Add(ModeRows(app));
        view->Add(content);
        view->OnGeometry([this] { PlaceTiles(view->Layout().Height); });
        Ui::MoreHints(
            view, [this] { return glide.Offset(); }, [this] { return glide.Limit() - glide.Offset(); });
        return view;
    }

    void PlaceTiles(float height) {
        // Written this way round to turn away NaN as well as zero and negative heights; `height <=
        // 0` would let NaN through into the styles.
        if (!(height > 0))
            return;
        const float gap = TileGap * height;
        // Two rows and the gap between them fill the height. At 800 the gap is 28 and a row 386,
        // so a plain tile is 559.7 wide and a wide one 733.4. The row of four plain tiles then
        // takes 4 * 587.7 = 2350.8 with its gaps, more than the row with the wide tile.
        const float rowHeight = (height - gap) / 2;
        float widestRow = 0;
        for (const ElementRef& row : rows->Children()) {
            float rowWidth = 0;
            for (const ElementRef& tile : row->Children()) {
                const float width = rowHeight * (tile->HasClass("home-mode-wide") ? WideTileShape : TileShape);
                tile->Style().Width(width).MarginRight(gap);
                rowWidth += width + gap;
            }
            widestRow = std::max(widestRow, rowWidth);
        }
        featured->Style().Width(FeaturedShape * height).MarginLeft(FeaturedInset * height).MarginRight(gap);
        // Adds up the same widths and margins that the styles get: at 800 that is 576 + 40 + 28 +
        // 2350.8 = 2994.8. A margin changed above must be changed here too, or the glide's limit
        // no longer fits the content.
        glide.Width = (FeaturedShape + FeaturedInset) * height + gap + widestRow;
        content->Style().Width(glide.Width);
        glide.Refit();
    }

    void FillBottom() {
        const bool waiting = GameData::HasDailyToClaim();
        const EventRun run = GameData::CurrentEvent();
        const std::vector<std::string> news =
            UiText::HomeNews(&run, EventFighter(), GameData::Progress(), GameData::MainCampaign(), Frontier(), waiting);
        const ElementRef daily = Ui::Btn(
            "home-daily", [this] { app.ShowDaily(); },
            {Ui::Text(UiText::DailyObjectives, "home-daily-text"), waiting ? Ui::Decoration("home-dot") : nullptr});
        // The same claimHolder and notices go in at each filling, as other methods add to them or
        // clear them.
        bottom->Refill({
            Ui::Named(ChatPanel::Feed(app, news), "tut-chat"),
            claimHolder,
            Ui::El("home-daily-column", {Ui::Decoration("home-daily-glow"), Ui::Named(daily, "tut-daily"), notices}),
        });
    }

    /// The month's last login reward stays behind, as it needs a fighter, and so the dot may stay too.
    void ClaimAll() {
        const std::optional<DailyReward> reward = GameData::ClaimAll();
        // The button goes and the bottom is filled anew even if nothing was claimed; only a real
        // reward gets the sound and the notice.
        claimHolder->Clear();
        FillBottom();
        if (!reward)
            return;
        Sound::Play("claim");
        bar.Refresh();
        FillSide();
        Notify(UiText::Claimed(*reward), "home-claimed", ClaimNoticeMs);
    }

    void AnnounceLevel() {
        const PlayerProgress& progress = GameData::Progress();
        const int seen = SettingsStore::GetInt(SeenLevelKey);
        const int level = progress.PlayerLevel();
        // A stored level of 0 brings no notice; the current level is simply stored below.
        if (seen > 0 && seen < level) {
            // From level 3 to 6, `gained` is 3 and the energy 3 * (3 + 1 + 6) / 2 = 15, which is 4
            // + 5 + 6. One of the two factors is always even, so the division loses nothing.
            const int gained = level - seen;
            // Each level reached has paid its own number in energy.
            const int energy = gained * (seen + 1 + level) / 2;
            const int stones = gained * Progression::StonesPerPlayerLevel;
            Notify(UiText::PlayerLevelUp(level, progress.EnergyCap(), stones, energy), "home-claimed home-level-up",
                   LevelNoticeMs);
            Sound::Play("playerlevel");
        }
        // Kept at once, so that a player who quits now is not told again.
        if (seen != level) {
            SettingsStore::SetInt(SeenLevelKey, level);
            SettingsStore::Save();
        }
    }

    /// The notice's time runs only while the guide is silent, as the guide's speech box covers it.
    void Notify(std::string text, std::string_view classes, int milliseconds) {
        const LabelRef notice = Ui::Text(std::move(text), classes);
        notices->Insert(0, notice);
        Ui::Enter(notice, "pop");
        notice->Every(NoticeTickMs, [notice, left = milliseconds]() mutable {
            if (!Tutorial::Talking() && (left -= NoticeTickMs) <= 0)
                Ui::Remover(notice)();
        });
    }

    GameApp& app;
    Bar bar;
    ElementRef side = Ui::El("home-side");
    ElementRef view = Ui::El("grow home-view");
    ElementRef content = Ui::Row("home-content");
    ElementRef featured, rows;
    // Initialised from view and content, so it must stay declared after them.
    Glide glide{view, content, "home-mode", "home-mode-pressed", OpenTile};
    ElementRef bottom = Ui::Row("home-bottom");
    ElementRef claimHolder = Ui::El("home-claim-holder");
    ElementRef notices = Ui::Decoration("home-claim-column");
};

} // namespace

ElementRef Build(GameApp& app) {
    // Comes first, as the page's constructor already reads progress, claims and the event.
    GameData::Tick();
    const ElementRef root = Ui::El("screen home");
    root->Own<HomePage>(root, app);
    StoreFeed::Fetch();
    return root;
}

} // namespace Quenvarrith::HomeScreen
