/*
 * Builds lists and sideways strips that share one scrolling feel, and puts bobbing arrows where
 * more lies beyond an edge. `List` and `Strip` both go through `Scroller`, which applies
 * `Springy`; `Strip` then calls `MoreHints`, whose timer polls the offset instead of waiting for
 * scroll events. `KeepPlace` reads and writes `stripPlaces`, which strips of the same name share
 * until the callback given to `ClientState` empties it.
 */
#include "ui/kit/scrolling.h"

#include "engine/core/time.h"
#include "ui/kit/animations.h"
#include "ui/kit/elements.h"
#include "ui/kit/widgets/glyph.h"
#include "ui/shell/services/client_state.h"

#include <cmath>
#include <map>

namespace Quenvarrith::Ui {
namespace {

constexpr float Elasticity = 0.08f;
constexpr float DecelerationRate = 0.12f;

constexpr int HintPeriodMs = 33;
/// Less than this beyond an edge is not worth an arrow.
constexpr float HintRoom = 4;
constexpr float BobDistance = 4;
constexpr double BobRate = 4;

/// Where each remembered strip was left: a choice of the player's, which lasts for the process.
std::map<std::string, float> stripPlaces;

// Stands below the map because globals of one source file are constructed from the top down: the
// map exists before its clearing is handed over.
const ClientState::Piece places(ClientState::Scope::Everything, [] { stripPlaces.clear(); });

ScrollViewRef Scroller(ScrollAxis axis, std::string_view classes, ElementList children) {
    const ScrollViewRef view = Springy(Make<ScrollView>(axis, classes));
    view->DragsWithMouse = true;
    view->Add(children);
    return view;
}

ElementRef Hint(std::string_view classes) {
    const ElementRef hint = Decoration(classes, {Named(Make<Glyph>(Glyph::Shape::Forward), "more-arrow")});
    hint->Style().Picture(Edge());
    hint->SetDisplayed(false);
    return hint;
}

void ShowHint(const ElementRef& hint, float room) {
    // With 3 left to scroll the arrow stays hidden; with 5 it shows and swings up to 4 either way.
    hint->SetDisplayed(room > HintRoom);
    if (hint->IsDisplayed())
        hint->Child(0)->Style().Translate(BobDistance * static_cast<float>(std::sin(BobRate * Time::Real())), 0);
}

} // namespace

ScrollViewRef List(std::string_view classes, ElementList children) {
    return Scroller(ScrollAxis::Vertical, classes, children);
}

ScrollViewRef Strip(std::string_view classes, ElementList children) {
    const ScrollViewRef strip = Scroller(ScrollAxis::Horizontal, classes, children);
    MoreHints(strip);
    return strip;
}

ScrollViewRef Springy(ScrollViewRef view) {
    view->Elasticity = Elasticity;
    view->DecelerationRate = DecelerationRate;
    return view;
}

void MoreHints(ElementRef area, std::function<float()> before, std::function<float()> after) {
    const ElementRef left = Hint("more-hint more-hint-left");
    const ElementRef right = Hint("more-hint more-hint-right");
    if (const ScrollViewRef view = area->As<ScrollView>()) {
        view->AddFixed(left);
        view->AddFixed(right);
    } else {
        area->Add({left, right});
    }
    // One timer, on the left arrow, updates both, and each tick asks for the room afresh.
    left->Every(HintPeriodMs, [left, right, before = std::move(before), after = std::move(after)] {
        ShowHint(left, before());
        ShowHint(right, after());
    });
}

void MoreHints(ScrollViewRef strip) {
    MoreHints(
        strip, [strip] { return strip->Offset(); }, [strip] { return strip->MaxOffset() - strip->Offset(); });
}

void KeepPlace(ScrollViewRef strip, std::string name) {
    // A pass later, because a page may size its cards from the first layout.
    strip->OnFirstGeometry([strip, name = std::move(name)] {
        strip->Schedule([strip, name] {
            // An unknown name gets a zero entry, so its strip starts at the beginning. `OnScroll`
            // is taken only after the offset is set, so no earlier scrolling overwrites the
            // remembered place.
            strip->SetOffset(stripPlaces[name]);
            strip->OnScroll([name](float offset) { stripPlaces[name] = offset; });
        });
    });
}

void ScrollToTop(ScrollViewRef list, ElementRef item, float gap) {
    if (!item || !list->Content()->Contains(item) || !item->IsAttached())
        return;
    // Adds up the layouts, so that the item's entrance does not count.
    float top = 0;
    for (ElementRef element = item; element != list->Content(); element = element->Parent())
        top += element->Layout().Y;
    // With offset 100, a viewport of 300 and an item at 350 that is 80 high, 30 is hidden below; a
    // gap of 10 then sets the offset to 340.
    const float hiddenBelow = top + item->Layout().Height - list->Offset() - list->Viewport()->Layout().Height;
    if (top < list->Offset() || hiddenBelow > 0)
        list->SetOffset(top - gap);
}

} // namespace Quenvarrith::Ui
