// The panel that tells what each level of an ability does, and sells one or several of them.
#include "battle/growth/costs.h"
#include "battle/growth/progression.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/shell/services/game_data.h"

#include <map>

namespace Quenvarrith::FighterPanels {
namespace {

// Indexes by the enum's numeric value, so the scroll kinds have to match the order of the stored
// counts.
int ScrollsOwned(ScrollKind kind) {
    return GameData::Progress().AbilityScrolls[static_cast<std::size_t>(kind)];
}

/// What it takes to raise an ability from one level to another.
struct Price {
    // Each step is charged by the level it leaves, so `to` itself costs nothing: going from 3 to 5
    // adds the costs of levels 3 and 4. When `to` is not above `from`, the price stays empty.
    Price(int from, int to) {
        for (int level = from; level < to; ++level) {
            // A kind's first use starts from zero, and steps that use the same kind add up under
            // one entry.
            Scrolls[Progression::ScrollFor(level)] += Progression::AbilityCost(level);
            Gold += Progression::AbilityGold(level);
        }
    }

    // Walks the kinds in enum order and stops at the first shortage, so a player who lacks two
    // kinds is told of the lower one. Gold is left to the caller.
    std::optional<ScrollKind> FirstLacking() const {
        for (const auto& [kind, needed] : Scrolls)
            if (ScrollsOwned(kind) < needed)
                return kind;
        return std::nullopt;
    }

    std::map<ScrollKind, int> Scrolls;
    int Gold = 0;
};

/// Each level is an action of its own; those bought before a refusal stay bought.
void Learn(FighterPage& page, int index, int target) {
    page.Purchase("skillup", [&] {
        bool learned = false;
        // The level is read afresh on each pass and tested before the purchase, so reaching the
        // target ends the loop without another upgrade. A refused upgrade ends it too.
        while (page.Record().AbilityLevel(index) < target &&
               GameData::Upgrade(page.Fighter(), UpgradeKind::Ability, index))
            learned = true;
        // The open panel still holds the level that was picked. Showing the ability without a pick
        // moves the choice on to the next level before `Purchase` rebuilds the panel.
        if (learned)
            page.Show(Ability(index));
        // True even when the target was not reached, since the levels that were bought still need
        // a redraw.
        return learned;
    });
}

/// Lives only while the panel is built, so its callbacks must not capture it.
class AbilitySheet {
public:
    // Without a pick, the choice is the next level, held within 1 and `topLevel`. With a top level
    // of 5, level 3 gives min(3, 4) + 1 = 4, level 5 gives min(5, 4) + 1 = 5, and level 0 gives 1.
    // An ability that cannot grow ends at 1.
    AbilitySheet(FighterPage& page, int index, std::optional<int> pick)
        : page(page), fighter(page.Fighter()), ability(fighter.Abilities[index]), index(index),
          unlocked(page.Record().Unlocked), grows(Progression::CanUpgrade(ability)),
          level(page.Record().AbilityLevel(index)), topLevel(grows ? Progression::MaxAbilityLevel : 1),
          chosen(pick.value_or(std::min(std::max(level, 0), topLevel - 1) + 1)) {}

    // The present level is shown in any case, while the part with the chosen level and its price
    // is left out for an ability that cannot grow.
    ElementRef Build() const {
        const ElementRef side = Ui::List("ability-side", {Now()});
        if (grows)
            side->Add({Ui::El("ability-divider"), Next()});
        return Ui::El("overlay-panel ability-panel " + Ui::LineageClass(fighter.Lineage),
                      {Head(), Ui::Row("ability-body", {Levels(), side})});
    }

private:
    /// On a fighter of level 1, so that all levels are described on the same base.
    AbilityDefinition At(int abilityLevel) const {
        FighterProgress base;
        base.Id = fighter.Id;
        // There has to be an entry for each ability before `index` is set, and the others stay at
        // 1 so that they do not differ between the described levels.
        base.AbilityLevels.assign(fighter.Abilities.size(), 1);
        base.AbilityLevels[index] = abilityLevel;
        return Progression::Apply(fighter, base).Abilities[index];
    }

    std::string Description(const AbilityDefinition& form) const {
        return UiText::Highlight(UiText::Describe(form, fighter.Faction));
    }

    ElementRef Head() const {
        // This is the kind charged for leaving the present level. A higher pick may need other
        // kinds as well, which `Terms` lists.
        const ScrollKind kind = Progression::ScrollFor(level);
        return Ui::Row(
            "ability-head",
            {
                Ui::Text(Strings::Upper(ability.Name), "ability-title grow"),
                Ui::Row("ability-wallet", {Ui::ScrollIcon(kind, "ability-wallet-icon"),
                                           Ui::Text(UiText::Number(ScrollsOwned(kind)), "ability-wallet-value")}),
                Ui::Close([&page = page] { page.Close(); }),
            });
    }

    ElementRef Levels() const {
        const ScrollViewRef list = Ui::List("ability-levels");
        for (int number = 1; number <= topLevel; ++number) {
            const ElementRef row = list->Add(LevelRow(number));
            // Scrolling has to wait until the list has been laid out, as the row has no position
            // before that.
            if (number == chosen)
                list->OnFirstGeometry([list, row] { list->ScrollTo(row); });
        }
        return list;
    }

    ElementRef LevelRow(int number) const {
        const bool reached = number <= level;
        const ElementRef head = Ui::Row("", {Ui::Text(UiText::LevelNumber(number), "ability-level-number grow")});
        if (grows)
            head->Add(reached ? Check() : Make<Glyph>(Glyph::Shape::Lock, "ability-lock"));
        // `&page = page` binds to the page itself. Naming the member directly would capture
        // `this`, and the sheet is gone by the time the row is pressed.
        const ElementRef row =
            Ui::Btn("ability-level", [&page = page, picked = Ability(index, number)] { page.Show(picked); },
                    {head, Ui::Text(Description(At(number)), "ability-level-text")});
        row->SetClass("ability-level-reached", reached);
        row->SetClass("ability-level-chosen", number == chosen);
        return row;
    }

    static Weak<Glyph> Check() { return Make<Glyph>(Glyph::Shape::Check, "ability-check"); }

    ElementRef Now() const {
        // A level below 1 is described as level 1, so that there is a text to show even before
        // anything is learned.
        const AbilityDefinition form = At(std::max(1, level));
        // The pips are null for an ability that cannot grow, and a locked fighter gets the locked
        // tag in place of a level number.
        const ElementRef emblem =
            Ui::El("ability-now-side",
                   {grows ? Pips() : nullptr, Picture(),
                    Ui::Text(unlocked ? UiText::LevelNumber(level) : UiText::LockedTag, "ability-now-level")});
        const ElementRef header = Ui::Text(UiText::AbilityHeader(ability), "t-muted ability-subtitle grow");
        const ElementRef text =
            Ui::El("grow ability-now-text", {Ui::Row("ability-subtitle-row", {header, GlossaryButton(form)}),
                                             Ui::Text(Description(form), "ability-text")});
        // Taken from the form at this level and not from `ability`, which is the definition before
        // any growth is applied.
        if (form.Awakened)
            text->Add(Ui::Text(UiText::WhileAwakened(form.Awakened->Name) + "  " + Description(*form.Awakened),
                               "ability-text hero-awakened"));
        if (!grows)
            text->Add(Ui::Text(UiText::NoGrowth, "t-muted"));
        return Ui::Row("ability-now", {emblem, text});
    }

    ElementRef Pips() const {
        const ElementRef pips = Ui::Row("ability-pips");
        for (int number = 1; number <= topLevel; ++number)
            pips->Add(Ui::El("ability-pip"))->SetClass("ability-pip-on", number <= level);
        return pips;
    }

    // Falls back to the fighter's portrait when the ability has no art of its own, so the slot
    // badge has a picture to sit on either way.
    ElementRef Picture() const {
        const TexturePtr art = Ui::AbilityArt(&ability);
        const ElementRef picture = art ? Ui::El("ability-art lin-border") : Ui::Portrait(fighter);
        if (art)
            picture->Style().Picture(art);
        return Ui::El("ability-picture",
                      {picture, Ui::AddClasses(FighterParts::SlotBadge(ability.Slot), "ability-slot")});
    }

    // Null when the description uses no terms that need explaining, which leaves the header
    // without a button.
    ElementRef GlossaryButton(const AbilityDefinition& form) const {
        const std::string glossary = UiText::Glossary(form);
        if (glossary.empty())
            return nullptr;
        const ElementRef spot = Ui::El("ability-info-spot");
        // The tip is attached to the spot around the button. The text is copied into the callback
        // because `form` is a local of `Now`.
        const ElementRef info =
            FighterParts::InfoButton([spot, glossary] { Ui::Tip(spot, UiText::GlossaryTitle, glossary); });
        spot->Add(Ui::AddClasses(info, "ability-info"));
        return spot;
    }

    ElementRef Next() const {
        const ElementRef text =
            Ui::El("grow ability-next-text", {Ui::Text(UiText::LevelNumber(chosen), "ability-next-level"),
                                              Ui::Text(Description(At(chosen)), "ability-text")});
        // Shown when the purchase covers more than one level: at level 2 with 5 chosen it names 3
        // to 5, while with 3 chosen it is left out.
        if (unlocked && level < chosen - 1)
            text->Add(Ui::Text(UiText::LevelsAtOnce(level + 1, chosen), "t-muted ability-at-once"));
        return Ui::Row("ability-next", {text, Terms()});
    }

    // A level already reached counts as learned before the lock is looked at, so the price below
    // is worked out only for an unlocked fighter and at least one missing level.
    ElementRef Terms() const {
        if (chosen <= level)
            return Ui::Row("ability-learned", {Check(), Ui::Text(UiText::Learned, "ability-learned-text")});
        if (!unlocked)
            return Ui::Text(UiText::LockedTag, "ability-learned-text");

        const Price price(level, chosen);
        const ElementRef side = Ui::El("ability-cost-side");
        for (const auto& [kind, needed] : price.Scrolls)
            side->Add(Ui::Row("ability-cost",
                              {Ui::ScrollIcon(kind, "ability-cost-icon"),
                               Ui::Text(UiText::OwnedOfCost(ScrollsOwned(kind), needed), "ability-cost-text")}));
        side->Add(BuyButton(price));
        return side;
    }

    // Obstacles are tested in a fixed order, fighter level, then scrolls, then gold, and the first
    // one found decides the button. Gold comes last because only that case still shows the price.
    ElementRef BuyButton(const Price& price) const {
        if (const int required = Progression::LevelForAbilityLevel(chosen); page.Record().Level < required)
            return Ui::EnabledIf(false, Ui::Btn(UiText::NeedsLevelButton(required), "btn ability-buy", [] {}));
        // Stays enabled, as it leads to where the missing scrolls are found and buys nothing.
        if (const std::optional<ScrollKind> lacking = price.FirstLacking())
            return Ui::Btn(UiText::Find, "btn ability-buy ability-find",
                           [&page = page, kind = *lacking] { page.Show(Scrolls(kind)); });

        const bool affordable = GameData::Progress().Gold >= price.Gold;
        // The index and the target are copied, since the callback outlives the sheet.
        const Ui::Action learn = [&page = page, index = index, target = chosen] { Learn(page, index, target); };
        return Ui::EnabledIf(affordable,
                             FighterParts::GoldButton(UiText::UpgradeAction(UpgradeKind::Ability), price.Gold,
                                                      !affordable, "btn btn-primary ability-buy", learn));
    }

    // The order of these members matters, because they are initialised in it: `ability` reads
    // `fighter`, `topLevel` reads `grows`, and `chosen` reads `level` and `topLevel`.
    FighterPage& page;
    const CharacterDefinition& fighter;
    const AbilityDefinition& ability;
    const int index;
    const bool unlocked;
    const bool grows;
    const int level;
    const int topLevel;
    const int chosen;
};

} // namespace

// The builder keeps the index and the pick but no progress, so each run makes a new sheet from the
// record as it is then. Without a pick, the chosen level moves on after a purchase.
FighterPage::PanelBuilder Ability(int index, std::optional<int> pick) {
    return [index, pick](FighterPage& page) { return AbilitySheet(page, index, pick).Build(); };
}

} // namespace Quenvarrith::FighterPanels
