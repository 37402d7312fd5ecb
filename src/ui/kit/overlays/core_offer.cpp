/*
 * Asks before ember cores are spent, and tells the caller when the spend went through. A priced
 * button opens Confirm, which closes its panel and then runs the spending it was given. The
 * outcome goes to the callback from OnSpent: UseCores returns it at once, while the shop's refresh
 * hands it over through the callback.
 */
#include "ui/kit/overlays/core_offer.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::CoreOffer {
namespace {

using namespace Ui;

void Confirm(std::string title, std::string promise, int cost, Action spend) {
    // Read once as the panel opens, so the panel does not follow later changes. With 30 held and a
    // cost of 50 the shortage line shows and the spend button is disabled; holding exactly 50 is
    // enough.
    const int cores = GameData::Progress().EmberCores;
    const ElementRef layer = El("overlay core-layer");
    const Action shut = Remover(layer);
    const auto shutAndSpend = [shut, spend = std::move(spend)] {
        // The panel goes first, so that whatever the spending or `done` draws does not come up
        // while it is still open.
        shut();
        spend();
    };
    const ButtonRef spendButton =
        Btn("btn btn-primary core-spend", shutAndSpend,
            {Icon("cores", "icon core-spend-icon"), Text(UiText::CoreSpend(cost), "core-spend-text")});
    const ElementRef panel =
        El("overlay-panel core-panel",
           {El("core-glow", {Icon("cores", "icon core-big")}), Text(std::move(title), "core-title"),
            Text(std::move(promise), "core-gives"),
            Row("core-have", {Icon("cores", "icon core-have-icon"), Text(UiText::CoresHeld(cores), "core-have-text")}),
            cores < cost ? Text(UiText::CoresShort, "core-short") : nullptr,
            Row("core-buttons", {Btn("CANCEL", "btn core-cancel", shut), EnabledIf(cores >= cost, spendButton)})});
    Enter(layer->Add(panel), "pop");
    ShowLayer(layer);
}

GameData::Decided OnSpent(Action done) {
    return [done = std::move(done)](bool ok) {
        // After a failed spend there is no sound, and `done` is not called.
        if (!ok)
            return;
        Sound::Play("buy");
        // Ask can be called without a `done`, and calling an empty function would throw.
        if (done)
            done();
    };
}

ButtonRef PricedButton(std::string_view classes, int cost, std::string word, Action ask) {
    return AddClasses(Btn("btn core-button", std::move(ask),
                          {Icon("cores", "icon core-button-icon"), Text(std::to_string(cost), "core-button-cost"),
                           Text(std::move(word), "core-button-text")}),
                      classes);
}

void AskForNewStock(Action done, const std::function<void(bool)>& waiting) {
    Confirm(UiText::ShopCoresTitle, UiText::ShopCoresGives, Cores::ShopRefresh,
            [spent = OnSpent(std::move(done)), waiting] {
                // Only a caller that passed `waiting` has the request wrapped in Awaiting;
                // otherwise the answer goes straight to `spent`.
                GameData::RefreshShopWithCores(waiting ? GameData::Awaiting(waiting, spent) : spent);
            });
}

} // namespace

ButtonRef Button(const GameData::CoreTarget& target, Action done, std::string_view classes) {
    // Checked when the button is built, so a page has to build it anew for a later change to show.
    if (!target.Needed())
        return nullptr;
    // The target is copied, since the caller's may be gone by the time of the press. Ask works out
    // the cost again, so the confirmation shows the price of that moment.
    return PricedButton(classes, target.Cost(), UiText::CoreButton(target.Use),
                        [target, done = std::move(done)] { Ask(target, done); });
}

ButtonRef ShopRefresh(Action done, std::function<void(bool waiting)> waiting) {
    return PricedButton("core-button-bar", Cores::ShopRefresh, UiText::ShopCoresButton,
                        [done = std::move(done), waiting = std::move(waiting)] { AskForNewStock(done, waiting); });
}

void Ask(const GameData::CoreTarget& target, Action done) {
    Confirm(UiText::CoreTitle(target.Use), UiText::CoreGives(target.Use, GameData::Progress()), target.Cost(),
            [target, spent = OnSpent(std::move(done))] { spent(GameData::UseCores(target)); });
}

} // namespace Quenvarrith::CoreOffer
