// A button that opens a web address.
#pragma once

#include "engine/toolkit/button.h"

namespace Quenvarrith {

/// In a browser a real link lies over it where the page offers one, which no pop-up blocker stops.
class LinkButton : public Button {
public:
    LinkButton(std::string caption, std::string_view classes, std::string url);
};

} // namespace Quenvarrith
