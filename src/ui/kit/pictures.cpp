/*
 * Builds the small pictures that stand for fighters, gear, scrolls, abilities and ranks, and links
 * some of them to the overlays that explain them. Most are plain elements whose look comes from
 * style classes picked by enum value. The TapFor functions add the link: a face leads to the
 * fighter's scales, and a gear icon to the fighters who wear it.
 */
#include "ui/kit/pictures.h"

#include "battle/growth/costs.h"
#include "battle/growth/progression.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "ui/kit/elements.h"
#include "ui/kit/overlays/gear_users.h"
#include "ui/kit/overlays/overlays.h"
#include "ui/kit/overlays/scales_progress.h"
#include "ui/kit/texts/ui_text.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith::Ui {
namespace {

// These three lists are indexed by enum value, so their order must follow that of the enums.
constexpr std::array PiecePictures = {"wraps", "bracers", "belt", "boots", "pendant", "emblem"};
constexpr std::array GradeClasses = {"gear-common", "gear-rare", "gear-epic"};
constexpr std::array ScrollClasses = {"scroll-novice", "scroll-adept", "scroll-master", "scroll-grandmaster"};

template <class Names, class Enum>
const char* NameAt(const Names& names, Enum value) {
    // `at` throws for a value past the end of the list, so an enum that grows needs a new entry
    // here.
    return names.at(static_cast<std::size_t>(value));
}

} // namespace

std::string Initial(std::string_view name) {
    std::string_view rest = name;
    // Cuts off one whole UTF-8 character, not one byte. If the first character of a five-byte name
    // takes two bytes, three are left and the first two are returned. An empty name gives an empty
    // string.
    if (!rest.empty())
        Utf8::TakeFirst(rest);
    return std::string(name.substr(0, name.size() - rest.size()));
}

ElementRef Portrait(const CharacterDefinition& fighter) {
    const ElementRef ring = El("portrait-ring lin-border");
    // A fighter without a portrait shows its initial in the ring.
    if (TexturePtr picture = CharacterVisualCatalog::PortraitOf(fighter.Id))
        ring->Style().Picture(std::move(picture));
    else
        ring->Add(Plain(Initial(fighter.Name), "portrait-initial lin-text"));
    return ring;
}

ElementRef Face(const CharacterDefinition& fighter, std::string_view classes) {
    return AddClasses(El(classes, {Portrait(fighter)}), LineageClass(fighter.Lineage));
}

ElementRef ScalesFace(const CharacterDefinition& fighter, std::string_view classes) {
    const ElementRef face = Face(fighter, classes);
    TapForScales(face, &fighter);
    return face;
}

void TapForScales(ElementRef element, const CharacterDefinition* fighter) {
    if (fighter) // A copy, because it may be a grown definition that the caller made.
        Tappable(element, [copy = *fighter] { ScalesProgress(copy); });
}

// Level and power come from the `progress` passed in, not from the player's own record of that
// fighter.
ElementRef EnemyFace(const CharacterDefinition& fighter, std::string name, const FighterProgress& progress) {
    return El("battle-enemy " + LineageClass(fighter.Lineage),
              {El("battle-enemy-face", {Portrait(fighter), Text(std::to_string(progress.Level), "face-level")}),
               Plain(std::move(name), "battle-enemy-name"),
               Text(UiText::Number(Progression::Power(fighter, progress)), "face-power")});
}

ElementRef GearIcon(GearKind kind, std::string_view classes, bool tappable) {
    const ElementRef icon =
        Decoration("gear-icon", {Icon(GearPicture(kind.Piece), "icon gear-picture"), El("gear-mark lin-bg")});
    icon->AddClass(NameAt(GradeClasses, kind.Grade));
    // The mark's colour class follows from the role, which LineageOf turns back into a lineage.
    icon->AddClass(LineageClass(LineageOf(kind.Role)));
    icon->AddClass(classes);
    if (tappable)
        TapForGearUsers(icon, kind);
    return icon;
}

std::string_view GearPicture(GearPiece piece) {
    return NameAt(PiecePictures, piece);
}

void TapForGearUsers(ElementRef element, GearKind kind, bool wholeSet) {
    Tappable(element, [kind, wholeSet] { GearUsers(kind, wholeSet); });
}

ElementRef GearBundleIcon(const DailyReward& reward, std::string_view picture, std::string_view classes) {
    const ElementRef icon = Icon(picture, classes);
    // The belt serves to name the set, since `wholeSet` is true. A reward without pieces gets an
    // icon that cannot be tapped.
    if (reward.PiecesEach > 0)
        TapForGearUsers(icon, reward.Gear(GearPiece::Belt), true);
    return icon;
}

ElementRef ScrollIcon(ScrollKind kind, std::string_view classes) {
    const ElementRef icon = Decoration("gear-icon", {Icon("scrolls", "icon gear-picture")});
    icon->AddClass(NameAt(ScrollClasses, kind));
    return AddClasses(icon, classes);
}

// Searches RoleOf backwards, which needs lineages numbered from 0 without gaps. If several share a
// role, the lowest number wins; if none has it, the answer is Ember.
Lineage LineageOf(Role role) {
    for (int number = 0; number < LineageCount; ++number)
        if (const auto lineage = static_cast<Lineage>(number); Progression::RoleOf(lineage) == role)
            return lineage;
    return Lineage::Ember;
}

// Null gives a null texture. The art is found by the ability's name, so a renamed ability needs
// its picture renamed too.
TexturePtr AbilityArt(const AbilityDefinition* ability) {
    return ability ? Texture::Load("Art/Abilities/" + AbilitySlug(ability->Name)) : nullptr;
}

// Turns a name into a file name. "Wolf's  Bite!" becomes "wolfs-bite": the apostrophe is dropped,
// the two spaces make one hyphen, and the hyphen from the exclamation mark is cut off at the end.
std::string AbilitySlug(std::string_view name) {
    std::string slug;
    for (const char letter : Strings::Lower(name)) {
        if ((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9'))
            slug += letter;
        else if (letter != '\'' && !slug.empty() && !slug.ends_with('-'))
            slug += '-';
    }
    if (slug.ends_with('-'))
        slug.pop_back();
    return slug;
}

ElementRef Prize(ElementRef picture, std::string amount, std::string name) {
    // Without a name, the label's place is taken by a null child.
    return El("reward", {picture, Text(std::move(amount), "reward-amount"),
                         name.empty() ? nullptr : Text(std::move(name), "reward-name")});
}

ElementRef Pips(int rank) {
    const ElementRef pips = El("pips");
    // Draws MaxRank pips whatever the rank, so rank 0 leaves them all unlit.
    for (int position = 1; position <= Progression::MaxRank; ++position)
        pips->Add(El(position <= rank ? "pip pip-on" : "pip"));
    return pips;
}

ElementRef PowerVs(int enemyPower, int ownPower, const std::string& enemyLabel) {
    return Row("power-vs",
               {Text(UiText::YourPower(ownPower), "power-yours"),
                Plain(enemyLabel.empty() ? UiText::EnemyPower(enemyPower) : UiText::PowerOf(enemyLabel, enemyPower),
                      "battle-power")});
}

} // namespace Quenvarrith::Ui
