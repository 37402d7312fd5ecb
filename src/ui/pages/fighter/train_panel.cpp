// The panel in which the player picks a level to train to.
#include "engine/toolkit/slider.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/train_stop.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith::FighterPanels {
namespace {

// Tells which limit holds the player at this level. The order matters: at the highest level there
// is no next level to price, so the caps are tested before TrainCost is asked about limit + 1. If
// that level costs 500 training and the player has 600, gold is named as the obstacle; with 400 it
// is training, even if gold is short too.
TrainStop WhatStopsAt(const CharacterDefinition& fighter, int limit) {
    PlayerProgress& progress = GameData::Progress();
    if (limit >= Progression::MaxLevel)
        return TrainStop::LevelCap;
    if (limit >= progress.PlayerLevel())
        return TrainStop::PlayerLevel;
    return progress.Training >= progress.TrainCost(fighter, limit + 1).Training ? TrainStop::Gold : TrainStop::Training;
}

// The caller keeps the value label, which lets Pick change the number later without building the
// box again.
ElementRef CostBox(std::string_view icon, std::string name, LabelRef value) {
    return Ui::Row("grow train-cost",
                   {Ui::Icon(icon, "icon train-cost-icon"), Ui::Text(std::move(name), "grow train-cost-name"), value});
}

// Holds the chosen level and keeps the labels, slider and step buttons in line with it. The slider
// and both buttons report to Pick, the one place that sets target. The handlers hold this object,
// so it must live as long as the elements it fills.
class LevelPicker {
public:
    LevelPicker(ElementRef body, FighterPage& page, int limit) : page(page), from(page.Record().Level), limit(limit) {
        const ElementRef confirm = Ui::Btn("btn btn-primary hero-big train-confirm", [this] { Train(); },
                                           {Ui::Text(UiText::Train, "price-button-label")});
        page.TakeOverTrainAnchor(confirm);
        // The slider needs at least two levels to choose from: from level 4 with a limit of 5
        // there is only one, so no row is made and the slider stays null.
        body->Add({
            levels,
            from + 1 < limit ? SliderRow() : nullptr,
            Ui::Text(UiText::TrainLimitReason(WhatStopsAt(page.Fighter(), limit), limit), "t-muted train-note"),
            Ui::Row("train-costs", {CostBox("training", UiText::TrainingWord, trainingCost),
                                    CostBox("gold", UiText::GoldWord, goldCost)}),
            confirm,
        });
        // Comes last because Pick writes to the slider and buttons made above. The highest level
        // within reach is the starting choice, unless a launch option names another.
        Pick(LaunchOptions::Int("testTrainTo").value_or(limit));
    }

private:
    ElementRef SliderRow() {
        slider = Make<Slider>(from + 1, limit, limit, "grow train-slider");
        slider->OnChange([this](int level) { Pick(level); });
        minus = Ui::Btn("-", "btn btn-small train-step", [this] { Pick(target - 1); });
        plus = Ui::Btn("+", "btn btn-small train-step", [this] { Pick(target + 1); });
        return Ui::Row("train-slider-row", {minus, slider, plus});
    }

    // The range starts one above the present level, which needs from to be below limit; Train
    // checks that before making a picker. From level 4 with a limit of 9, a request for 12 becomes
    // 9 and one for 3 becomes 5. The costs are asked for the clamped level.
    void Pick(int level) {
        PlayerProgress& progress = GameData::Progress();
        target = std::clamp(level, from + 1, limit);
        const TrainingCost cost = progress.TrainCost(page.Fighter(), target);
        levels->SetText(UiText::TrainLevels(from, target));
        trainingCost->SetText(UiText::TrainCostOf(cost.Training, progress.Training));
        goldCost->SetText(UiText::TrainCostOf(cost.Gold, progress.Gold));
        if (!slider)
            return;
        slider->SetValue(target);
        // Each step button is disabled at its own end of the range, so at level 5 in that range
        // only plus works.
        minus->SetEnabled(from + 1 < target);
        plus->SetEnabled(target < limit);
    }

    // The panel closes only if the training went through; after a failure it stays open with the
    // choice intact.
    void Train() {
        page.Purchase("levelup", [this] {
            const bool trained = GameData::TrainTo(page.Fighter(), target);
            if (trained)
                page.Close();
            return trained;
        });
    }

    FighterPage& page;
    const int from;
    const int limit;
    int target = 0;
    LabelRef levels = Ui::Text("", "train-levels");
    LabelRef trainingCost = Ui::Text("", "train-cost-value");
    LabelRef goldCost = Ui::Text("", "train-cost-value");
    // Null when only one level is within reach.
    SliderRef slider;
    ElementRef minus, plus;
};

} // namespace

// Gives null when no level can be gained now, so callers must allow for having no panel. The body
// takes the picker as its own, because the picker's handlers are used for as long as the body is
// shown.
ElementRef Train(FighterPage& page) {
    const int limit = GameData::Progress().TrainLimit(page.Fighter());
    if (page.Record().Level >= limit)
        return nullptr;
    const ElementRef body = Ui::El("train-body");
    body->Own<LevelPicker>(body, page, limit);
    return page.Modal(UiText::TrainTitle(page.Fighter().Name), "", body);
}

} // namespace Quenvarrith::FighterPanels
