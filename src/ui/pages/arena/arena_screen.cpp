/*
 * Builds the arena page: the player's rank, the opponents to attack, the defending squad with its
 * log, and the line on attacks and payout. The page first draws the last known ladder state, if
 * there is one, then asks the feed for a current one, and the answer goes through Show, which
 * redraws what depends on it. Tick runs once a second, and also by direct call, and keeps the
 * time-bound labels, the paid offer and the enabled buttons right. Show, Ask and Tick share the
 * state, the asking flag and the list of fight buttons.
 */
#include "ui/pages/arena/arena_screen.h"

#include "battle/support/numeric.h"
#include "engine/core/log.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/toast.h"
#include "ui/pages/arena/arena_cards.h"
#include "ui/pages/arena/arena_overlays.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

#include <fmt/format.h>

namespace Quenvarrith::ArenaScreen {
namespace {

constexpr int TickMs = 1000;
constexpr int ToastMs = 3500;

class ArenaPage {
public:
    ArenaPage(ElementRef root, GameApp& app, const std::string& message) : root(root), app(app) {
        GameData::Tick();
        const ElementRef info = ArenaInfo();
        root->Add({TopBar(info), Main(), toast, info, rankings.Overlay()});
        if (LaunchOptions::Has("arenaRanks"))
            rankings.Open();

        // A state from an earlier answer fills the page at once. Without one only the defence can
        // be drawn, since it comes from the player's own progress; the rank and the opponents wait
        // for the answer.
        if (const std::optional<ArenaFeed::State>& last = ArenaFeed::Last())
            Show(last);
        else
            ShowDefense();
        Ask(false);
        root->Every(TickMs, [this] { Tick(); });
        toast->Say(message);
    }

private:
    ElementRef TopBar(ElementRef info) {
        const auto showInfo = [info] {
            info->SetDisplayed(true);
            Ui::Enter(info, "fade");
        };
        return Ui::Row("top-bar", {Ui::Back([this] { app.Back(); }), Ui::Text("ARENA", "t-h1"), rankLine,
                                   Ui::ResetCountdown([this] { app.Redraw(); }), Ui::El("grow"),
                                   Ui::Btn("i", "btn challenge-info", showInfo),
                                   Ui::El("wallet", {Ui::WalletItem("medals", medals)})});
    }

    ElementRef Main() {
        const ElementRef foot =
            Ui::Row("arena-foot",
                    {
                        Ui::El("grow arena-foot-text", {attacks, payout, lastPayout}),
                        coreSlot,
                        Ui::Btn(UiText::Rankings, "btn arena-refresh arena-ranks-button", [this] { rankings.Open(); }),
                        refresh,
                    });
        return Ui::Row("grow arena-main",
                       {
                           Ui::El("arena-left", {defense, Ui::Text(UiText::DefenseLog, "arena-heading"), log}),
                           Ui::El("grow arena-right", {cards, Ui::El("grow"), foot}),
                       });
    }

    // Takes the state by value and keeps it. Without one, the cards and the log stay empty and the
    // rank line reads offline, while the defence keeps what was drawn before. The fight buttons
    // are dropped along with their cards, or Tick would go on switching buttons that have left the
    // page.
    void Show(std::optional<ArenaFeed::State> shown) {
        state = std::move(shown);
        cards->Clear();
        fights.clear();
        log->Clear();
        if (!state) {
            rankLine->SetText(UiText::ArenaOffline);
            return;
        }
        const PlayerProgress& progress = GameData::Progress();
        rankLine->SetText(UiText::YourArenaRank(state->Rank, state->Players));
        root->Style().Picture(Texture::Load("Art/Arenas/" + ArenaPlace(state->Rank)));
        lastPayout->SetText(UiText::ArenaLastPayout(progress.ArenaPaidMedals, progress.ArenaPaidRank));
        ShowOpponents();
        ShowLog();
        ShowDefense();
        Tick();
    }

    void ShowOpponents() {
        if (state->Opponents.empty())
            cards->Add(Ui::Text(state->Rank == 1 ? UiText::ArenaTop : UiText::ArenaOffline, "t-body arena-empty"));
        for (int pick = 0; pick < std::ssize(state->Opponents); ++pick) {
            const ArenaFeed::Card& card = state->Opponents[pick];
            // The press checks the clock again, because the button's enabled state can be up to a
            // second old. The card is captured by value: the next Show replaces the state, and a
            // reference into it would dangle.
            const ButtonRef fight = Ui::Btn(UiText::ArenaFight, "btn btn-primary arena-fight", [this, pick, card] {
                if (GameData::Progress().CanAttackArena(GameClock::Now()))
                    app.ShowArenaTeamSelect(pick, card);
            });
            fights.push_back(fight);
            cards->Add(ArenaCards::Opponent(card, fight));
        }
    }

    /// The ladder keeps this many attacks for each defender, so a longer log is one that nobody needs to scroll.
    void ShowLog() {
        if (state->Log.empty())
            log->Add(Ui::Text(UiText::NoDefenseLog, "t-muted arena-log-line"));
        const std::size_t drawn = std::min<std::size_t>(state->Log.size(), Arena::LogLength);
        for (std::size_t i = 0; i < drawn; ++i)
            log->Add(ArenaCards::LogLine(state->Log[i]));
        if (drawn < state->Log.size())
            Log::Info(fmt::format("The defense log draws the newest {} of its {} entries.", drawn, state->Log.size()));
    }

    void ShowDefense() {
        PlayerProgress& progress = GameData::Progress();
        const ElementRef faces = Ui::Row("arena-faces");
        int power = 0;
        // An id that the roster does not know adds neither a face nor power.
        for (const std::string& id : progress.DefenseSquad(GameData::Roster())) {
            const CharacterDefinition* fighter = GameData::Roster().Find(id);
            if (!fighter)
                continue;
            const int fighterPower = GameData::Power(*fighter);
            power = SaturatingAdd(power, fighterPower);
            faces->Add(ArenaCards::Face(*fighter, progress.For(id).Level, fighterPower));
        }
        defense->Refill({
            Ui::Text(UiText::YourDefense, "arena-heading"),
            faces,
            Ui::Text(UiText::Number(power), "arena-power"),
            Ui::Btn(UiText::SetDefense, "btn arena-set-defense", [this] { app.ShowDefenseSelect(); }),
        });
    }

    // The flag is set before Tick, so that the refresh and fight buttons go grey at once. The
    // answer clears it before Show, whose closing Tick enables them again; on an empty answer Show
    // returns early and the next beat of the timer does it.
    void Ask(bool refresh) {
        asking = true;
        Tick();
        ArenaFeed::Open(refresh, root->Guard([this](const std::optional<ArenaFeed::State>& answer) {
            asking = false;
            Show(answer);
        }));
    }

    void Tick() {
        const PlayerProgress& progress = GameData::Progress();
        const GameTime now = GameClock::Now();
        const bool attacksLeft = progress.ArenaAttacksLeft() > 0;
        // The wait counts only while attacks are left. With 3 left and ArenaReadyAt 40 seconds
        // ahead, the label shows the wait and the offer is ArenaWait; after those 40 seconds the
        // label shows the 3 attacks and the offer goes. With 0 left the offer is ArenaAttacks,
        // whatever the wait.
        const bool waiting = attacksLeft && now < progress.ArenaReadyAt;
        attacks->SetText(!attacksLeft ? UiText::ArenaNoAttacks()
                         : waiting    ? UiText::ArenaWait(progress.ArenaReadyAt - now)
                                      : UiText::ArenaAttacksLeft(progress.ArenaAttacksLeft()));

        // Until the feed has given a state, the rank saved in the progress is used. A rank of 0
        // leaves the payout line blank.
        const int rank = state ? state->Rank : progress.ArenaRank;
        payout->SetText(rank > 0 ? UiText::ArenaPayoutIn(Arena::NextPayout(now) - now, rank) : "");
        medals->SetText(UiText::Number(progress.ArenaMedals));

        const std::optional<CoreUse> wanted = waiting        ? std::optional(CoreUse::ArenaWait)
                                              : !attacksLeft ? std::optional(CoreUse::ArenaAttacks)
                                                             : std::nullopt;
        // Rebuilt only when the wanted offer changes; otherwise the button would be replaced every
        // second, even while it is being pressed.
        if (wanted != coreShown) {
            coreShown = wanted;
            coreSlot->Clear();
            if (wanted)
                coreSlot->Add(CoreOffer::Button({.Use = *wanted}, root->Guard([this] { Tick(); }), "arena-core"));
        }

        // Another ask before the answer would draw the opponents anew for nothing, and pile up on a slow server.
        refresh->SetEnabled(!asking);
        // No fight can start while an answer is on its way, since that answer may bring other
        // opponents.
        const bool canFight = !asking && progress.CanAttackArena(now);
        for (const ButtonRef& fight : fights)
            if (fight)
                fight->SetEnabled(canFight);
    }

    ElementRef root;
    GameApp& app;
    std::optional<ArenaFeed::State> state;
    bool asking = false;
    // The offer that now sits in coreSlot, or nothing when the slot is empty.
    std::optional<CoreUse> coreShown;

    LabelRef rankLine = Ui::Text(UiText::ArenaLoading, "t-muted");
    LabelRef medals = Ui::Text("", "wallet-value");
    ElementRef cards = Ui::El("arena-cards");
    std::vector<ButtonRef> fights;
    ButtonRef refresh = Ui::Btn(UiText::ArenaRefresh, "btn arena-refresh", [this] { Ask(true); });
    ElementRef defense = Ui::El("arena-defense");
    ScrollViewRef log = Ui::List("grow arena-log");
    LabelRef attacks = Ui::Text("", "arena-attacks");
    LabelRef payout = Ui::Text("", "arena-payout");
    LabelRef lastPayout = Ui::Text("", "t-muted arena-last-payout");
    Weak<Toast> toast = Make<Toast>(ToastMs);
    ElementRef coreSlot = Ui::El("arena-core-slot");
    ArenaRankings& rankings = ArenaRankings::Make();
};

} // namespace

ElementRef Build(GameApp& app, const std::string& message) {
    const ElementRef root = Ui::El("screen arena-screen");
    // The root owns the page object, which the callbacks on its buttons and its timer reach
    // through this.
    root->Own<ArenaPage>(root, app, message);
    return root;
}

} // namespace Quenvarrith::ArenaScreen
