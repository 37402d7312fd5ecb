#include "ui/kit/widgets/link_button.h"

#include "engine/platform/device.h"
#include "engine/platform/web_page.h"
#include "ui/kit/widgets/web_overlay.h"

namespace Quenvarrith {

LinkButton::LinkButton(std::string caption, std::string_view classes, std::string url)
    : Button(std::move(caption), classes) {
    // A link of the page takes the click itself, so only one of the two ever opens the address.
    OnPress([url] { Device::OpenLink(url); });
    Own<WebOverlay>(this, [url] { return WebPage::CreateLink(url); });
}

} // namespace Quenvarrith
