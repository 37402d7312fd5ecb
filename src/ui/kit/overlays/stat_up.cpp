/*
 * Shows a fighter's upgrade as a timed sequence: the side panel, its stat rows one after another,
 * then the power and the button. Build makes the root and lets it own a Celebration, which fills
 * the root and handles its events. A single optional time, `readyAt`, ties the parts together:
 * while it is empty a tap skips the sequence, and once it has passed the button dismisses the
 * whole. Both the timer at the end of the sequence and a skip set it.
 */
#include "ui/kit/overlays/stat_up.h"

#include "engine/core/time.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/live_figure.h"
#include "ui/shell/services/sound.h"
#include "view/fighters/turntable.h"

namespace Quenvarrith::StatUp {
namespace {

constexpr LiveFigure::Shot CloseUp{.Width = 800, .Height = 800, .SideTurn = Turntable::PageTurn};

// The sequence, in milliseconds. The last three count from the last row.
constexpr int SideAt = 250;
constexpr int RowsFrom = 450;
constexpr int RowStep = 80;
constexpr int PowerAfter = 160;
constexpr int ButtonAfter = 280;
constexpr int ReadyAfter = 310;
/// So that the tap that skips cannot also dismiss.
constexpr double SkipGuardSeconds = 0.25;

// One row of the table: its label, the Stats member it reads, the unit put after both numbers, and
// whether the row stays when the value has not changed.
struct StatLine {
    const char* Name;
    int Stats::*Value;
    const char* Unit;
    bool ShownUnchanged;
};

constexpr StatLine StatLines[] = {
    {UiText::StatHealth, &Stats::Health, "", true},
    {UiText::StatDamage, &Stats::Damage, "", true},
    {UiText::StatArmor, &Stats::Armor, "", true},
    {UiText::StatFocus, &Stats::Focus, "", true},
    {UiText::StatResist, &Stats::Resist, "%", true},
    {UiText::StatSpeed, &Stats::Speed, "", false},
    {UiText::StatCritChance, &Stats::CritChance, "%", false},
    {UiText::StatCritDamage, &Stats::CritDamage, "%", false},
};

// The member pointer lets one loop read the same stat from both snapshots. Speed going from 100 to
// 100 gets no row, while an unchanged Health keeps its row.
std::vector<ElementRef> StatRows(const Stats& before, const Stats& after) {
    std::vector<ElementRef> rows;
    for (const StatLine& line : StatLines) {
        const int was = before.*line.Value;
        const int now = after.*line.Value;
        if (was == now && !line.ShownUnchanged)
            continue;
        const LabelRef nowLabel = Ui::Text(UiText::Number(now) + line.Unit, "statup-now");
        // Marks a rise only; an equal or lower value keeps the plain look.
        nowLabel->SetClass("statup-up", now > was);
        rows.push_back(Ui::Row("statup-row", {Ui::Text(line.Name, "statup-stat grow"),
                                              Ui::Text(UiText::Number(was) + line.Unit, "statup-was"),
                                              Ui::Text(UiText::StatUpArrow, "statup-arrow"), nowLabel}));
    }
    return rows;
}

ElementRef Stars(int rankBefore, int rankAfter) {
    const ElementRef row = Ui::Row("statup-stars");
    for (int rank = 1; rank <= Progression::MaxRank; ++rank) {
        const ElementRef star = row->Add(Ui::AddClasses(Ui::Star(rank <= rankAfter), "statup-star"));
        // From rank 2 to rank 4, stars 1 to 4 are lit and stars 3 and 4 are marked as new. With
        // equal ranks none is new.
        star->SetClass("statup-star-new", rankBefore < rank && rank <= rankAfter);
    }
    return row;
}

ElementRef PowerRow(int before, int after) {
    return Ui::Row("statup-power", {Ui::Text(UiText::Number(before), "statup-power-was"),
                                    Ui::Text(UiText::StatUpArrow, "statup-arrow statup-power-arrow"),
                                    Ui::Text(UiText::Number(after), "statup-power-now")});
}

// Fills the root and runs its sequence. `side` and `button` have initialisers of their own, so
// they exist before the constructor's body adds to them.
class Celebration {
public:
    Celebration(ElementRef root, const CharacterDefinition& fighter, const FighterSnapshot& before,
                const FighterSnapshot& after, Ui::Action closed)
        : root(root), closed(std::move(closed)), figure(Make<LiveFigure>(fighter.Id, CloseUp, "statup-figure")),
          rows(StatRows(before.Stats, after.Stats)), power(PowerRow(before.Power, after.Power)) {
        side->Add({
            Ui::El("statup-name-row", {Ui::El("statup-streak lin-bg"), Ui::Text(fighter.Name, "statup-name")}),
            Stars(before.Rank, after.Rank),
            Ui::Text(UiText::StatUpChange(before, after), "statup-change"),
        });
        for (const ElementRef& row : rows)
            side->Add(row);
        side->Add({Ui::Text(UiText::PowerLevel, "statup-power-label"), power, button});
        root->Add({Ui::El("statup-glow lin-bg"), figure, side});

        // The caller adds the root to a page after Build has returned, so the figure's reveal
        // waits until it is attached.
        figure->On(EventType::Attach, [this] { RevealFigure(); });
        // In the trickle-down phase the root hears a press before the child under it, so a tap
        // anywhere skips, even one on the button.
        root->On(
            EventType::PointerDown, [this] { Skip(); }, EventPhase::TrickleDown);
        StartSequence();
    }

private:
    // Prefers the turntable's own focus move, and falls back on a style class when the figure has
    // no table.
    void RevealFigure() {
        if (figure->Table())
            figure->Table()->FocusIn();
        else
            Ui::Enter(figure, "reveal");
    }

    void StartSequence() {
        Ui::Enter(root, "fade");
        Ui::Enter(side, "enter", SideAt);
        int at = RowsFrom;
        // `at` grows before it is used, so the first row enters at 530 ms. With five rows the last
        // enters at 850, the power at 1010, the button at 1130, and the button works from 1160.
        for (const ElementRef& row : rows)
            Ui::Enter(row, "statup-from", at += RowStep);
        Ui::Enter(power, "pop", at + PowerAfter);
        Ui::Enter(button, "pop", at + ButtonAfter);
        // Takes the earlier time, so the end of the sequence never puts off a moment that a skip
        // has already set.
        root->After(at + ReadyAfter, [this] { readyAt = std::min(readyAt.value_or(Time::Real()), Time::Real()); });
    }

    void Skip() {
        // A set time means that the sequence has ended or was skipped, so further taps make no
        // sound and do not extend the guard.
        if (readyAt)
            return;
        Sound::Play("click");
        readyAt = Time::Real() + SkipGuardSeconds;
        root->AddClass("statup-instant");
        // The classes that Enter was given are taken off again, so that no part is left waiting
        // for its turn. A new animated part needs its line here too.
        root->RemoveClass("fade");
        side->RemoveClass("enter");
        figure->RemoveClass("reveal");
        for (const ElementRef& row : rows)
            row->RemoveClass("statup-from");
        power->RemoveClass("pop");
        button->RemoveClass("pop");
        if (figure->Table())
            figure->Table()->FocusNow();
    }

    void Dismiss() {
        // Presses are ignored while the sequence runs, and for 0.25 seconds after a skip.
        if (!readyAt || Time::Real() < *readyAt)
            return;
        root->Remove();
        if (closed)
            closed();
    }

    ElementRef root;
    Ui::Action closed;
    Weak<LiveFigure> figure;
    std::vector<ElementRef> rows;
    ElementRef power;
    ElementRef side = Ui::El("statup-side");
    ElementRef button = Ui::Btn(UiText::Continue, "btn btn-primary statup-continue", [this] { Dismiss(); });
    /// The real time from which the button works; none while the sequence runs.
    std::optional<double> readyAt;
};

} // namespace

ElementRef Build(const CharacterDefinition& fighter, const FighterSnapshot& before, const FighterSnapshot& after,
                 std::function<void()> closed) {
    const ElementRef root = Ui::Named(Ui::El("statup " + Ui::LineageClass(fighter.Lineage)), "stat-up");
    // The Celebration's callbacks capture its `this`, so it is owned by the very root that carries
    // them.
    root->Own<Celebration>(root, fighter, before, after, std::move(closed));
    return root;
}

} // namespace Quenvarrith::StatUp
