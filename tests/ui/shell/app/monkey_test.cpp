// Random taps, drags, keys and jumps of the clock across the whole game, checking now and then that the player can
// still get home. QUENVARRITH_MONKEY_STEPS makes a run longer; QUENVARRITH_MONKEY_SEED replays one.
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text_field.h"
#include "support/client/tappable.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>

// Present only in a build with the sanitizers, which call it before they end the program.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace Quenvarrith {
namespace {

using namespace Testing;

// Used when QUENVARRITH_MONKEY_STEPS is not set. With a check of the way home every 150 steps,
// such a run makes 20 of them.
constexpr int ShortRunSteps = 3000;
constexpr int StepsBetweenWaysHome = 150;
/// A battle left alone for this many steps is played out or left, so that a run does not stay in one.
constexpr int LongestBattleSteps = 40;
/// Game time that getting home may take, a slow server's answers included.
constexpr double WayHomePatienceSeconds = 90;
// Counts notes, not steps: one step can leave several, as typing notes the text, the tap on the
// box and perhaps a key.
constexpr int RememberedSteps = 12;
// A run of the default length ends before the first of these messages.
constexpr int ProgressSteps = 10'000;
// Battles are waited out in these coarse frames, so that 60 seconds take about 600 of them.
constexpr double LongFrame = 0.1;
// One id for every pointer event, so that a press, its moves and its release belong to the same
// touch.
constexpr int Finger = 1;
// Low enough that a wide screen measures too many inches for a phone.
constexpr float TabletDpi = 96;
constexpr std::int64_t MicrosecondsPerHour = 3'600'000'000;

/// Printed at once, so that it is there however the program ends.
template <class... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(format, std::forward<Args>(args)...);
    std::fflush(stdout);
}

/// For a report from the sanitizers, which end the program wherever it is.
std::uint64_t runningSeed = 0;
// Copies of the monkey's own seed and step, since the sanitizers' callback takes no arguments and
// cannot reach the object.
int runningStep = 0;

void SayWhereItDied() {
    fmt::print(stderr, "The monkey with seed {} died at step {}.\n", runningSeed, runningStep);
}

// Text that is not a number counts as 0, and the run then takes no step and still reports.
int StepsToRun() {
    const char* steps = std::getenv("QUENVARRITH_MONKEY_STEPS");
    return steps ? std::atoi(steps) : ShortRunSteps;
}

// Without the variable each test keeps its own fallback; with it, all of them run on the same
// seed. Text that is not a number gives seed 0.
std::uint64_t SeedOr(std::uint64_t fallback) {
    const char* seed = std::getenv("QUENVARRITH_MONKEY_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : fallback;
}

/// Lists and sliders, and the rows that glide.
bool IsDraggable(const Element& element) {
    // The element must be shown and be any one of the four kinds; the parentheses keep `IsShown`
    // binding for all of them.
    return element.IsShown() && (dynamic_cast<const ScrollView*>(&element) || dynamic_cast<const Slider*>(&element) ||
                                 element.HasClass("home-view") || element.HasClass("map"));
}

/// The layers on the roots, and where each open overlay lies, for a report of what covers the page.
std::string Layers(const ElementRef& root) {
    std::string layers;
    for (const ElementRef& outer : root->Children())
        for (const ElementRef& layer : outer->Children())
            layers += fmt::format("  {} {}{}\n", Describe(outer), Describe(layer), layer->IsShown() ? "" : " (hidden)");
    // Buttons that are disabled or out of reach are listed too, with a mark, since they often
    // explain why the monkey found nothing to tap.
    for (const ElementRef& button : root->FindAll(
             [](const Element& element) { return dynamic_cast<const Button*>(&element) && element.IsShown(); }))
        layers += fmt::format("  button {}{}{}\n", Describe(button), button->IsEnabled() ? "" : " (disabled)",
                              IsReachable(button) ? "" : " (out of reach)");
    for (const ElementRef& overlay : root->FindAll("overlay"))
        layers += fmt::format("  overlay {} in {}\n", Describe(overlay), Describe(overlay->Parent()));
    return layers;
}

/// The page's own name for the coverage count: its kind, or the title in its top bar.
std::string PageName(TestClient& client) {
    if (client.App().InBattle())
        return "battle";
    const ElementRef screen = client.App().CurrentScreen();
    if (!screen)
        return "nothing";
    // The first match wins, so a screen that carries two of these classes goes by the earlier one.
    for (const auto& [kind, name] : {std::pair{"home", "home"},
                                     {"hero", "fighter"},
                                     {"squad-screen", "squad picker"},
                                     {"story-scene", "story"},
                                     {"raidmap-screen", "raid map"},
                                     {"campaign-screen", "campaign"},
                                     {"summon-screen", "summon"},
                                     {"arena-screen", "arena"},
                                     {"shop-screen", "shop"},
                                     {"achievements-screen", "achievements"},
                                     {"practice", "practice"},
                                     {"blitz", "blitz"}})
        if (screen->HasClass(kind))
            return name;
    // These two are told by a part inside them, which is looked for before the title gets its
    // turn.
    for (const auto& [part, name] : {std::pair{"event-tiers-row", "event"}, {"tier-tries", "challenge tiers"}})
        if (screen->Find(part))
            return name;
    // Without a top bar the title is sought in the whole screen, and without a title the element's
    // description serves. The names in capitals in `EveryPage` come from here, so a page whose
    // title changes needs its entry changed as well.
    const ElementRef bar = screen->Find("top-bar");
    const ElementRef title = (bar ? bar : screen)->Find("t-h1");
    const auto* label = title ? dynamic_cast<const Label*>(title.Get()) : nullptr;
    return label ? label->Text() : Describe(screen);
}

/// Each page by the name that `PageName` gives it.
constexpr const char* EveryPage[] = {
    "home",         "ROSTER",   "fighter",  "CAMPAIGNS",    "campaign",        "story",
    "achievements", "arena",    "RAIDS",    "raid map",     "CHALLENGES",      "challenge tiers",
    "blitz",        "practice", "EVENTS",   "event",        "MILESTONE EVENT", "shop",
    "DAILY",        "summon",   "SETTINGS", "squad picker", "battle",
};

// Plays by rolls of one seeded generator and remembers enough to report a failure. Every choice
// draws from `random`, so a roll that is added, removed or moved changes all that follows for the
// same seed. The standard distributions also differ between libraries, so a seed replays
// faithfully only with the same one. Client and server are not owned and must outlive the monkey.
class Monkey {
public:
    Monkey(TestClient& client, std::uint64_t seed, TestServer* server = nullptr)
        : client(client), server(server), seed(seed), random(seed) {
        // The back key is live only on a device that has one; a wide screen stays a tablet's, not a phone's.
        if (!GameApp::IsPhone()) {
            // Has to happen before the device becomes an Android one, because from then on the
            // density helps decide what is a phone. A copy of the current metrics keeps the size
            // and changes only the density.
            Screen::Metrics tablet = Screen::Current();
            tablet.Dpi = TabletDpi;
            Screen::Report(tablet);
        }
        Device::Identify({.Platform = Platform::Android, .Arguments = Device::Current().Arguments});
        Say("Monkey seed {} ({} steps)\n", seed, StepsToRun());
        runningSeed = seed;
        // A weak function that nothing defines has a null address, so the check is needed before
        // the call.
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(SayWhereItDied);
    }

    void Run(int steps) {
        // Each step acts, perhaps checks the way home, and then counts the page it ended on.
        // `step` is a field, so that the notes and the failure message can name it.
        for (step = 1; step <= steps; ++step) {
            runningStep = step;
            if (step % ProgressSteps == 0)
                Say("Monkey seed {}: step {}\n", seed, step);
            try {
                Act();
                if (step % StepsBetweenWaysHome == 0)
                    CheckWayHome();
            } catch (const std::exception& error) {
                Fail(error.what());
            }
            // Asked before `HasFailure`, because `Fail` itself makes the test fail and would
            // otherwise be reported a second time.
            if (failed)
                return;
            // Catches a failed expectation that did not throw, at the end of the step in which it
            // happened.
            if (::testing::Test::HasFailure())
                return Fail("a check failed");
            ++visits[PageName(client)];
        }
        // Reached only when every step went well; a failed run prints its last steps instead.
        Report();
    }

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        // The page is named at the time of the note, so a tap notes itself before it is sent and
        // is filed under the page it starts from.
        done.push_back(fmt::format("{} {}: ", step, PageName(client)) +
                       fmt::format(format, std::forward<Args>(args)...));
        if (done.size() > RememberedSteps)
            done.pop_front();
    }

    void Fail(const std::string& why) {
        // `FAIL()` leaves only this function, so the flag is what makes `Run` stop.
        failed = true;
        std::string recent;
        for (const std::string& line : done)
            recent += "  " + line + "\n";
        FAIL() << fmt::format(
            "The monkey with seed {} failed at step {}: {}\nIts last steps:\n{}On the root:\n{}The screen shows:\n{}",
            seed, step, why, recent, Layers(client.Root()), client.Text());
    }

    // Gives 0 up to `below` - 1, so `below` must be at least 1. `Roll(40) == 0` is a chance of one
    // in forty.
    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    template <class T>
    const T& Any(const std::vector<T>& from) {
        // The list may not be empty, so callers check first. The result refers into the list, and
        // one from a temporary list must be copied in the same statement, as `Disturb` does with
        // its status.
        return from[static_cast<std::size_t>(Roll(static_cast<int>(from.size())))];
    }

    void Act() {
        // Comes on top of the step's action, not instead of it. Without a server the roll is not
        // drawn at all.
        if (server && Roll(40) == 0)
            Disturb();
        if (client.App().InBattle())
            return ActInBattle();
        // Outside a battle the count goes back to zero, so that each new battle gets its full
        // number of steps.
        battleSteps = 0;
        // The limits add up, so each share is the gap to the one before: 59 in a hundred tap a
        // button, 3 go home, 8 tap anywhere, 10 drag, 8 type, 7 press a key, 3 move the clock and
        // 2 wait.
        const int roll = Roll(100);
        if (roll < 59)
            TapAButton();
        else if (roll < 62)
            ReturnHome();
        else if (roll < 70)
            TapAnywhere();
        else if (roll < 80)
            Drag();
        else if (roll < 88)
            Type();
        else if (roll < 95)
            PressAKey();
        else if (roll < 98)
            JumpTheClock();
        else
            Wait(Between(1, 20));
    }

    void ActInBattle() {
        // Fires on the 41st step in a row. The count then starts over, so a battle that goes on
        // regardless gets another forty steps before the next push.
        if (++battleSteps > LongestBattleSteps) {
            battleSteps = 0;
            return Roll(2) ? PlayOut() : Leave();
        }
        // Half of the steps just let time pass, because a battle moves on by itself; 3 in a
        // hundred give up early.
        const int roll = Roll(100);
        if (roll < 50)
            Wait(Between(0.5f, 4), LongFrame);
        else if (roll < 75)
            TapAButton();
        else if (roll < 88)
            TapAnywhere();
        else if (roll < 94)
            PressAKey();
        else if (roll < 97)
            JumpTheClock();
        else
            Leave();
    }

    // The predicate says what kind of element counts, and `IsReachable` then drops those that a
    // tap would not get to.
    std::vector<ElementRef> Reachable(const std::function<bool(const Element&)>& matches) const {
        std::vector<ElementRef> found;
        for (const ElementRef& element : client.Root()->FindAll(matches))
            if (IsReachable(element))
                found.push_back(element);
        return found;
    }

    void TapAButton() {
        const std::vector<ElementRef> buttons = Reachable(IsTappable);
        // Needed before the draw below: a distribution without weights still answers 0, which
        // would index an empty list.
        if (buttons.empty())
            return TapAnywhere();
        // Buttons tapped less often are likelier, so that a run spreads over the game.
        std::vector<double> weights;
        // A button not tapped yet weighs 1, one tapped three times a quarter of that. The page is
        // part of the key, so buttons that look alike on two pages are counted apart. Looking up a
        // new key enters it with 0.
        for (const ElementRef& button : buttons)
            weights.push_back(1.0 / (1 + tapped[PageName(client) + Describe(button)]));
        const ElementRef button =
            buttons[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
        // Counted before the tap, which may change the page and with it the key.
        ++tapped[PageName(client) + Describe(button)];
        Tap(button);
    }

    void Tap(const ElementRef& element) {
        // Now and then twice at once, as an impatient thumb does, or held down for a while.
        const int how = Roll(12);
        Note("{} {}", how == 0 ? "double tap" : how == 1 ? "long press" : "tap", Describe(element));
        // Pointer events want pixels of the screen, while `TapAt` takes the panel's units, so both
        // are kept. They are read before any frame runs, so a release lands where the press did
        // even if the element has moved.
        const Vec2 centre = element->WorldBounds().Center();
        const Vec2 pixel = client.Root()->GetPanel()->ToScreen(centre);
        if (how == 1) {
            Input::Push(PointerInput{PointerInput::Action::Down, pixel, Finger});
            RunFor(Between(0.5f, 2));
            Input::Push(PointerInput{PointerInput::Action::Up, pixel, Finger});
            return RunFor(0.1);
        }
        // Only one frame lies between this tap and the usual one that follows it.
        if (how == 0) {
            Input::Push(PointerInput{PointerInput::Action::Down, pixel, Finger});
            Input::Push(PointerInput{PointerInput::Action::Up, pixel, Finger});
            RunFrame();
        }
        client.TapAt(centre);
    }

    /// As a player goes back to the hub for the next thing to do, so that no page with many buttons keeps the run.
    void ReturnHome() {
        // A page without a home button in reach gets an ordinary tap instead. Taps on this button
        // are not entered in `tapped`.
        if (const ElementRef home = client.Find("#tut-home"); home && IsReachable(home))
            return Tap(home);
        TapAButton();
    }

    void TapAnywhere() {
        const Vec2 size = client.Root()->Layout().Size();
        const Vec2 point{Between(0, size.x), Between(0, size.y)};
        Note("tap at {:.0f},{:.0f}", point.x, point.y);
        client.TapAt(point);
    }

    void Drag() {
        const std::vector<ElementRef> draggable = Reachable(IsDraggable);
        if (draggable.empty())
            return TapAnywhere();
        const ElementRef target = Any(draggable);
        const Rect bounds = target->WorldBounds();
        // Only a scroll view without the horizontal class is dragged up or down; sliders and the
        // gliding rows are no scroll views, so they go sideways.
        const bool across = !target->As<ScrollView>() || target->HasClass("scroll-horizontal");
        // Measured from the centre, so anything past half the size ends outside the element: on a
        // list 400 high, a reach of 300 stops 100 beyond its edge.
        const float reach = (across ? bounds.Width : bounds.Height) * Between(-0.9f, 0.9f);
        const Vec2 from = bounds.Center();
        const Vec2 to = from + (across ? Vec2{reach, 0} : Vec2{0, reach});
        Note("drag {} by {:.0f}", Describe(target), reach);
        const Panel& panel = *client.Root()->GetPanel();
        Input::Push(PointerInput{PointerInput::Action::Down, panel.ToScreen(from), Finger});
        RunFrame();
        // One to eight moves, a frame apart. With four of them the finger passes a quarter, a half
        // and three quarters of the way, and the last one lies exactly on `to`.
        for (int moved = 1, moves = 1 + Roll(8); moved <= moves; ++moved) {
            Input::Push(
                PointerInput{PointerInput::Action::Move, panel.ToScreen(Lerp(from, to, 1.0f * moved / moves)), Finger});
            RunFrame();
        }
        // One drag in ten is cancelled, as when the system takes the touch away.
        Input::Push(PointerInput{Roll(10) ? PointerInput::Action::Up : PointerInput::Action::Cancel, panel.ToScreen(to),
                                 Finger});
        RunFrame();
    }

    void Type() {
        const std::vector<ElementRef> boxes = Reachable([](const Element& element) {
            return dynamic_cast<const TextField*>(&element) && element.IsShown() && element.IsEnabled();
        });
        if (boxes.empty())
            return PressAKey();
        // Texts that a careless label or parser may stumble over: markup, braces, format marks,
        // escapes, other scripts and 300 letters in a row.
        static const std::vector<std::string> words = {
            "Sable",
            "a@b.c",
            "player@example.com",
            "123456",
            "000000",
            "<b>bold</b>",
            "{name}",
            "[gold]",
            "🐉🐉",
            "Ωμέγα",
            " ",
            "",
            std::string(300, 'w'),
            "'; DROP",
            "\\n\\t",
            "%s%s%n",
        };
        const ElementRef box = Any(boxes);
        const std::string& text = Any(words);
        // The cut is in bytes. The words outside ASCII are all shorter than 20, so none is split;
        // a longer one could break inside a character.
        Note("type \"{}\" into {}", text.substr(0, 20), Describe(box));
        // The text event names no box, so the tap has to come first to give this one the focus.
        Tap(box);
        Input::Push(TextInput{text});
        RunFrame();
        if (Roll(3) == 0)
            Press(Roll(2) ? Key::Enter : Key::Backspace);
    }

    void PressAKey() {
        // Repeats are weights: Escape is 3 of the 15 entries and Enter 2.
        static const std::vector<Key> keys = {Key::Escape, Key::Escape,    Key::Escape, Key::Enter, Key::Enter,
                                              Key::Tab,    Key::Backspace, Key::Left,   Key::Right, Key::Up,
                                              Key::Down,   Key::Home,      Key::End,    Key::A,     Key::V};
        Press(Any(keys), Roll(6) == 0, Roll(6) == 0);
    }

    void Press(Key key, bool shift = false, bool control = false) {
        Note("key {}{}{}", control ? "ctrl+" : "", shift ? "shift+" : "", static_cast<int>(key));
        Input::Push(KeyInput{key, shift, control});
        RunFor(0.1);
    }

    void JumpTheClock() {
        // Mostly hours or days ahead, now and then a day's end, and rarely a clock put back.
        std::int64_t hours = 0;
        // One jump in ten goes back by 1 to 3 hours, two go ahead by 1 to 8 whole days, and the
        // other seven by 1 to 12 hours.
        switch (Roll(10)) {
        case 0: hours = -1 - Roll(3); break;
        case 1:
        case 2: hours = 24 * (1 + Roll(8)); break;
        default: hours = 1 + Roll(12); break;
        }
        Note("clock {:+} hours", hours);
        // The offset of the local time is passed on as it is, so only the moment changes and not
        // the zone.
        WallClock::Simulate(WallClock::UtcMicroseconds() + hours * MicrosecondsPerHour,
                            WallClock::LocalOffsetSeconds());
        RunFor(1.1);
    }

    void Wait(double seconds, double frame = FrameSeconds) {
        Note("wait {:.1f} s", seconds);
        // Waits in whole frames and so never less than asked: 0.25 seconds in frames of 0.1 take
        // three.
        for (double waited = 0; waited < seconds; waited += frame)
            RunFrame(frame);
    }

    /// Slows the server, breaks its next answer, holds one, or takes it away for a while.
    void Disturb() {
        static const std::vector<std::string> paths = {
            "/api/sync",           "/api/action",    "/api/arena",     "/api/arena/fight", "/api/arena/ranks",
            "/api/chat",           "/api/chat/send", "/api/chat/name", "/api/store",       "/api/store/buy",
            "/api/store/claim",    "/api/guest",     "/api/accept",    "/api/email/code",  "/api/email/verify",
            "/api/account/delete", "/api/signout",
        };
        const std::string& path = Any(paths);
        // Half of the rolls fail a request; latency, a held answer and the server's reach get a
        // sixth each.
        switch (Roll(6)) {
        case 0:
            server->LatencySeconds = Between(0, 4);
            Note("server latency {:.1f} s", server->LatencySeconds);
            break;
        case 1:
            Note("server ignores {}", path);
            server->IgnoreNext(path);
            break;
        case 2:
            // The server stays gone until this case is rolled again, so a check of the way home
            // may well fall in between.
            reachable = !reachable;
            Note("server {}", reachable ? "back" : "gone");
            server->SetReachable(reachable);
            break;
        default: {
            const int status = Any(std::vector{500, 503, 502, 429, 400, 404});
            Note("server fails {} with {}", path, status);
            // One failure in three carries a body that does not parse.
            server->FailNext(path, {status, Roll(3) ? "{}" : "not json"});
        }
        }
    }

    void PlayOut() {
        Note("play the battle out");
        // Tapped only while auto is off, so a battle already on auto is left as it is.
        if (const ElementRef autoButton = client.Find("#tut-auto");
            autoButton && !client.Find(".battle-auto-on") && IsReachable(autoButton))
            Tap(autoButton);
        Wait(Between(5, 60), LongFrame);
    }

    void Leave() {
        Note("retreat");
        const auto tapIfReachable = [this](std::string_view query) {
            const ElementRef button = client.Find(query);
            // Settled before the tap, because the tap may take the button away. This local hides
            // the field of the same name, which is about the server.
            const bool reachable = button && IsReachable(button);
            if (reachable)
                Tap(button);
            return reachable;
        };
        // A retreat button already in reach is used at once. Otherwise the menu is opened first
        // and the button sought again; if neither is there, nothing happens.
        if (!tapIfReachable("RETREAT") && tapIfReachable(".battle-menu"))
            tapIfReachable("RETREAT");
    }

    bool AtHome() {
        // An overlay lying open over the home page does not count as being home.
        return !client.App().InBattle() && client.App().CurrentScreen() &&
               client.App().CurrentScreen()->HasClass("home") && OpenOverlays(client).empty();
    }

    /// The way a player would leave whatever is on the screen: an overlay's close or its backdrop, the battle's
    /// retreat, the home button, the back button or the back key.
    void StepTowardsHome() {
        // Overlays come first, since they may cover everything else, and the last of the list is
        // the one to leave.
        if (const std::vector<ElementRef> overlays = OpenOverlays(client); !overlays.empty())
            return StepOutOf(overlays.back());
        if (client.App().InBattle()) {
            // Once the result shows, the battle is over and there is nothing to retreat from, so
            // the first button in reach is used.
            if (const ElementRef title = client.Root()->Find("result-title"); title && title->IsShown())
                if (const std::vector<ElementRef> buttons = Reachable(IsButtonOn); !buttons.empty())
                    return Tap(buttons.front());
            // Two times in three it retreats and otherwise presses the back key, so both ways out
            // are tried.
            return Roll(3) ? Leave() : Press(Key::Escape);
        }
        for (const char* way : {"#tut-home", ".btn-back"})
            if (const ElementRef button = client.Find(way); button && IsReachable(button) && button->IsEnabled())
                return Tap(button);
        Press(Key::Escape);
    }

    /// Its close button, a button that declines, its backdrop, or else any of its buttons.
    void StepOutOf(const ElementRef& overlay) {
        std::vector<ElementRef> buttons = Reachable(IsButtonOn);
        // Buttons of the page or of another overlay do not lead out of this one, so they are
        // dropped first.
        std::erase_if(buttons, [&overlay](const ElementRef& button) { return !overlay->Contains(button); });
        for (const ElementRef& button : buttons)
            if (button->HasClass("btn-close"))
                return Tap(button);
        // The words are the outer loop, so CLOSE is preferred to OK even where the OK button comes
        // first. The whole text has to match.
        for (const char* close : {"CLOSE", "CANCEL", "OK", "NOT NOW", "NO", "BACK", "CONTINUE", "DONE"})
            for (const ElementRef& button : buttons)
                if (static_cast<const Label&>(*button).Text() == close)
                    return Tap(button);
        const Rect bounds = overlay->WorldBounds();
        // Two opposite corners, 4 units inside: (4, 4) and (796, 596) for an overlay of 800 by 600
        // at the origin. A corner counts only if the overlay itself is hit there, and not a card
        // lying on it.
        for (const Vec2 corner : {bounds.Position() + Vec2{4, 4}, bounds.Position() + bounds.Size() - Vec2{4, 4}})
            if (client.Root()->GetPanel()->Pick(corner) == overlay) {
                Note("tap the backdrop of {}", Describe(overlay));
                return client.TapAt(corner);
            }
        if (!buttons.empty())
            return Tap(Any(buttons));
        Press(Key::Escape);
    }

    void CheckWayHome() {
        Note("check the way home");
        // The patience is checked before each try, and half a second passes after it. The tries
        // run frames of their own, so 90 seconds allow fewer than 180 of them.
        for (double start = Time::Real(); !AtHome(); RunFor(0.5)) {
            if (Time::Real() - start > WayHomePatienceSeconds)
                return Fail("the player cannot get home");
            StepTowardsHome();
        }
    }

    void Report() const {
        // `step` has run one past the last step when the loop ends, hence the minus one.
        Say("Monkey seed {}: {} steps over {} pages:\n", seed, step - 1, visits.size());
        for (const auto& [page, count] : visits)
            Say("  {:>6} {}\n", count, page);
        std::string missed;
        // A page that was missed is only printed and does not fail the test, since a short run may
        // not get everywhere.
        for (const char* page : EveryPage)
            if (!visits.contains(page))
                missed += std::string(" ") + page + ",";
        Say("Not reached:{}\n", missed.empty() ? " none" : missed.substr(0, missed.size() - 1));
    }

    TestClient& client;
    // Null in the offline runs, which then have no disturbances.
    TestServer* server;
    std::uint64_t seed;
    std::mt19937_64 random;
    int step = 0;
    int battleSteps = 0;
    // What `Disturb` last told the server; it has to start out true, as the server does.
    bool reachable = true;
    bool failed = false;
    std::deque<std::string> done;
    // Counted at the end of each step, so a page only passed through within a step is not in here.
    std::map<std::string, int> visits;
    std::map<std::string, int> tapped;
};

// The three tests fall back to different seeds, so even a default run takes three different paths.
TEST(Monkey, WandersAWellAdvancedGameOffline) {
    TestClient client("-testProgress -noUpdateNotes");
    Monkey monkey(client, SeedOr(1));
    monkey.Run(StepsToRun());
}

TEST(Monkey, WandersFromTheFirstLaunchOfflineOnAPhone) {
    // Being a phone, this client keeps its density when the monkey turns the device into an
    // Android one.
    TestClient client("-offline", {.Phone = true});
    Monkey monkey(client, SeedOr(2));
    monkey.Run(StepsToRun());
}

TEST(Monkey, WandersOnlineWithASlowFailingServer) {
    // Declared before the client, so that it outlives the client and the monkey, which both use
    // it.
    TestServer server;
    server.LatencySeconds = 1;
    TestClient client(server.Options());
    // Handing over the server is what turns the disturbances on. The latency of one second holds
    // until the first of them changes it.
    Monkey monkey(client, SeedOr(3), &server);
    monkey.Run(StepsToRun());
}

} // namespace
} // namespace Quenvarrith
