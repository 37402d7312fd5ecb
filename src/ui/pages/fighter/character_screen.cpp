/*
 * Builds the root element of a fighter's screen and gives it a page that fills it. Launch options
 * can then open one of the panels, or play a sample celebration, on top of the finished page.
 */
#include "ui/pages/fighter/character_screen.h"

#include "ui/kit/overlays/stat_up.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith::CharacterScreen {
namespace {

constexpr int SampleStatUpDelayMs = 400;

/// Celebrates as if the fighter had just grown to what it is.
void ShowSampleStatUp(ElementRef root, const CharacterDefinition& fighter) {
    const FighterSnapshot after = FighterSnapshot::Of(fighter);
    // The earlier state is a lowered copy, so the fighter's real progress is not touched.
    FighterSnapshot before = after;
    --before.Level;
    if (LaunchOptions::Has("testRankUp"))
        before.Rank = std::max(1, before.Rank - 1);
    Stats& stats = before.Stats;
    // Multiplies before dividing, as 95 / 100 alone would be 0 in whole numbers. A value of 1000
    // becomes 950, and 10 becomes 9.
    for (int* value : {&stats.Health, &stats.Damage, &stats.Armor, &stats.Focus, &before.Power})
        *value = *value * 95 / 100;
    root->After(SampleStatUpDelayMs,
                [root, &fighter, before, after] { root->Add(StatUp::Build(fighter, before, after)); });
}

int TestAbility(const CharacterDefinition& fighter) {
    const int last = static_cast<int>(fighter.Abilities.size()) - 1;
    // The default is the second ability. A fighter with a single one has `last` at 0, which brings
    // the index down to 0.
    return std::clamp(LaunchOptions::Int("testAbility").value_or(1), 0, last);
}

void OpenTestPanel(ElementRef root, FighterPage& page) {
    const std::string name = LaunchOptions::Value("testPanel", "");
    if (name == "ability")
        page.Show(FighterPanels::Ability(TestAbility(page.Fighter())));
    else if (name == "piece")
        page.Show(FighterPanels::Piece(GearPiece::Bracers));
    else if (name == "scales")
        page.Show(FighterPanels::Scales);
    else if (name == "train")
        page.Show(FighterPanels::Train);
    else if (name == "stats")
        page.Show(FighterPanels::Stats);
    else if (name == "statup")
        ShowSampleStatUp(root, page.Fighter());
}

} // namespace

ElementRef Build(GameApp& app, const CharacterDefinition& character) {
    const ElementRef root = Ui::El("screen hero " + Ui::LineageClass(character.Lineage));
    OpenTestPanel(root, root->Own<FighterPage>(root, app, character));
    return root;
}

} // namespace Quenvarrith::CharacterScreen
