/*
 * Sorts elements by type, state and style classes, asking for no layout or hit test itself. An
 * element that counts as tappable may therefore still be covered or scrolled away, which
 * IsReachable finds out.
 */
#include "support/client/tappable.h"

#include "engine/toolkit/button.h"
#include "support/client/test_client.h"

namespace Quenvarrith::Testing {

bool IsButtonOn(const Element& element) {
    return dynamic_cast<const Button*>(&element) && element.IsShown() && element.IsEnabled();
}

bool IsTappable(const Element& element) {
    // Items known by class need only be shown; IsEnabled is not asked of them.
    return IsButtonOn(element) || (element.IsShown() && (element.HasClass("home-mode") || element.HasClass("node") ||
                                                         element.HasClass("gear-tappable")));
}

std::string Describe(const ElementRef& element) {
    if (const auto* label = dynamic_cast<const Label*>(element.Get()); label && !label->Text().empty())
        return "\"" + label->Text() + "\"";
    if (!element->Name().empty())
        return "#" + element->Name();
    // Classes "btn" and "wide" give ".btn.wide"; an element without text, name or classes gives an
    // empty string.
    std::string classes;
    for (const std::string& name : element->Classes())
        classes += "." + name;
    return classes;
}

std::vector<ElementRef> OpenOverlays(const TestClient& client) {
    return client.Root()->FindAll([](const Element& element) {
        return element.IsShown() && (element.HasClass("overlay") || element.HasClass("tip-layer"));
    });
}

} // namespace Quenvarrith::Testing
