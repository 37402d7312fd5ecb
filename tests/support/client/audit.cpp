/*
 * Lays out the panel once, then collects faults as lines of text: those of the stylesheet and the
 * missing resources first, then those of the labels, then those of the buttons. Labels are
 * measured before buttons because testing a button may scroll the list it sits in. Both passes go
 * over one list of visible elements. The box tests share one comparison with a small tolerance and
 * climb the parents up to the root, whose box counts as the screen.
 */
#include "support/client/audit.h"

#include "engine/toolkit/button.h"
#include "engine/toolkit/computed_style.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "support/client/test_client.h"

#include <fmt/format.h>

namespace Quenvarrith::Testing {
namespace {

/// A label's box is a little larger than its letters, so it may overhang by this much.
constexpr float Slack = 3;
// Compared with the product of all opacities up to the root: 0.1 inside 0.1 gives 0.01, which
// counts as invisible.
constexpr float Unseen = 0.02f;
/// An element that is there to cover the page has one of these in the name of a class.
constexpr std::string_view CoverWords[] = {"overlay", "layer", "result", "splash", "tutorial", "statup", "summon-open"};

// Names an element by its first 60 characters of text, its classes and its parent's classes, as in
// "BUY" (.button in .card). The text stays empty for anything but a label, and the root has no
// parent classes to list.
std::string Describe(const ElementRef& element) {
    const LabelRef label = element->As<Label>();
    const ElementRef parent = element->Parent();
    return fmt::format("\"{}\" (.{} in .{})", label ? label->Text().substr(0, 60) : "",
                       fmt::join(element->Classes(), "."),
                       fmt::join(parent ? parent->Classes() : std::vector<std::string>(), "."));
}

bool IsSeen(const Element& element) {
    float opacity = 1;
    for (const Element* outer = &element; outer; outer = outer->Parent().Get())
        opacity *= outer->Resolved().Opacity;
    return element.IsShown() && opacity > Unseen;
}

// Edges that touch count as inside, and so does a label that starts at 97 in a box that starts at
// 100.
bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect room = outer.Inflated(Slack);
    return inner.X >= room.X && inner.Y >= room.Y && inner.Right() <= room.Right() && inner.Bottom() <= room.Bottom();
}

/// Whether all of the element lies, or can be scrolled, inside the screen and inside everything that clips it.
bool IsWhollyInView(const ElementRef& element) {
    Rect bounds = element->WorldBounds();
    for (ElementRef outer = element->Parent(); outer; outer = outer->Parent()) {
        const Rect room = outer->WorldBounds();
        // Scrolling can bring any part of a list to the viewport's edge, so along that axis the
        // box shrinks to nothing at the edge, while the other axis is still checked. An element at
        // Y 2000 in a vertical viewport at Y 300 goes on as Y 300 with height 0, and must still
        // fit across. From here outward the test is whether the viewport's edge is in view.
        if (outer->HasClass("glide-area") ||
            (outer->HasClass("scroll-viewport") && outer->Parent()->HasClass("scroll-horizontal")))
            bounds = {room.X, bounds.Y, 0, bounds.Height};
        else if (outer->HasClass("scroll-viewport"))
            bounds = {bounds.X, room.Y, bounds.Width, 0};
        // The root counts as clipping whatever its style says, since nothing shows beyond the
        // screen.
        const bool clips = outer->Resolved().Overflow != OverflowMode::Visible || !outer->Parent();
        if (clips && !Encloses(room, bounds))
            return false;
    }
    return true;
}

void AuditText(const LabelRef& label, std::vector<std::string>& faults) {
    // Only plain text that is styled to end in an ellipsis may be shortened. Rich text that is cut
    // off is a fault even then.
    const bool mayBeShortened = !label->IsRichText() && label->Resolved().TextOverflow == TextOverflow::Ellipsis;
    if (label->IsCutOff() && !mayBeShortened)
        faults.push_back("Cut off: " + Describe(label));
    if (!IsWhollyInView(label))
        faults.push_back("Out of view: " + Describe(label));
    const auto holds = [&](std::string_view part) { return label->Text().find(part) != std::string::npos; };
    // An unfilled placeholder such as {0} or {} is a fault in any label, but color tags only in a
    // plain one, which would show them as letters.
    if (holds("{0") || holds("{}") || (!label->IsRichText() && (holds("<color") || holds("</color"))))
        faults.push_back("Raw markup: " + Describe(label));
}

// The words are searched for in all the classes joined together, so "shop-overlay" matches
// "overlay".
bool IsCover(const Element& element) {
    const std::string classes = fmt::to_string(fmt::join(element.Classes(), " "));
    const auto isNamed = [&](std::string_view word) { return classes.find(word) != classes.npos; };
    return std::any_of(std::begin(CoverWords), std::end(CoverWords), isNamed);
}

// Climbs from whatever a tap on the button's center would hit, and stops at the first ancestor
// that holds the button too. An overlay that contains both the button and the thing in its way is
// therefore no excuse.
bool LiesUnderCover(const ElementRef& button) {
    const ElementRef picked = button->GetPanel()->Pick(button->WorldBounds().Center());
    for (ElementRef outer = picked; outer && !outer->Contains(button); outer = outer->Parent())
        if (IsCover(*outer))
            return true;
    return false;
}

// Tries the button where it stands and scrolls only if that fails, so that lists move no more than
// needed. The cover test is repeated because the button has a new place after scrolling.
void AuditButton(const ElementRef& button, std::vector<std::string>& faults) {
    if (IsReachable(button) || LiesUnderCover(button))
        return;
    ScrollIntoView(button);
    if (IsReachable(button) || LiesUnderCover(button))
        return;
    const ElementRef picked = button->GetPanel()->Pick(button->WorldBounds().Center());
    faults.push_back("Out of reach: " + Describe(button) + (picked ? " under " + Describe(picked) : ""));
}

} // namespace

bool IsSeenWhole(const ElementRef& element) {
    if (!element || !IsSeen(*element))
        return false;
    const Rect bounds = element->WorldBounds();
    for (ElementRef outer = element->Parent(); outer; outer = outer->Parent()) {
        // Unlike in IsWhollyInView, a scroll viewport clips here, since nothing may be scrolled to
        // pass.
        const bool clips = outer->Resolved().Overflow != OverflowMode::Visible || outer->HasClass("scroll-viewport") ||
                           !outer->Parent();
        if (clips && !Encloses(outer->WorldBounds(), bounds))
            return false;
    }
    return true;
}

bool LiesWithin(const ElementRef& element, const ElementRef& outer) {
    return Encloses(outer->WorldBounds(), element->WorldBounds());
}

std::vector<std::string> Audit(const TestClient& client) {
    Panel& panel = *client.Root()->GetPanel();
    // Boxes are only worth measuring after a layout, so this comes before every check.
    panel.Layout();
    std::vector<std::string> faults = panel.Sheet().Faults();
    for (const std::string& path : client.MissingResources)
        faults.push_back("Missing: " + path);

    const std::vector<ElementRef> seen = client.Root()->FindAll(IsSeen);
    for (const ElementRef& element : seen)
        if (const LabelRef label = element->As<Label>(); label && !label->Text().empty())
            AuditText(label, faults);
    // The list was made before any scrolling, so each element must prove again that it exists and
    // is shown.
    for (const ElementRef& element : seen)
        if (element && element->As<Button>() && element->IsEnabled() && element->IsPickable() && element->IsShown())
            AuditButton(element, faults);
    return faults;
}

} // namespace Quenvarrith::Testing
