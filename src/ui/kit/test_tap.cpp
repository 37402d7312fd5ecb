/*
 * Schedules taps named in a launch option, each found only when its time comes, so that a target
 * may appear as a result of an earlier tap. A tap goes to whatever the panel picks at the target's
 * centre, and the log tells what that was.
 */
#include "ui/kit/test_tap.h"

#include "battle/support/numeric.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/toolkit/panel.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/shell/services/launch_options.h"

#include <fmt/format.h>

namespace Quenvarrith::Ui {
namespace {

constexpr int DefaultStepMs = 2500;

/// A target is a class, with an index after a colon if it is not the first element of that class.
ElementRef FindTarget(std::string_view target) {
    const std::size_t colon = target.find(':');
    // Counts from zero: "home-mode:2" is the third. A missing or unreadable index means the first;
    // a negative one turns huge in the cast below and finds nothing.
    const int index = colon == target.npos ? 0 : Strings::ToInt(target.substr(colon + 1)).value_or(0);
    const std::vector<ElementRef> found = Root()->FindAll(target.substr(0, colon));
    return static_cast<std::size_t>(index) < found.size() ? found[index] : nullptr;
}

void Tap(const std::string& target) {
    const ElementRef found = FindTarget(target);
    if (!found) {
        Log::Info("testTap: no " + target);
        return;
    }
    const ElementRef hit = found->GetPanel()->Pick(found->WorldBounds().Center());
    const std::vector<std::string> classes = hit ? hit->Classes() : std::vector<std::string>();
    Log::Info(fmt::format("testTap {}: hit {} {}", target, hit ? hit->TypeName() : "", fmt::join(classes, " ")));
    // A hit on a button's inner part must reach the button itself.
    if (const ButtonRef button = ButtonAround(hit))
        button->Send(EventType::Submit);
    else if (hit)
        hit->Send(EventType::Click);
}

} // namespace

void TestTap(ElementRef page) {
    const int step = LaunchOptions::Int("testTapDelay").value_or(DefaultStepMs);
    int delay = 0;
    for (const std::string& target : Strings::Split(LaunchOptions::Value("testTap", ""), ',')) {
        // Grows before scheduling, so even the first tap waits one step.
        Increase(delay, step);
        page->After(delay, [target] { Tap(target); });
    }
}

} // namespace Quenvarrith::Ui
