/*
 * Holds the paid store's catalogue with prices in cents, and the player's methods for owning,
 * wearing and claiming what is in it. Lookups, prices and grants all go by a cosmetic's id. A
 * player's owned ids are kept apart from the one worn in each slot; equipping demands ownership
 * and revoking empties the slot, so the two stay in step. Nothing here takes a payment.
 */
#include "battle/modes/store.h"

#include "battle/progress/player_progress.h"
#include "battle/support/lists.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

namespace Quenvarrith {
namespace Store {
namespace {

constexpr int WordPriceCents = 199;
constexpr int FramePriceCents = 299;

Cosmetic Color(const char* id, const char* name, const char* color) {
    return {id, CosmeticKind::NameColor, name, color, WordPriceCents};
}

// The words are both the name and the value. A price of 0 lists a title that cannot be bought,
// such as the one that comes with a rally.
Cosmetic Title(const char* id, const char* words, int cents = WordPriceCents) {
    return {id, CosmeticKind::Title, words, words, cents};
}

Cosmetic Frame(const char* id, const char* name) {
    return {id, CosmeticKind::Frame, name, id, FramePriceCents};
}

} // namespace

const std::vector<Cosmetic> Cosmetics = {
    Color("color-ember", "Ember Orange", "#FF7A3D"),
    Color("color-tide", "Tide Blue", "#45B4FF"),
    Color("color-storm", "Storm Mint", "#5BE3B0"),
    Color("color-void", "Void Violet", "#B98BFF"),
    Color("color-stone", "Stone Bronze", "#D9A35F"),
    Color("color-gold", "Velkor Gold", "#FFD24A"),
    Title("title-velkorblood", "Velkorblood"),
    Title("title-veteran", "Crucible Veteran"),
    Title("title-stormcaller", "Stormcaller"),
    Title("title-hunter", "Hollow Hunter"),
    Title("title-emberheart", "Ember Heart"),
    Title("title-tidewalker", "Tide Walker"),
    Title(RallierTitle, "Rallier", 0),
    Frame("frame-ember", "Ember Frame"),
    Frame("frame-tide", "Tide Frame"),
    Frame("frame-storm", "Storm Frame"),
    Frame("frame-void", "Void Frame"),
    Frame("frame-stone", "Stone Frame"),
    Frame("frame-gold", "Velkor Gold Frame"),
};

// Claims are kept by position in this list, through ChestKey. Inserting or reordering milestones
// would make claims already stored point at other rewards.
const std::vector<ChestMilestone> Chest = {
    {.Cents = 2000, .Reward = {.SummonStones = 20, .Gold = 5000}},
    {.Cents = 5000, .Reward = {.Training = 10000, .Gold = 15000}},
    {.Cents = 10000, .Reward = {.Training = 30000, .SummonStones = 120}},
    {.Cents = 20000, .Rally = true},
};

const Cosmetic* Find(std::string_view id) {
    return FindById(Cosmetics, id);
}

// An unknown id and a cosmetic that is not sold both give 0, so a caller must read 0 as not for
// sale and not as free.
int Price(std::string_view productId) {
    if (productId == RallyId)
        return RallyPriceCents;
    if (productId == Cores::ProductId)
        return Cores::PriceCents;
    const Cosmetic* cosmetic = Find(productId);
    return cosmetic ? cosmetic->PriceCents : 0;
}

std::string Dollars(int cents) {
    // Wide enough for the lowest int, whose size has no int.
    const std::int64_t size = std::abs(std::int64_t{cents});
    // The minus goes before the dollar sign and cents take two digits: -1999 gives "-$19.99" and 5
    // gives "$0.05".
    return fmt::format("{}${}.{:02}", cents < 0 ? "-" : "", size / 100, size % 100);
}

std::string ChestKey(std::string_view month, int milestone) {
    return fmt::format("{}:{}", month, milestone);
}

} // namespace Store

bool PlayerProgress::OwnsCosmetic(std::string_view id) const {
    // This is the player's own list of ids, which hides the catalogue Store::Cosmetics.
    return Contains(Cosmetics, id);
}

// Returns the slot itself, so callers can read, set or clear it. A new CosmeticKind without a case
// here would share the frame's slot.
std::optional<std::string>& PlayerProgress::Worn(CosmeticKind kind) {
    switch (kind) {
    case CosmeticKind::NameColor: return NameColor;
    case CosmeticKind::Title: return Title;
    default: return Frame;
    }
}

// No id means nothing worn, which is fine for every kind. Otherwise the id must be in the
// catalogue, of this kind and owned.
bool PlayerProgress::Wears(const std::optional<std::string>& id, CosmeticKind kind) const {
    if (!id)
        return true;
    const Cosmetic* cosmetic = Store::Find(*id);
    return cosmetic && cosmetic->Kind == kind && OwnsCosmetic(*id);
}

bool PlayerProgress::GrantCosmetic(std::string_view id) {
    // Refusing what is already owned keeps each id in the list once.
    if (!Store::Find(id) || OwnsCosmetic(id))
        return false;
    Cosmetics.emplace_back(id);
    return true;
}

bool PlayerProgress::RevokeCosmetic(std::string_view id) {
    const std::string revoked(id); // `id` may view one of the texts that are about to go.
    if (std::erase(Cosmetics, revoked) == 0)
        return false;
    // The cosmetic may be worn at this moment, so any slot that holds it is emptied too.
    for (const CosmeticKind kind : Store::CosmeticKinds)
        if (Worn(kind) == revoked)
            Worn(kind).reset();
    return true;
}

bool PlayerProgress::EquipCosmetic(const std::optional<std::string>& id, CosmeticKind kind) {
    // A known id brings its own kind, so a title cannot land in the frame's slot. The argument
    // matters when there is no id, where it names the slot to empty; an unknown id fails in Wears.
    if (const Cosmetic* cosmetic = id ? Store::Find(*id) : nullptr)
        kind = cosmetic->Kind;
    if (!Wears(id, kind))
        return false;
    Worn(kind) = id;
    return true;
}

bool PlayerProgress::ClaimChest(std::string_view month, int milestone) {
    // The range is tested before Chest is indexed. A rally milestone is turned down because it has
    // no reward to grant here.
    if (milestone < 0 || milestone >= std::ssize(Store::Chest) || Store::Chest[milestone].Rally)
        return false;
    // The key joins month and milestone, so each milestone can be claimed once in a month and
    // again in another.
    std::string key = Store::ChestKey(month, milestone);
    if (Contains(ChestClaims, key))
        return false;
    ChestClaims.push_back(std::move(key));
    Grant(Store::Chest[milestone].Reward);
    return true;
}

} // namespace Quenvarrith
