#include "engine/toolkit/detail/orphans.h"

#include <stdexcept>

#include "engine/core/frame_loop.h"
#include "engine/toolkit/detail/element_state.h"

namespace Quenvarrith::Orphans {
namespace {

struct Orphanage {
    std::vector<std::unique_ptr<Element>> Elements;
    Subscription Sweeping = FrameLoop::On(FrameLoop::Phase::EndOfFrame, Sweep);
};

std::vector<std::unique_ptr<Element>>& Elements() {
    // Never destroyed: what elements own may refer to statics that go first when the program ends.
    static Orphanage& orphanage = *new Orphanage;
    return orphanage.Elements;
}

bool IsKept(const Element& element) {
    return !element.Internals().KeepToken.expired();
}

template <class T>
T TakeLast(std::vector<T>& items) {
    T last = std::move(items.back());
    items.pop_back();
    return last;
}

/// What the element owns goes first, the newest before the oldest, while the tree under it is still whole.
void Destroy(std::unique_ptr<Element> element) {
    ElementState& state = element->Internals();
    while (!state.Owned.empty())
        TakeLast(state.Owned);
    while (!state.Children.empty()) {
        std::unique_ptr<Element> child = TakeLast(state.Children);
        child->Internals().Parent = nullptr;
        if (IsKept(*child)) {
            child->Internals().Box.LeaveParent();
            Add(std::move(child));
        } else {
            Destroy(std::move(child));
        }
    }
}

/// Searches from the newest, which is most often the one wanted.
template <class Predicate>
std::unique_ptr<Element> TakeNewest(Predicate wanted) {
    auto& elements = Elements();
    const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const auto& one) { return wanted(*one); });
    if (found == elements.rend())
        return nullptr;
    std::unique_ptr<Element> element = std::move(*found);
    elements.erase(std::next(found).base());
    return element;
}

} // namespace

void Add(std::unique_ptr<Element> element) {
    Elements().push_back(std::move(element));
}

std::unique_ptr<Element> Take(const Element& element) {
    auto taken = TakeNewest([&](const Element& one) { return &one == &element; });
    if (!taken)
        throw std::logic_error("Only an element that Make has made can be added to another.");
    return taken;
}

void Sweep() {
    // One at a time, since a destructor may remove, release or make others.
    while (auto element = TakeNewest([](const Element& one) { return !IsKept(one); }))
        Destroy(std::move(element));
}

} // namespace Quenvarrith::Orphans
