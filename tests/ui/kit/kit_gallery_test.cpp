// Sample pages that show every builder, widget and overlay of the kit.
#include "support/client/gallery.h"

#include "battle/growth/progression.h"
#include "engine/toolkit/slider.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/overlays/gear_users.h"
#include "ui/kit/overlays/scales_progress.h"
#include "ui/kit/overlays/update_notes.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/kit/widgets/status_icon.h"
#include "ui/kit/widgets/text_box.h"

namespace Quenvarrith {
namespace {

using namespace Ui;
using Testing::TestClient;

/// A held splash keeps the game from opening a page of its own.
constexpr const char* Options = "-testProgress -holdSplash";
constexpr GearKind RareBelt{GearGrade::Rare, Role::Tank, GearPiece::Belt};

void Nothing() {}

// An index past the last fighter throws. ShowPictures asks for 0 to 7, so the data must hold at
// least eight.
const CharacterDefinition& Fighter(int index) {
    return *GameData::AllFighters().at(index);
}

// The children wrap onto further rows with a gap between them, so one line can hold more than the
// screen is wide.
ElementRef Line(ElementList children = {}) {
    const ElementRef row = Row("", children);
    row->Style().Set("gap", "10px").Set("flex-wrap", "wrap");
    return row;
}

void ShowPage(TestClient& client, std::string title, ElementList lines) {
    const ScrollViewRef list = List("grow", lines);
    // Set on the inner content, so the padding scrolls along with the lines.
    list->Content()->Style().Set("padding", "16px").Set("gap", "14px");
    const ElementRef bar = El(
        "top-bar", {Back(Nothing), Text(std::move(title), "t-h1"), ResetCountdown(), El("wallet", {Energy(), Gold()})});
    // The splash that the options hold in place is hidden, as it would otherwise stay over the
    // page.
    client.Root()->Find("splash")->SetDisplayed(false);
    client.App().Show(El("screen", {bar, list}));
    // Comes last, so an overlay opened by the caller meets a page that has finished moving.
    client.Settle();
}

ElementRef Buttons() {
    const ButtonRef fight = Btn("FIGHT", "btn btn-primary btn-big", Nothing);
    Shine(fight);
    const ButtonRef marked = Btn("PLAIN", "btn", Nothing);
    marked->Add(GlowDot(""));
    return Line({Glowing(fight), marked, Btn("BLUE", "btn btn-blue", Nothing), Btn("DANGER", "btn btn-danger", Nothing),
                 EnabledIf(false, Btn("LOCKED", "btn btn-primary", Nothing)),
                 Btn("GHOST", "btn btn-ghost btn-small", Nothing), CoreOffer::ShopRefresh(Nothing), Close(Nothing)});
}

ElementRef Signs() {
    const ElementRef line = Line();
    // Heart has to stay the last shape, as one listed after it would not be shown.
    for (int shape = 0; shape <= static_cast<int>(Glyph::Shape::Heart); ++shape)
        line->Add(Make<Glyph>(static_cast<Glyph::Shape>(shape)));
    // The second argument runs through 0, 1, 2 and 3 again and again, so type 5 gets 1.
    for (int type = 0; type < StatusTypeCount; ++type)
        line->Add(Make<StatusIcon>(static_cast<StatusType>(type), type % 4));
    return line;
}

ElementRef Wide(ElementRef element) {
    element->Style().Width(220);
    return element;
}

void ShowControls(TestClient& client) {
    // The chips stand in their plain, chosen, coloured and disabled forms. The body text holds a
    // colour tag, which would be seen written out if markup were not read.
    ShowPage(client, "CONTROLS",
             {Buttons(),
              Line({Btn("ALL", "chip chip-on", Nothing), Btn("CHAMPIONS", "chip", Nothing),
                    Btn("TIDE", "chip lin-tide", Nothing), Btn("EMBER", "chip chip-on lin-ember", Nothing),
                    EnabledIf(false, Btn("CHAPTER 5", "chip", Nothing)), Text("CLEARED", "mission-tag"), Pips(3),
                    Stars(4, "")}),
              Signs(),
              Line({Wide(Make<TextBox>(TextBox::Kind::Email, "Your e-mail address", 254)), Wide(Make<Slider>(0, 10, 6)),
                    Wide(El("bar", {Fill(0.6f, "bar-fill bar-gold")})),
                    Make<LinkButton>("PRIVACY POLICY", "btn btn-small", "https://example.org")}),
              El("panel", {Text("AN EYEBROW", "t-eyebrow"), Text("A PANEL'S HEADING", "t-h2"),
                           Text("Body text, with a word in <color=#FFC73D>gold</color>.", "t-body"),
                           Text("A muted remark.", "t-muted"), PowerVs(12400, 13950)})});
}

ElementRef Card(const CharacterDefinition& fighter) {
    return Wide(El("card " + LineageClass(fighter.Lineage),
                   {El("card-stripe lin-bg"), El("card-portrait", {Portrait(fighter)}),
                    El("card-body grow", {Text(fighter.Name, "t-h2"), Text("10 scales", "t-muted")})}));
}

void ShowPictures(TestClient& client) {
    const ScrollViewRef cards = Strip();
    cards->Content()->Style().Set("gap", "10px");
    const ElementRef enemies = El("battle-enemies");
    // Each fighter appears twice, as a card and as an enemy. The eight cards ask for 8 x 220 + 7 x
    // 10 = 1830 in width, and a strip lets them scroll.
    for (int index = 0; index < 8; ++index) {
        cards->Add(Card(Fighter(index)));
        enemies->Add(EnemyFace(Fighter(index), Fighter(index).Name, Progression::AtLevel(12)));
    }
    const ElementRef prizes =
        El("reward-grid", {Prize(Icon("gold", "icon reward-icon"), "+12,500", "GOLD"),
                           Prize(Icon("scales", "icon reward-icon"), "+2", "SCALES FOR EACH FIGHTER"),
                           Prize(ScalesFace(Fighter(0), "reward-face"), "+5", "SCALES")});
    // The pictures depend on the order of the gear kinds, as each is named by its index.
    for (const int kind : {0, 39, 89})
        prizes->Add(Prize(GearIcon(GearKind::FromIndex(kind), "reward-icon", true), "+3", "GEAR"));
    // These prizes pass no caption, unlike those above.
    for (const ScrollKind kind : {ScrollKind::Adept, ScrollKind::Grandmaster})
        prizes->Add(Prize(ScrollIcon(kind, "reward-icon"), "+1"));
    ShowPage(client, "PICTURES", {cards, enemies, prizes, Line({Wallet(), RaidEnergy(), RaidEnergyCountdown()})});
}

// Makes an entry that opens something over the pictures page. The page comes first, since kit-tip
// looks for a wallet item in it. open is copied into the entry, which outlives this call.
Testing::GalleryEntry OverPictures(std::string name, Action open) {
    return {std::move(name), Options, [open](TestClient& client) {
                ShowPictures(client);
                open();
            }};
}

// The list is built when the program starts, before any client exists, so Fighter and the other
// calls into game data stand inside lambdas that run when an entry is shown.
const Testing::Gallery gallery = {
    {"kit-controls", Options, ShowControls},
    {"kit-pictures", Options, ShowPictures},
    OverPictures("kit-tip", [] { Root()->Find("wallet-item")->Send(EventType::Click); }),
    OverPictures("kit-gear-users", [] { GearUsers(GearKind{}, true); }),
    OverPictures("kit-gear-users-piece", [] { GearUsers(RareBelt, false); }),
    OverPictures("kit-scales", [] { ScalesProgress(Fighter(0)); }),
    OverPictures("kit-core-offer", [] { CoreOffer::Ask({}); }),
    OverPictures("kit-core-offer-short",
                 [] {
                     // Set before the offer opens; the entry above leaves the count as the options
                     // made it.
                     GameData::Progress().EmberCores = 3;
                     CoreOffer::Ask({});
                 }),
    OverPictures("kit-update-notes", UpdateNotes::Show),
};

} // namespace
} // namespace Quenvarrith
