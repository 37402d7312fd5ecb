// The page's own links and inputs over the canvas.
#include "engine/core/url.h"
#include "engine/platform/web/browser.h"
#include "engine/platform/web_page.h"

namespace Quenvarrith::WebPage {

int CreateLink(std::string_view address) {
    // Any other kind of address could run a script in the page.
    return Url::Parse(address) ? BrowserCreateLink(std::string(address).c_str()) : None;
}

int CreateInput(InputKind kind, std::string_view placeholder, int length, std::string_view value) {
    return BrowserCreateInput(static_cast<int>(kind), std::string(placeholder).c_str(), length,
                              std::string(value).c_str());
}

void Place(int id, const Rect& pixels) {
    BrowserPlace(id, pixels.X, pixels.Y, pixels.Width, pixels.Height);
}

void Remove(int id) {
    BrowserRemove(id);
}

std::string Read(int id) {
    return Backend::TakeText(BrowserRead(id)).value_or("");
}

void Write(int id, std::string_view text) {
    BrowserWrite(id, std::string(text).c_str());
}

void Focus(int id) {
    BrowserFocus(id);
}

InputState TakeState(int id) {
    return {.Focused = BrowserHasFocus(id), .Submitted = BrowserTakeSubmit(id)};
}

} // namespace Quenvarrith::WebPage
