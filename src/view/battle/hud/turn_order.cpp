/*
 * Draws the forecast of coming turns as a strip of faces, each with a portrait or an initial,
 * perhaps a badge, and a tip on tap. Refresh rebuilds the whole strip from the engine's prediction
 * and compares it with the fighters shown before, to choose which faces pop in.
 */
#include "view/battle/hud/turn_order.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/sound.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith {
namespace {

ElementRef Badge(const TurnForecast& turn) {
    // A stunned fighter gets no badge, however ready its abilities are. When both are ready, the
    // ultimate's badge wins.
    if (turn.Stunned || !(turn.UltimateReady || turn.SpecialReady))
        return nullptr;
    return Ui::Decoration(turn.UltimateReady ? "order-badge order-ultimate" : "order-badge order-special");
}

ElementRef Face(const TurnForecast& turn, int place) {
    const Combatant& fighter = *turn.Fighter;
    const bool ally = fighter.Team == 0;
    const ElementRef face = Ui::El(ally ? "order-face order-ally" : "order-face order-enemy");
    face->SetClass("order-now", place == 0);
    face->SetClass("order-stunned", turn.Stunned);
    if (TexturePtr portrait = CharacterVisualCatalog::PortraitOf(fighter.Definition.Id))
        face->Style().Picture(std::move(portrait));
    else
        face->Add(Ui::Text(Ui::Initial(fighter.Name()), "order-initial"));
    face->Add(Badge(turn));

    // The callback copies the forecast, so the tip tells what held when the face was made.
    return Ui::Tappable(face, [face, turn, place, ally, name = fighter.Name()] {
        Sound::Play("click");
        Ui::Tip(face, UiText::TurnOrderTitle(name, ally),
                UiText::TurnOrderInfo(place, turn.SpecialReady, turn.UltimateReady, turn.Stunned));
    });
}

} // namespace

TurnOrder::TurnOrder() : strip(Ui::Decoration("turn-order")) {}

void TurnOrder::Refresh(const BattleEngine& engine) {
    strip->Clear();
    std::vector<const Combatant*> fighters;
    for (const TurnForecast& turn : engine.PredictTurns(TurnsShown)) {
        const std::size_t place = fighters.size();
        const ElementRef face = strip->Add(Face(turn, static_cast<int>(place)));
        // A face that moved one place forward, or kept its place, does not pop. If A, B, C becomes
        // B, C, A, then B and C merely slid, while A was at neither place 3 nor place 2 and pops
        // in. Nothing pops on the first filling.
        if (!shown.empty() && !WasAt(turn.Fighter, place + 1) && !WasAt(turn.Fighter, place))
            Ui::Enter(face, "pop");
        fighters.push_back(turn.Fighter);
    }
    // Replaced only after the loop, which compares against the old order.
    shown = std::move(fighters);
}

void TurnOrder::Clear() {
    strip->Clear();
    // With no old order, the next Refresh counts as a first filling.
    shown.clear();
}

bool TurnOrder::WasAt(const Combatant* fighter, std::size_t place) const {
    return place < shown.size() && shown[place] == fighter;
}

} // namespace Quenvarrith
