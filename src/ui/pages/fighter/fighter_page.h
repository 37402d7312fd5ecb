// The state of one shown fighter page: its three columns, the panel that is open over them, and its purchases.
#pragma once

#include "battle/growth/fighter_progress.h"
#include "ui/kit/buttons.h"
#include "ui/kit/fighter_snapshot.h"

namespace Quenvarrith {

class GameApp;

/// Owned by its root, so the callbacks of the page and of its panels may refer to it.
class FighterPage {
public:
    /// Builds a panel from the progress as it is now; null when there is nothing to show.
    using PanelBuilder = std::function<ElementRef(FighterPage&)>;

    FighterPage(ElementRef root, GameApp& app, const CharacterDefinition& fighter);

    GameApp& App() const { return app; }
    const CharacterDefinition& Fighter() const { return fighter; }
    const FighterProgress& Record() const;

    /// Opens a panel in place of the open one. It is built anew after each purchase.
    void Show(PanelBuilder panel);
    void Close();
    /// An ordinary panel around a body, with a button that closes it.
    ElementRef Modal(std::string title, std::string subtitle, ElementRef body);
    /// Until the panel closes, the tutorial points at this button of it instead of at TRAIN.
    void TakeOverTrainAnchor(ElementRef button);

    /// Runs `buy`, and if that succeeds, redraws the page and celebrates whatever has grown.
    void Purchase(std::string_view sound, const std::function<bool()>& buy);
    void Equip(GearPiece piece);

private:
    void Refresh();
    Ui::Action Opener(PanelBuilder panel);
    /// `text` words any value from 0 up to `value`, for counting up.
    ElementRef Bar(std::string_view fillClasses, int value, int needed, std::function<std::string(int)> text) const;

    // fighter_abilities_column.cpp
    void FillLeft();
    ElementRef AbilityRow(int index);
    void AddTraining();

    // fighter_stage_column.cpp
    void FillSlots();
    ElementRef GearSlot(GearPiece piece);
    void FillPlate();
    ElementRef TierUpButton();
    ElementRef Arrows();
    ElementRef Heart();
    void ToggleFavorite();

    // fighter_rank_column.cpp
    void FillRight();
    ElementRef PowerRow();
    ElementRef RankBlock();
    ElementRef MainButton();
    void Unlock();

    ElementRef root;
    GameApp& app;
    const CharacterDefinition& fighter;
    // Fixed at the start, so that a heart or an upgrade, which reorders the roster, does not change where they lead.
    const CharacterDefinition* previous;
    const CharacterDefinition* following;

    ElementRef wallet, left, middle, right, stage, figure, slots, plate, overlay;
    ElementRef trainButton; ///< Null unless training is possible.
    PanelBuilder open;
    bool arriving = true; ///< The bars count up only at first.
};

} // namespace Quenvarrith
