/*
 * Builds the result card and the pause card once, then shows and hides their overlays. Opening the
 * result fills in its heading, note and prizes anew, and may start a timer that continues without
 * a press. The pause card works through the global time scale: opening sets it to 0, and closing
 * sets it to the battle speed in the settings.
 */
#include "view/battle/hud/cards.h"

#include "engine/core/time.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/settings.h"

namespace Quenvarrith {
namespace {

constexpr int CardDelayMs = 120;
constexpr int FirstPrizeMs = 400;
constexpr int NextPrizeMs = 70;
constexpr int AutoContinueMs = 3000;

} // namespace

ResultCard::ResultCard(std::function<void()> onPlayAgain, std::function<void()> onContinue)
    : onContinue(onContinue), title(Ui::Text("", "result-title")), prizes(Ui::El("reward-grid result-prizes")),
      detail(Ui::Plain("", "t-body result-detail")), card(Ui::El("result-card", {title, prizes, detail})),
      overlay(Ui::El("result", {card})) {
    if (onPlayAgain)
        card->Add(Ui::Btn("PLAY AGAIN", "btn btn-primary", std::move(onPlayAgain)));
    // The member was copied from the parameter before this move, and Open() uses that copy for its
    // timer.
    card->Add(Ui::Btn(UiText::Continue, "btn", std::move(onContinue)));
    Close();
}

bool ResultCard::IsOpen() const {
    return overlay->IsDisplayed();
}

void ResultCard::Open(bool won, std::string heading, const BattleResult& result) {
    title->SetText(std::move(heading));
    title->SetClass("result-win", won);
    title->SetClass("result-loss", !won);
    detail->SetText(result.Note);
    detail->SetDisplayed(!result.Note.empty());

    prizes->Clear();
    prizes->SetDisplayed(!result.Prizes.empty());
    for (const ElementRef& prize : result.Prizes) {
        // The count is read before the prize is added, so the first waits 400 ms and the third 400
        // + 70 * 2 = 540 ms.
        const int delay = FirstPrizeMs + NextPrizeMs * prizes->ChildCount();
        Ui::Enter(prizes->Add(prize), "pop", delay);
    }

    overlay->SetDisplayed(true);
    Ui::Enter(overlay, "fade");
    Ui::Enter(card, "reveal", CardDelayMs);
    if (LaunchOptions::Has("autoContinue"))
        autoContinue = overlay->After(AutoContinueMs, onContinue);
}

void ResultCard::Close() {
    overlay->SetDisplayed(false);
    // Without this, a timer from the last result could still continue after the card was closed
    // for a new fight.
    autoContinue.Cancel();
}

PauseCard::PauseCard(std::function<void()> onRetreat) {
    card = Ui::El("result-card", {
                                     Ui::Text(UiText::Paused, "result-title result-win"),
                                     Ui::Text(UiText::RetreatWarning, "t-body result-detail"),
                                     Ui::Btn(UiText::KeepFighting, "btn btn-primary", [this] { Close(); }),
                                     Ui::Btn(UiText::Retreat, "btn", std::move(onRetreat)),
                                 });
    overlay = Ui::Named(Ui::El("result", {card}), "battle-paused");
    // Starts hidden, and through Close() also sets game time to the player's speed.
    Close();
}

void PauseCard::Open() {
    overlay->SetDisplayed(true);
    Ui::Enter(card, "pop");
    Time::SetScale(0);
}

void PauseCard::Close() {
    overlay->SetDisplayed(false);
    // Read afresh, so a speed chosen during the pause takes effect here.
    Time::SetScale(static_cast<float>(Settings::BattleSpeed()));
}

} // namespace Quenvarrith
