// The part of Element that deals with parents, children, ownership and queries.
#include <stdexcept>

#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/orphans.h"
#include "engine/toolkit/detail/panel_state.h"
#include "engine/toolkit/detail/scheduler.h"

namespace Quenvarrith {
namespace {

int liveElements = 0;

// The child must have a parent that lists it. The search runs from the back: for B in A, B, C it
// stops at B, whose base() is C, and std::prev steps back to B.
auto PlaceOf(const ElementState& child) {
    auto& siblings = child.Parent->Children;
    const auto isChild = [&](const auto& one) { return one.get() == &child.Self; };
    return std::prev(std::find_if(siblings.rbegin(), siblings.rend(), isChild).base());
}

/// Makes a change to an element's list of children, and asks for the work that follows from it.
template <class Change>
void ChangeChildren(ElementState& parent, Change change) {
    const auto ends = [&] {
        using Ends = std::pair<Element*, Element*>;
        return parent.Children.empty() ? Ends() : Ends(parent.Children.front().get(), parent.Children.back().get());
    };
    const auto before = ends();
    change(parent.Children);
    const auto after = ends();
    // Only a change of the first or last child asks for matching. Taking A from A, B, C turns the
    // ends from A, C into B, C, so A, B and C are looked at. A removed child must therefore
    // outlive the change.
    if (before != after)
        for (Element* end : {before.first, before.second, after.first, after.second})
            if (end && end->Internals().PlaceMatters)
                end->Internals().Request(&ElementState::NeedsMatch);
    parent.Request(&ElementState::NeedsArranging);
    parent.RequestDrawing();
}

// The index is raised to 0 before the cast, since -1 as a size_t would be huge and land at the
// end. With last 3, -1 gives 0 and 9 gives 3.
std::size_t ClampIndex(int index, std::size_t last) {
    return std::min(static_cast<std::size_t>(std::max(index, 0)), last);
}

// Rotating shifts the elements between the two places by one and keeps their order: A moved to 2
// in A, B, C, D gives B, C, A, D. A child already in its place causes no work.
void MoveAmongSiblings(ElementState& child, int index) {
    const auto place = PlaceOf(child);
    const auto wanted = child.Parent->Children.begin() + ClampIndex(index, child.Parent->Children.size() - 1);
    if (place < wanted)
        ChangeChildren(*child.Parent, [&](auto&) { std::rotate(place, place + 1, wanted + 1); });
    else if (place > wanted)
        ChangeChildren(*child.Parent, [&](auto&) { std::rotate(wanted, place, place + 1); });
}

// Depth first, with the element itself before its children, so the match that comes first in tree
// order wins.
template <class Predicate>
Element* FindFirst(Element& element, const Predicate& wanted) {
    if (wanted(element.Internals()))
        return &element;
    for (const auto& child : element.Internals().Children)
        if (Element* found = FindFirst(*child, wanted))
            return found;
    return nullptr;
}

} // namespace

void SetHost(ElementState& element, Panel* host) {
    Panel* const former = element.Host;
    const EventType news = host ? EventType::Attach : EventType::Detach;
    std::vector<ElementRef> listening;
    // The whole subtree gets its new host before input or any handler hears of it. Listeners are
    // only gathered here, because a handler may change the tree that is being walked.
    element.ForEach([&](ElementState& one) {
        one.Host = host;
        one.DisplayedInTree = false;
        Scheduler::FollowAttachment(one);
        if (one.Listens(news))
            listening.emplace_back(one.Self);
    });
    if (former)
        former->Internals().Input.DropUnreachable();
    for (const ElementRef& one : listening)
        if (one->GetPanel() == host) // An earlier handler may have moved it again.
            one->Send(news);
}

void AdoptElement(std::unique_ptr<Element> element) {
    Orphans::Add(std::move(element));
}

// The element holds only a weak reference, so callers share one token and it expires when the last
// of them lets go. The bool inside carries no meaning.
std::shared_ptr<void> KeepElement(Element& element) {
    std::shared_ptr<void> token = element.Internals().KeepToken.lock();
    if (!token)
        element.Internals().KeepToken = token = std::make_shared<bool>();
    return token;
}

int LiveElementCount() {
    return liveElements;
}

Element::Element(std::string_view classes, ElementList children) : state(std::make_unique<ElementState>(*this)) {
    AddClass(classes);
    Add(children);
    // Counted last: if adding a child throws, the destructor does not run and the count stays
    // right.
    ++liveElements;
}

Element::~Element() {
    // Handles expire while the state still exists, as members are destroyed only after this body.
    ExpireHandles();
    --liveElements;
}

ElementRef Element::Parent() const {
    return state->Parent ? &state->Parent->Self : nullptr;
}

Panel* Element::GetPanel() const {
    return state->Host;
}

// The list is a copy, so a caller such as Clear can change the children while going through it.
std::vector<ElementRef> Element::Children() const {
    std::vector<ElementRef> children;
    for (const auto& child : state->Holder->Children)
        children.emplace_back(*child);
    return children;
}

int Element::ChildCount() const {
    return static_cast<int>(state->Holder->Children.size());
}

ElementRef Element::Child(int index) const {
    return index >= 0 && index < ChildCount() ? state->Holder->Children[static_cast<std::size_t>(index)].get()
                                              : nullptr;
}

int Element::IndexOf(const ElementRef& child) const {
    // PlaceOf needs a child that is in the list, so strangers are turned away first.
    if (!child || child->state->Parent != state->Holder)
        return -1;
    return static_cast<int>(PlaceOf(*child->state) - state->Holder->Children.begin());
}

// An element contains itself, which is how Insert also refuses to add an element to itself.
bool Element::Contains(const ElementRef& other) const {
    const ElementState* element = other ? other->state.get() : nullptr;
    while (element && element != state.get())
        element = element->Parent;
    return element != nullptr;
}

void Element::Add(ElementList children) {
    // The count is read anew for each child, which keeps their order. A child already here moves
    // to the end.
    for (const ElementRef& child : children)
        Insert(ChildCount(), child);
}

void Element::Insert(int index, const ElementRef& child) {
    if (!child)
        return;
    ElementState& parent = *state->Holder;
    ElementState& added = *child->state;
    // A move within the same parent keeps the host, so no Detach or Attach is sent.
    if (added.Parent == &parent)
        return MoveAmongSiblings(added, index);
    // Checked before anything is touched, so the tree is unchanged when this throws.
    if (child->Contains(parent.Self))
        throw std::logic_error("An element cannot be added to itself or to what it holds.");

    // Leaves the old parent and puts the child among the orphans, from where Take hands its
    // ownership to the new list.
    child->Remove();
    ChangeChildren(parent, [&](auto& children) {
        children.insert(children.begin() + ClampIndex(index, children.size()), Orphans::Take(added.Self));
        added.Parent = &parent;
    });
    added.Request(&ElementState::NeedsMatch);
    if (parent.Host)
        SetHost(added, parent.Host);
}

void Element::Clear() {
    // A Detach handler run by an earlier Remove may have moved a later child elsewhere; that one
    // is left alone.
    for (const ElementRef& child : Children())
        if (child->state->Parent == state->Holder)
            child->Remove();
}

void Element::Refill(ElementList children) {
    Clear();
    Add(children);
}

void Element::Remove() {
    if (!state->Parent)
        return;
    ChangeChildren(*state->Parent, [this](auto& siblings) {
        // The place is found first, since PlaceOf reads Parent and compares the pointer that is
        // moved out next. Ownership goes to the orphans before the slot is erased, or erasing
        // would destroy the element.
        const auto place = PlaceOf(*state);
        Orphans::Add(std::move(*place));
        siblings.erase(place);
        state->Parent = nullptr;
    });
    state->Box.LeaveParent();
    // Comes after the list has changed, so Detach handlers find the element already without a
    // parent.
    if (state->Host)
        SetHost(*state, nullptr);
}

void Element::BringToFront() {
    // The size is one past the last index and is clamped to it.
    if (state->Parent)
        MoveAmongSiblings(*state, static_cast<int>(state->Parent->Children.size()));
}

void Element::SortChildren(const std::function<bool(const Element&, const Element&)>& before) {
    ChangeChildren(*state->Holder, [&](auto& children) {
        // Equal children keep their order. Pointers may be moved out of the list while it is
        // sorted, so the comparison must not go through the siblings.
        std::stable_sort(children.begin(), children.end(),
                         [&](const auto& a, const auto& b) { return before(*a, *b); });
    });
}

// From here on, the methods that add, count and list children work on the holder, and those
// children name it as their parent. Only a raw pointer is kept, so the holder must live as long as
// it is used.
void Element::SetContentHolder(Element& holder) {
    state->Holder = holder.state.get();
}

const std::string& Element::Name() const {
    return state->Name;
}

void Element::SetName(std::string name) {
    state->Name = std::move(name);
}

ElementRef Element::FindNamed(std::string_view name) {
    return FindFirst(*this, [name](const ElementState& element) { return element.Name == name; });
}

ElementRef Element::Find(std::string_view className) {
    return FindFirst(*this, [name = Css::Intern(className)](const ElementState& one) { return one.HasClass(name); });
}

std::vector<ElementRef> Element::FindAll(std::string_view className) {
    return FindAll([name = Css::Intern(className)](const Element& one) { return one.state->HasClass(name); });
}

std::vector<ElementRef> Element::FindAll(const std::function<bool(const Element&)>& matches) {
    std::vector<ElementRef> found;
    state->ForEach([&](ElementState& element) {
        if (matches(element.Self))
            found.emplace_back(element.Self);
    });
    return found;
}

ElementRef Element::Closest(std::string_view className) {
    if (HasClass(className))
        return this;
    return state->Parent ? state->Parent->Self.Closest(className) : nullptr;
}

void Element::Own(Subscription subscription) {
    // Wrapped as a shared pointer to void, a subscription can sit in the same list as any other
    // held object.
    Hold(std::make_shared<Subscription>(std::move(subscription)));
}

void Element::Hold(std::shared_ptr<void> object) {
    state->Owned.push_back(std::move(object));
}

void Element::SetUserData(std::any data) {
    state->UserData = std::move(data);
}

const std::any& Element::AnyUserData() const {
    return state->UserData;
}

} // namespace Quenvarrith
