/*
 * Lists the achievement chains with their progress, prizes and one button each, and shows the
 * wallet in the top bar. Each refresh reads the next step and the count of every chain, sorts the
 * chains by how close they are to a claim, and builds the rows again. A row's button claims the
 * step, leads to the page where the chain is earned, or stands disabled when the chain is
 * finished. A successful claim refreshes the page, which moves the chain to its next step and new
 * place.
 */
#include "ui/pages/achievements/achievements_screen.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"

#include <algorithm>

namespace Quenvarrith::AchievementsScreen {
namespace {

constexpr int ChipsPerRow = 3;

struct Entry {
    // Points into Achievements::All, not at a copy, and the GO button later relies on that same
    // chain still being there.
    const Achievement* Chain = nullptr;
    const AchievementStep* Step = nullptr; ///< Null once every step is claimed.
    int Have = 0;
    float Key = 0;
};

/// Claimable steps first, then the chains nearest their next target, and finished chains last.
float SortKey(const AchievementStep* step, int have) {
    if (!step)
        return -1;
    if (have >= step->Target)
        return 2;
    // Only a count below the target gets here, so the share stays under 1 and cannot reach the 2
    // of a claimable step. With a target of 10, a count of 4 gives 0.4 and a count of 10 has
    // already returned 2. A target of 0 with a count of 0 also returns earlier, so nothing is
    // divided by zero.
    return static_cast<float>(have) / static_cast<float>(step->Target);
}

class AchievementsPage {
public:
    AchievementsPage(ElementRef root, GameApp& app) : app(app) {
        root->Add({
            Ui::Row("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text(UiText::AchievementsTitle, "t-h1"), wallet}),
            list,
        });
        Refresh();
    }

private:
    void Refresh() {
        list->Clear();
        list->Add(Ui::Text(UiText::AchievementsNote, "t-muted achievement-note"));
        std::vector<Entry> entries;
        for (const Achievement& chain : Achievements::All) {
            const AchievementStep* step = Achievements::Next(chain, GameData::Progress());
            const int have = GameData::AchievementProgress(chain);
            entries.push_back({&chain, step, have, SortKey(step, have)});
        }
        // Equal keys are common, as all claimable steps share 2 and all finished chains share -1.
        // The stable sort keeps those in the order of Achievements::All.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key > b.Key; });
        for (const Entry& entry : entries)
            list->Add(Row(*entry.Chain, entry.Step, entry.Have));
        Ui::FillWallet(wallet);
    }

    ElementRef Row(const Achievement& chain, const AchievementStep* step, int have) {
        // A finished chain has no next step and shows its last one, so a chain must have at least
        // one step.
        const AchievementStep& shown = step ? *step : chain.Steps.back();
        const bool ready = step && have >= step->Target;
        const GameContent& content = GameData::Content();

        const ElementRef prizes = Ui::Row("achievement-rewards");
        std::vector<ElementRef> chips = Prizes(shown.Reward);
        // Brings each row to exactly three places so that the columns line up. Two chips gain one
        // null reference, drawn below as an empty place, and chips past the third are dropped.
        chips.resize(ChipsPerRow);
        for (ElementRef& chip : chips)
            prizes->Add(chip ? chip : Ui::El("achievement-prize achievement-prize-none"));

        const std::string_view classes = ready  ? "achievement achievement-ready"
                                         : step ? "achievement"
                                                : "achievement achievement-done";
        // The count may pass the target: 12 of 10 gives 1.2, which the bar caps at 1 while its
        // text still receives 12.
        const float share = static_cast<float>(have) / static_cast<float>(shown.Target);
        return Ui::Row(
            classes, {
                         Ui::El("grow achievement-text",
                                {
                                    Ui::Text(UiText::AchievementGoal(chain, shown.Target, content), "achievement-goal"),
                                    Ui::El("achievement-bar",
                                           {
                                               Ui::Fill(std::min(1.0f, share), "achievement-bar-fill"),
                                               Ui::Text(UiText::AchievementCount(chain, have, shown.Target, content),
                                                        "achievement-bar-text"),
                                           }),
                                }),
                         prizes,
                         Button(chain, step, ready),
                     });
    }

    ButtonRef Button(const Achievement& chain, const AchievementStep* step, bool ready) {
        if (!step)
            return Ui::EnabledIf(false, Ui::Btn(UiText::AchievementDone, "btn achievement-go", {}));
        if (!ready)
            return Ui::Btn("GO", "btn btn-blue achievement-go", [this, &chain] { Go(app, chain); });
        // The id is kept by value for the later press. If the claim is refused, there is neither a
        // sound nor a redraw, and the row stays as it was.
        return Ui::Btn(UiText::Claim, "btn btn-primary achievement-go", [this, id = chain.Id] {
            if (!GameData::ClaimAchievement(id))
                return;
            Sound::Play("claim");
            Refresh();
        });
    }

    GameApp& app;
    ElementRef wallet = Ui::El("wallet");
    ScrollViewRef list = Ui::List("grow achievement-list");
};

} // namespace

ElementRef Build(GameApp& app) {
    const ElementRef root = Ui::El("screen achievements-screen");
    root->Own<AchievementsPage>(root, app);
    return root;
}

} // namespace Quenvarrith::AchievementsScreen
