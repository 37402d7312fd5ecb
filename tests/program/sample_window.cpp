// The toolkit's sample page in a real window, for a test that drives it with the desktop's own mouse and keyboard.
// It prints where its controls are and what they answer, and exits with success once all of them have answered.
#include "engine/core/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "support/engine/sample_page.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Quenvarrith;

namespace {

constexpr int CheckMs = 50;

void Announce(const char* name, const ElementRef& element) {
    const Rect bounds = element->WorldBounds();
    std::printf("%s %d %d\n", name, static_cast<int>(bounds.Center().x), static_cast<int>(bounds.Center().y));
}

} // namespace

int main() {
    Window::Open({.Title = "Sample page"});
    Panel panel(Testing::SampleStyles(), 720);
    const ElementRef page = panel.Root()->Add(Testing::BuildSamplePage());
    const LabelRef echo = page->Find("echo")->As<Label>();
    const ScrollViewRef strip = page->Find("strip")->As<ScrollView>();

    page->OnFirstGeometry([page, strip] {
        Announce("claim", page->Find("claim"));
        Announce("say", page->Find("say"));
        Announce("strip", strip);
        std::fflush(stdout);
    });
    bool claimed = false, dragged = false;
    page->Every(CheckMs, [&] {
        if (!claimed && echo->Text() == "Claimed")
            std::puts("claimed"), claimed = true;
        if (!dragged && strip->Offset() > 0)
            std::puts("dragged"), dragged = true;
        std::fflush(stdout);
        if (claimed && dragged && echo->Text() == "Hello") {
            std::puts("typed");
            std::fflush(stdout);
            std::exit(EXIT_SUCCESS);
        }
    });
    Window::Run();
    return EXIT_FAILURE;
}
