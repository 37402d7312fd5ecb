// A desktop game has no page around it.
#include "engine/platform/web_page.h"

namespace Quenvarrith::WebPage {

int CreateLink(std::string_view) {
    return None;
}

int CreateInput(InputKind, std::string_view, int, std::string_view) {
    return None;
}

void Place(int, const Rect&) {}

void Remove(int) {}

std::string Read(int) {
    return {};
}

void Write(int, std::string_view) {}

void Focus(int) {}

InputState TakeState(int) {
    return {};
}

} // namespace Quenvarrith::WebPage
