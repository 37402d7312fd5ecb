// A canvas is opaque to whatever drives the browser. This tells a test what the screen shows, and where.
#include "battle/support/json.h"
#include "engine/toolkit/panel.h"
#include "ui/kit/ui.h"

#include <emscripten/emscripten.h>

namespace Quenvarrith {
namespace {

struct ShownElement {
    std::string Text;
    std::string Name;
    std::vector<std::string> Classes;
    Vec2 Center; ///< In the canvas's pixels.

    template <class F>
    void Fields(F& f) {
        f("text", Text);
        f("name", Name);
        f("classes", Classes);
        f("x", Center.x);
        f("y", Center.y);
    }
};

} // namespace

/// A JSON list, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ShownElements() {
    std::vector<ShownElement> shown;
    if (Panel* panel = Ui::Root() ? Ui::Root()->GetPanel() : nullptr) {
        panel->Layout();
        for (const ElementRef& element : panel->Root()->FindAll([](const Element& any) { return any.IsShown(); })) {
            const LabelRef label = element->As<Label>();
            const Vec2 center = panel->ToScreen(element->WorldBounds().Center());
            shown.push_back({label ? label->Text() : "", element->Name(), element->Classes(), center});
        }
    }
    static std::string json;
    json = Json::ToText(shown);
    return json.c_str();
}

} // namespace Quenvarrith
