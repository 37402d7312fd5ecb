/*
 * Builds the counters of what the player owns, each a picture and a label that open a tip when
 * tapped, and labels that rewrite themselves on a timer. WalletItem makes every counter, and
 * RefillingItem adds regular checks and an offer to refill for the two energies. Both energies are
 * read through ProgressNow, which calls GameData::Tick before each read, while the other amounts
 * are read as they stand.
 */
#include "ui/kit/counters.h"

#include "battle/growth/costs.h"
#include "ui/kit/elements.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/overlays/overlays.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_clock.h"

#include <fmt/core.h>

#include <utility>

namespace Quenvarrith::Ui {
namespace {

constexpr int TickMs = 1000;
// Energy that comes back by itself can show up to 15 seconds late, and so can the call to
// `changed`.
constexpr int RefillCheckMs = 15000;
/// A countdown that rises by more than this has started over; less is the clock being set.
constexpr TimeSpan ResetLeap = TimeSpan::FromSeconds(5);

struct Level {
    int Amount = 0;
    int Cap = 0;
};

const PlayerProgress& ProgressNow() {
    GameData::Tick();
    return GameData::Progress();
}

/// A counter of something that refills over time, and at once for ember cores.
ElementRef RefillingItem(std::string picture, CoreUse refill, Level (*read)(), WalletTip tip, Action changed) {
    const LabelRef value = Text("", "wallet-value");
    // The last amount shown is kept with the label and not in `show`, because the timer and the
    // refill callback hold copies of `show` that must compare with the same value.
    std::optional<int>& shown = value->Own<std::optional<int>>();
    // The refill callback can run after the page was drawn anew and this label has gone, so the
    // update goes through Guard.
    const auto show = value->Guard([value, &shown, read, changed = std::move(changed)] {
        const Level level = read();
        value->SetText(fmt::format("{}/{}", level.Amount, level.Cap));
        // The new amount is stored before `changed` runs. The first call finds nothing stored and
        // reports no change; later, going from 5 to 6 does, while a new cap alone only rewrites
        // the text.
        const std::optional<int> before = std::exchange(shown, level.Amount);
        if (changed && before && before != level.Amount)
            changed();
    });
    show();
    value->Every(RefillCheckMs, show);
    // Runs at each tap, so the offer fits the energy of that moment. It gives null when a refill
    // would not help, and the tip then has no button.
    tip.Action = [refill, show] {
        // The open tip still tells of the energy before the refill, so it is closed before the
        // counter is updated.
        const auto refilled = [show] {
            CloseTip();
            show();
        };
        return CoreOffer::Button({.Use = refill}, refilled, "tip-core");
    };
    return WalletItem(std::move(picture), value, std::move(tip));
}

} // namespace

ElementRef WalletItem(std::string picture, LabelRef value, WalletTip tip) {
    const ElementRef item = El("wallet-item", {Icon(picture, "icon wallet-icon"), value});
    // Text and button are made at the tap, not when the counter is built. The picture's name
    // doubles as the key for the currency's own name and description.
    return Tappable(item, [item, picture = std::move(picture), tip = std::move(tip)] {
        const std::string text = tip.Text ? tip.Text() : UiText::WalletInfo(picture);
        Tip(item, tip.Title.empty() ? UiText::WalletName(picture) : tip.Title, text,
            tip.Action ? tip.Action() : nullptr);
    });
}

ElementRef WalletItem(std::string picture, int amount) {
    return WalletItem(std::move(picture), Text(UiText::Number(amount), "wallet-value"));
}

ElementRef Wallet() {
    const ElementRef wallet = El("wallet");
    FillWallet(wallet);
    return wallet;
}

void FillWallet(ElementRef wallet, bool keep) {
    if (!keep)
        wallet->Clear();
    const PlayerProgress& progress = GameData::Progress();
    const std::vector<int> scrolls(progress.AbilityScrolls.begin(), progress.AbilityScrolls.end());
    wallet->Add({WalletItem("training", progress.Training), WalletItem("scrolls", Progression::ScrollCount(scrolls))});
}

ElementRef Gold() {
    return WalletItem("gold", GameData::Progress().Gold);
}

ElementRef Cores() {
    // Unlike gold, which keeps the amount it was built with, this label follows the cores each
    // second.
    return WalletItem(
        "cores", Ticking(Text("", "wallet-value"), [] { return UiText::Number(GameData::Progress().EmberCores); }));
}

ElementRef Energy(Action changed) {
    const auto read = [] {
        const PlayerProgress& progress = ProgressNow();
        return Level{progress.Energy, progress.EnergyCap()};
    };
    const auto info = [] {
        const PlayerProgress& progress = ProgressNow();
        return UiText::EnergyInfo(progress.Energy, progress.EnergyCap(), progress.UntilNextEnergy(GameClock::Now()));
    };
    return RefillingItem("energy", CoreUse::Energy, read, {.Text = info}, std::move(changed));
}

ElementRef RaidEnergy() {
    const auto read = [] { return Level{ProgressNow().RaidEnergy, Raids::MaxEnergy}; };
    const auto info = [] {
        const PlayerProgress& progress = ProgressNow();
        return UiText::RaidEnergyInfo(progress.RaidEnergy, progress.UntilNextRaidEnergy(GameClock::Now()));
    };
    return RefillingItem("raid-energy", CoreUse::RaidEnergy, read, {.Text = info, .Title = UiText::RaidEnergyName}, {});
}

LabelRef Ticking(LabelRef label, std::function<std::string()> text) {
    label->SetText(text());
    // The first text was set above without waiting for the timer. Moving `text` in afterwards
    // carries along what that first call stored, such as the previous time in Countdown.
    label->Every(TickMs, [label, text = std::move(text)] { label->SetText(text()); });
    return label;
}

LabelRef Countdown(std::function<TimeSpan()> left, std::function<std::string(TimeSpan)> text, Action reset) {
    return Ticking(Text("", "countdown"), [=, previous = std::optional<TimeSpan>()]() mutable {
        const TimeSpan now = left();
        // Nothing is stored at the first call, so building the label never runs `reset`. Going
        // from 2 seconds to 24 hours runs it, while going from 40 to 43 seconds stays within
        // ResetLeap.
        if (reset && previous && now > *previous + ResetLeap)
            reset();
        previous = now;
        return text(now);
    });
}

LabelRef ResetCountdown(Action reset) {
    return Countdown([] { return PlayerProgress::UntilReset(GameClock::Now()); }, UiText::ResetsIn, std::move(reset));
}

LabelRef RaidEnergyCountdown() {
    return Countdown([] { return ProgressNow().UntilNextRaidEnergy(GameClock::Now()); }, UiText::RaidEnergyIn);
}

} // namespace Quenvarrith::Ui
