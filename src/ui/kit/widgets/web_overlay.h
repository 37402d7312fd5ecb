// Keeps an element of the hosting web page over an element of the interface.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

/// Owned by the element that it follows. The page's element exists while that one is attached, and shows while that one
/// is in view and uncovered.
class WebOverlay {
public:
    /// `create` asks the page for an element, and `follow` hears its id in every frame for as long as there is one.
    WebOverlay(ElementRef element, std::function<int()> create, std::function<void(int id)> follow = {});
    WebOverlay(const WebOverlay&) = delete;
    WebOverlay& operator=(const WebOverlay&) = delete;
    ~WebOverlay();

    /// `WebPage::None` when the page has given no element.
    int Id() const { return id; }

private:
    Rect ShownPixels() const;
    void Remove();

    ElementRef element;
    int id;
    Task following;
};

} // namespace Quenvarrith
