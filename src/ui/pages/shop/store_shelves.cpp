// The war chest and the cosmetics of the paid store.
#include "battle/progress/player_progress.h"
#include "engine/core/math.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/shop/paid_store.h"
#include "ui/pages/shop/paid_store_parts.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"

#include <algorithm>

namespace Quenvarrith::PaidStore {
namespace {

using StoreFeed::State;

ButtonRef ClaimButton(int milestone, const Ui::Action& refresh) {
    auto self = std::make_shared<ButtonRef>();
    *self = Ui::Btn(UiText::Claim, "btn btn-primary btn-small", [self, milestone, refresh] {
        (*self)->SetEnabled(false);
        // An empty word means that the claim went through. Either way the redraw replaces this
        // button: by the claimed text once the progress holds the claim, or by a fresh button
        // after an error.
        StoreFeed::Claim(milestone, [refresh](const std::string& word) {
            Note() = word.empty() ? std::string(UiText::ChestClaimedNote) : UiText::StoreError(word);
            if (word.empty())
                Sound::Play("claim");
            refresh();
        });
    });
    return *self;
}

// The order of the checks matters: a milestone not yet reached is locked whatever it gives, and a
// rally is dealt with before the claims because it starts for everyone and has nothing to claim.
ElementRef MilestoneState(const State& status, int index, const Ui::Action& refresh) {
    const ChestMilestone& milestone = Store::Chest[index];
    const bool reached = status.ChestCents >= milestone.Cents;
    if (!reached)
        return Ui::Text(UiText::ChestLocked, "t-muted store-chest-state");
    if (milestone.Rally)
        return Ui::Text(UiText::ChestRallyStarted, "t-muted store-chest-state");
    const std::vector<std::string>& claims = GameData::Progress().ChestClaims;
    // The key joins the month and the index, so a claim counts for that month's chest and the same
    // milestone can be claimed again in another.
    if (std::find(claims.begin(), claims.end(), Store::ChestKey(status.Month, index)) != claims.end())
        return Ui::Text(UiText::ChestClaimed, "store-chest-state store-chest-done");
    return ClaimButton(index, refresh);
}

// `index` is the place in `Store::Chest`, and is handed on because the claim is made by that
// number. Reaching the exact amount counts: 5000 cents meet a milestone of 5000.
ElementRef MilestoneRow(const State& status, int index, const Ui::Action& refresh) {
    const ChestMilestone& milestone = Store::Chest[index];
    const bool reached = status.ChestCents >= milestone.Cents;
    const std::string reward =
        milestone.Rally ? UiText::ChestRally : UiText::Reward(GameData::Progress().WithGear(milestone.Reward));
    return Ui::Row(reached ? "store-milestone store-milestone-reached" : "store-milestone",
                   {Ui::Text(Store::Dollars(milestone.Cents), "store-milestone-cents"),
                    Ui::Text(reward, "grow store-milestone-reward"), MilestoneState(status, index, refresh)});
}

std::optional<std::string>& WornSlot(CosmeticKind kind) {
    return GameData::Progress().Worn(kind);
}

// Gives one of three buttons: take off what is worn, wear what is owned, or buy the rest. Worn is
// tested first, since a worn cosmetic would otherwise be offered for wearing again.
ButtonRef CosmeticButton(const Cosmetic& cosmetic, const State& status, const Ui::Action& refresh) {
    // Makes the action for a button; no id means taking off. It copies the kind and the id, so it
    // does not refer to `cosmetic` after the drawing.
    const auto wear = [kind = cosmetic.Kind, refresh](std::optional<std::string> id) {
        return [kind, refresh, id = std::move(id)] {
            // The page is redrawn just when the change was accepted.
            if (GameData::Wear(id, kind))
                refresh();
        };
    };
    // An empty slot equals no id, so with nothing worn this is false for each cosmetic.
    if (WornSlot(cosmetic.Kind) == cosmetic.Id)
        return Ui::Btn(UiText::TakeOff, "btn btn-small", wear(std::nullopt));
    if (GameData::Progress().OwnsCosmetic(cosmetic.Id))
        return Ui::Btn(UiText::Wear, "btn btn-primary btn-small", wear(cosmetic.Id));
    return BuyButton(Store::Dollars(cosmetic.PriceCents), "btn btn-primary btn-small", Sells(status), cosmetic.Id,
                     refresh);
}

ElementRef CosmeticCard(const Cosmetic& cosmetic, const State& status, const Ui::Action& refresh) {
    const bool worn = WornSlot(cosmetic.Kind) == cosmetic.Id;
    const std::string note = worn                                             ? UiText::Worn
                             : GameData::Progress().OwnsCosmetic(cosmetic.Id) ? UiText::Owned
                                                                              : UiText::CosmeticUse(cosmetic.Kind);
    return Ui::El(
        worn ? "card shop-card store-cosmetic store-worn" : "card shop-card store-cosmetic",
        {Ui::El("store-preview", {Preview(cosmetic)}),
         Ui::El("card-body grow", {Ui::Plain(cosmetic.Name, "t-h2 shop-name"), Ui::Text(note, "t-muted shop-note")}),
         Ui::El("shop-buy", {CosmeticButton(cosmetic, status, refresh)})});
}

// Before the chat has answered, or when its name is empty, a general text stands in so that the
// previews are not blank.
std::string ShownName() {
    const std::optional<ChatStatus>& chat = ChatFeed::Status();
    return chat && !chat->Name.empty() ? chat->Name : std::string(UiText::YourName);
}

// The list of owned fighters is local, but its entries point to fighters that live outside it, so
// the reference outlasts this call. Without an owned fighter the roster's first one is used, so
// the roster must not be empty.
const CharacterDefinition& FramedFighter() {
    const Lineup owned = GameData::Owned();
    return owned.empty() ? GameData::Roster().Characters.front() : *owned.front();
}

} // namespace

ElementRef Chest(const State& status, const Ui::Action& refresh) {
    // The last milestone is the full length of the bar, so `Store::Chest` must not be empty and
    // must end with its highest amount.
    const float top = static_cast<float>(Store::Chest.back().Cents);
    // Capped at a full bar: with a top of 10000 cents, 2500 give 0.25, and 12500 give 1 instead of
    // 1.25.
    const float share = std::min(100.0f, static_cast<float>(status.ChestCents) * 100.0f / top) / 100.0f;
    const ElementRef chest = Ui::El(
        "store-chest",
        {
            Ui::Row("store-chest-head", {Ui::Plain(UiText::ChestTitle(status.Month), "t-h2 grow store-chest-title"),
                                         Ui::Text(Store::Dollars(status.ChestCents), "store-chest-total")}),
            Ui::Text(UiText::ChestText, "t-muted store-chest-text"),
            Ui::El("bar store-chest-bar", {Ui::Fill(share, "bar-fill bar-gold")}),
        });
    for (int index = 0; index < std::ssize(Store::Chest); ++index)
        chest->Add(MilestoneRow(status, index, refresh));
    return chest;
}

// Draws a heading and a grid for each kind, in the order of `CosmeticKinds`. A cosmetic without a
// price is not for sale and is shown just to its owner, who can still wear it.
void Cosmetics(ElementRef list, const State& status, const Ui::Action& refresh) {
    for (const CosmeticKind kind : Store::CosmeticKinds) {
        const ElementRef grid = Ui::El("card-grid shop-grid");
        for (const Cosmetic& cosmetic : Store::Cosmetics)
            if (cosmetic.Kind == kind && (cosmetic.PriceCents > 0 || GameData::Progress().OwnsCosmetic(cosmetic.Id)))
                grid->Add(CosmeticCard(cosmetic, status, refresh));
        list->Add({Ui::Text(UiText::CosmeticHeading(kind), "t-eyebrow daily-heading"), grid});
    }
}

ElementRef Preview(const Cosmetic& cosmetic) {
    switch (cosmetic.Kind) {
    case CosmeticKind::NameColor: {
        const LabelRef name = Ui::Plain(ShownName(), "store-preview-name");
        // A value that is no colour leaves the name in its usual style.
        if (const std::optional<Color> color = Color::Parse(cosmetic.Value))
            name->Style().TextColor(*color);
        return name;
    }
    case CosmeticKind::Title:
        return Ui::El("store-preview-titled",
                      {Ui::Plain(ShownName(), "store-preview-name"), Ui::Plain(cosmetic.Value, "store-preview-title")});
    // Serves every remaining kind as a frame. Here `Value` is a style class put around the
    // portrait, not a text or a colour as in the cases above.
    default: {
        const CharacterDefinition& fighter = FramedFighter();
        return Ui::El("home-leader store-frame " + cosmetic.Value + " " + Ui::LineageClass(fighter.Lineage),
                      {Ui::Portrait(fighter)});
    }
    }
}

} // namespace Quenvarrith::PaidStore
