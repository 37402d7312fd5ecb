// The real application on a stepped clock, driven by real pointer and key events. It draws only for a screenshot.
//
// Elements are named by a query: "#tut-fight" for a name, ".btn-primary" for a class, anything else for the whole text
// of a label or button. Only shown elements are found.
#pragma once

#include "engine/toolkit/element.h"
#include "support/client/frames.h"
#include "support/client/test_device.h"
#include "ui/shell/app/game_app.h"

#include <set>

namespace Quenvarrith::Testing {

struct ClientSetup {
    /// A phone has the compact layout and a notch.
    bool Phone = false;
    /// Runs when the device is ready and the application has not started, such as to store a save or a token.
    std::function<void()> BeforeStart;
};

class TestClient : public TestDevice {
public:
    /// Starts the game and lets the first page, or the splash, settle.
    explicit TestClient(std::string_view options = "", const ClientSetup& setup = {});
    ~TestClient();

    GameApp& App() { return *app; }
    /// The panel's root, which holds the pages and every layer over them.
    ElementRef Root() const { return root; }

    std::vector<ElementRef> FindAll(std::string_view query) const;
    /// The first match that a tap can reach, else the first at all, else null.
    ElementRef Find(std::string_view query) const;
    /// Runs frames until there is a match; throws when none comes.
    ElementRef WaitFor(std::string_view query, double seconds = 10) const;
    /// The texts shown inside an element, or on the whole screen, one to a line.
    std::string Text(ElementRef within = nullptr) const;
    /// Whether some shown text contains this.
    bool Shows(std::string_view text) const { return Text().find(text) != std::string::npos; }

    /// Waits until the element can be reached, scrolling to it if need be, and taps its centre. Throws when it cannot.
    void Tap(std::string_view query);
    void Tap(const ElementRef& element);
    void TapAt(Vec2 panelPoint);
    /// Taps a text box and types into it.
    void Type(std::string_view query, std::string text);
    /// Lets entrance animations end.
    void Settle() const;

    void Screenshot(const std::string& pngPath) const;

    /// Ends as the program does when told to: the application goes, then what still waits. Only the process's exit
    /// may follow.
    void Quit();

    /// The resources asked for in vain so far.
    std::set<std::string> MissingResources;

private:
    Subscription watchingResources;
    std::unique_ptr<GameApp> app;
    ElementRef root;
    int pointerId;
};

/// Whether a tap on the element's centre lands on it, or on the button that it is part of.
bool IsReachable(const ElementRef& element);
/// Scrolls every list around the element until it shows.
void ScrollIntoView(const ElementRef& element);

} // namespace Quenvarrith::Testing
