/*
 * Builds the page's frame once and refills its parts from the player's progress at each refresh.
 * The open panel is remembered by its builder, so it can be made anew when that progress changes.
 * A purchase ties these together: it takes a snapshot, buys, redraws the page, rebuilds the panel
 * and then shows what has grown. The tutorial's anchor name sits on the train button, and a panel
 * may borrow it until it closes.
 */
#include "ui/pages/fighter/fighter_page.h"

#include "ui/kit/overlays/stat_up.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/pages/fighter/fighter_stage.h"
#include "ui/pages/roster/roster_screen.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith {
namespace {

constexpr int CountUpMs = 380;

} // namespace

FighterPage::FighterPage(ElementRef root, GameApp& app, const CharacterDefinition& fighter)
    : root(root), app(app), fighter(fighter), previous(RosterScreen::Next(fighter, -1)),
      following(RosterScreen::Next(fighter, 1)) {
    wallet = Ui::El("wallet");
    left = Ui::El("hero-left");
    stage = FighterStage::Stage();
    figure = FighterStage::Figure(fighter);
    slots = Ui::Decoration("hero-slots");
    plate = Ui::El("hero-plate");
    middle = Ui::El("grow hero-middle", {stage, figure, slots, plate});
    right = Ui::El("hero-right");
    overlay = Ui::El("overlay");
    overlay->SetDisplayed(false);

    root->Add({
        Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }), wallet}),
        Ui::Row("grow hero-main", {left, middle, right}),
        overlay,
    });
    // `arriving` is still true during this first refresh, which is what makes the bars count up.
    // Later refreshes show their values at once.
    Refresh();
    arriving = false;
}

const FighterProgress& FighterPage::Record() const {
    return GameData::Progress().For(fighter.Id);
}

void FighterPage::Refresh() {
    wallet->Refill({Ui::Gold()});
    Ui::FillWallet(wallet, true);
    FillLeft();
    FighterStage::SetLocked(stage, figure, !Record().Unlocked);
    FillSlots();
    FillPlate();
    FillRight();
}

ElementRef FighterPage::Bar(std::string_view fillClasses, int value, int needed,
                            std::function<std::string(int)> text) const {
    // Having 30 of 120 fills a quarter, and more than is needed still fills the bar just once.
    // When nothing is needed, the bar is full, which also avoids dividing by zero.
    const float share = needed > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(needed)) : 1;
    const ElementRef fill = Ui::AddClasses(Ui::Fill(share, "hero-bar-fill"), fillClasses);
    // The wording is used here before the count-up takes it over by move, so these two steps
    // cannot be swapped.
    const LabelRef label = Ui::Text(text(value), "hero-bar-text");
    if (arriving && needed > 0)
        Ui::CountUp(label, value, std::move(text), fill, share, CountUpMs);
    return Ui::El("hero-bar", {fill, label});
}

void FighterPage::Show(PanelBuilder panel) {
    // The new panel is built before the old one is removed. A null result closes the overlay, as
    // when a purchase leaves a panel with nothing to show.
    const ElementRef built = panel(*this);
    if (!built)
        return Close();
    open = std::move(panel);
    overlay->Refill({built});
    overlay->SetDisplayed(true);
}

void FighterPage::Close() {
    open = {};
    overlay->Clear();
    overlay->SetDisplayed(false);
    // Gives the anchor back in case the closed panel had taken it over.
    if (trainButton)
        trainButton->SetName(FighterParts::UpgradeAnchor);
}

Ui::Action FighterPage::Opener(PanelBuilder panel) {
    // Passes a copy of the builder, so the same button can open its panel again.
    return [this, panel = std::move(panel)] { Show(panel); };
}

ElementRef FighterPage::Modal(std::string title, std::string subtitle, ElementRef body) {
    const ElementRef titles =
        Ui::El("grow", {Ui::Text(std::move(title), "t-h2"), Ui::Text(std::move(subtitle), "t-muted")});
    return Ui::El("overlay-panel hero-panel " + Ui::LineageClass(fighter.Lineage),
                  {Ui::Row("overlay-head", {titles, Ui::Close([this] { Close(); })}), Ui::AddClasses(body, "grow")});
}

void FighterPage::TakeOverTrainAnchor(ElementRef button) {
    if (!trainButton)
        return;
    // The name is cleared here first, so that the two buttons do not both answer to the anchor.
    trainButton->SetName("");
    button->SetName(FighterParts::UpgradeAnchor);
}

void FighterPage::Purchase(std::string_view sound, const std::function<bool()>& buy) {
    // Has to be taken before `buy` runs, or there would be nothing to compare the new state with.
    const FighterSnapshot before = FighterSnapshot::Of(fighter);
    if (!buy())
        return;
    Sound::Play(sound);
    Refresh();
    // Comes after the refresh, because that makes a new train button bearing the anchor, which the
    // rebuilt panel may then take over.
    if (open)
        Show(open);
    Ui::Enter(middle, "bump");
    Ui::Enter(right, "bump");
    // A purchase that changes nothing in the snapshot redraws the page without a celebration.
    if (const FighterSnapshot now = FighterSnapshot::Of(fighter); !now.SameAs(before))
        root->Add(StatUp::Build(fighter, before, now));
}

void FighterPage::Equip(GearPiece piece) {
    Purchase("equip", [&] { return GameData::Equip(fighter, piece); });
}

} // namespace Quenvarrith
