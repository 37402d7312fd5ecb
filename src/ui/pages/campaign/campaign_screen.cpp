/*
 * Shows one chapter of the selected campaign as a map with tabs, an intro and a battle panel, all
 * driven by the selected mission. The chapter is derived from that mission, so a press on a node
 * or tab changes the selection and then has Refresh rebuild what is shown. Layout is separate: it
 * sizes the scrolling content when the map's geometry changes or a tab is switched, and moves to
 * the selection only when asked.
 */
#include "ui/pages/campaign/campaign_screen.h"

#include "battle/support/lists.h"
#include "battle/support/numeric.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/glide.h"
#include "ui/pages/campaign/battle_panel.h"
#include "ui/pages/campaign/campaign_map.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"

#include <set>
#include <utility>

namespace Quenvarrith::CampaignScreen {
namespace {

/// The style sheet insets "map-inner" by as much.
constexpr float MapInset = 40;
constexpr float ColumnPerHeight = 0.3f;
constexpr float NarrowestColumn = 96;
constexpr float WidestColumn = 190;
constexpr int PulseMs = 650;

class CampaignPage {
public:
    CampaignPage(ElementRef root, GameApp& app, int focus, bool exact)
        : app(app), selected(FirstSelection(focus, exact)) {
        map->OnGeometry([this] { Layout(); });
        // The class flips at each tick, so a whole pulse, on and off, takes two periods or 1300
        // ms.
        map->Every(PulseMs, [this] { map->SetClass("map-pulse", !map->HasClass("map-pulse")); });
        Refresh();
        root->Add({TopBar(), tabs, intro, Ui::El("campaign-body", {map, detail})});
    }

private:
    bool IsCleared(int mission) const { return progress.IsCleared(campaign, mission); }
    int Chapter() const { return campaign.ChapterNumber(selected); }

    /// After a first win the page opens on the next battle, while a replayed one stays selected.
    int FirstSelection(int focus, bool exact) const {
        if (!campaign.Has(focus))
            return frontier;
        // Only a direct requirement of the frontier gives way. If the frontier is 8 and requires
        // 7, a cleared 7 yields 8, while a cleared 3 stays selected.
        return !exact && IsCleared(focus) && Contains(campaign.Requirements(frontier), focus) ? frontier : focus;
    }

    ElementRef TopBar() {
        const ElementRef wallet = Ui::Wallet();
        wallet->Insert(0, Ui::Energy([this] { Refresh(); }));
        return Ui::El(
            "top-bar",
            {Ui::Back([this] { app.Back(); }),
             Ui::Text(campaign.IsMain() ? "CAMPAIGN" : Strings::Upper(campaign.Name), "t-h1"),
             Ui::Text(UiText::BattlesCleared(progress.BattlesCleared(campaign), campaign.AllCount()), "t-muted"),
             Ui::ResetCountdown([this] { app.Redraw(); }), wallet});
    }

    void Refresh() {
        const std::vector<int> nodes = campaign.Nodes(Chapter());
        FillTabs(nodes);
        intro->SetText(campaign.ChapterOf(selected).Intro);
        map->Style().Picture(Texture::Load(campaign.MapArt(Chapter())));
        // The paths go in before the nodes, so that the nodes lie over the line ends.
        inner->Refill({Paths(campaign, progress, nodes)});
        for (const int node : nodes)
            inner->Add(Node(campaign, progress, node, node == selected));
        detail->Refill({Battle(app, selected)});
        Ui::Enter(detail, "enter");
    }

    void FillTabs(const std::vector<int>& nodes) {
        tabs->Clear();
        for (int chapter = 1; chapter <= campaign.ChapterCount(); ++chapter) {
            const ButtonRef tab = Ui::Btn(UiText::ChapterTab(chapter), chapter == Chapter() ? "chip chip-on" : "chip",
                                          [this, chapter] { SwitchTo(chapter); });
            tabs->Add(Ui::EnabledIf(progress.CanAttempt(campaign, campaign.FirstOf(chapter)), tab));
        }
        const int cleared = CountIf(nodes, [this](int node) { return IsCleared(node); });
        tabs->Add({Ui::Text(campaign.ChapterOf(selected).Title, "t-h2 map-title"),
                   Ui::Text(UiText::Completed(cleared, static_cast<int>(nodes.size())), "map-completed")});
    }

    void SwitchTo(int chapter) {
        // The frontier's own chapter opens on the frontier, any other chapter on its boss.
        selected = campaign.ChapterNumber(frontier) == chapter ? frontier : campaign.Boss(chapter);
        center = true;
        Refresh();
        // A new chapter can need another content width while the map keeps its size, so this does
        // not wait for the geometry callback. The center flag has to be set before it.
        Layout();
    }

    void Select(const ElementRef& node) {
        // Reads the mission number that Node stored as user data. The center flag stays off, so
        // the map does not jump under the player's finger.
        selected = *node->UserData<int>();
        Refresh();
    }

    int Columns() const {
        std::set<int> thousandths;
        for (const int node : campaign.Nodes(Chapter()))
            thousandths.insert(RoundToInt(campaign.Position(node).X * 1000));
        return static_cast<int>(thousandths.size());
    }

    void Layout() {
        const Rect view = map->Layout();
        // Leaving before the center flag is consumed keeps the request alive until the map has a
        // size.
        if (view.IsEmpty())
            return;
        const float column = std::clamp(ColumnPerHeight * view.Height, NarrowestColumn, WidestColumn);
        // A view 600 wide and 400 high gives columns of 120. Eight of them and both insets need
        // 1040, so the content scrolls; with fewer columns it still fills the view.
        glide.Width = std::max(view.Width, column * static_cast<float>(Columns()) + 2 * MapInset);
        content->Style().Width(glide.Width);
        // The flag is cleared as it is read, so later resizes only refit. With a content width of
        // 1040, a view of 600 and a node at 0.5, the jump goes to 40 + 480 - 300 = 220.
        if (std::exchange(center, false))
            glide.JumpTo(MapInset + campaign.Position(selected).X * (glide.Width - 2 * MapInset) - view.Width / 2);
        else
            glide.Refit();
    }

    GameApp& app;
    // Progress, campaign and frontier must stay declared above selected: members are initialised
    // in this order, and FirstSelection reads all three. The frontier is fixed for the life of the
    // page.
    const PlayerProgress& progress = GameData::Progress();
    const Campaign& campaign = GameData::Campaign();
    const int frontier = campaign.FirstAlongTracks([this](int mission) { return IsCleared(mission); });
    int selected;
    /// The next layout brings the selected node to the middle.
    bool center = true;

    ElementRef tabs = Ui::Row("map-tabs");
    LabelRef intro = Ui::Text("", "t-muted map-intro");
    // The order matters here too: inner goes into content, content into map, and glide takes both
    // map and content.
    ElementRef inner = Ui::El("map-inner");
    ElementRef content = Ui::El("map-content", {inner});
    ElementRef map = Ui::El("map", {Ui::Decoration("map-fill map-shade"), content});
    ElementRef detail = Ui::El("battle-panel");
    Glide glide{map, content, "node", "node-pressed", [this](ElementRef node) { Select(node); }};
};

} // namespace

ElementRef Build(GameApp& app, int focus, bool exact) {
    // Comes before the page is constructed, since the frontier is worked out there just once.
    GameData::Tick();
    const ElementRef root = Ui::El("screen campaign-screen");
    root->Own<CampaignPage>(root, app, focus, exact);
    return root;
}

} // namespace Quenvarrith::CampaignScreen
