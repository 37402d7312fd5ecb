// A node of the interface tree. See docs/toolkit.md.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/toolkit/element_ref.h"
#include "engine/toolkit/event.h"
#include "engine/toolkit/inline_style.h"
#include "engine/toolkit/task.h"

namespace Quenvarrith {

class Canvas;
class Panel;
struct ComputedStyle;
struct ElementState;
struct PaintContext;

/// Null entries are skipped wherever children are added.
using ElementList = std::initializer_list<ElementRef>;

/// Made by `Make`. A parent owns its children, and an element that has no parent when the frame ends is destroyed,
/// unless a `Kept` holds it. So nothing is destroyed inside a callback, and nothing leaks.
class Element : public Observable {
public:
    /// Classes are separated by blanks, here and below.
    explicit Element(std::string_view classes = {}, ElementList children = {});
    virtual ~Element();

    /// What type selectors match.
    virtual std::string_view TypeName() const { return "Element"; }

    // The tree

    ElementRef Parent() const;
    /// Null unless attached.
    Panel* GetPanel() const;
    bool IsAttached() const { return GetPanel() != nullptr; }
    /// A copy, so the tree may change while it is walked.
    std::vector<ElementRef> Children() const;
    int ChildCount() const;
    /// Null when out of range.
    ElementRef Child(int index) const;
    /// -1 when it is not a child.
    int IndexOf(const ElementRef& child) const;
    /// True for this element itself, too.
    bool Contains(const ElementRef& other) const;

    /// Takes the child from wherever it was, and hands it back.
    template <class T>
    Weak<T> Add(Weak<T> child) {
        Insert(ChildCount(), child);
        return child;
    }
    void Add(ElementList children);
    void Insert(int index, const ElementRef& child);
    /// Removes every child.
    void Clear();
    /// `Clear`, then `Add`.
    void Refill(ElementList children);
    /// Takes this element out of its parent. It may be added again before the frame ends.
    void Remove();
    void BringToFront();
    /// Stable.
    void SortChildren(const std::function<bool(const Element&, const Element&)>& before);

    // Names, classes and queries. Queries include this element and go depth first.

    const std::string& Name() const;
    void SetName(std::string name);
    std::vector<std::string> Classes() const;
    bool HasClass(std::string_view name) const;
    void AddClass(std::string_view classes);
    void RemoveClass(std::string_view classes);
    void SetClass(std::string_view classes, bool on);

    ElementRef FindNamed(std::string_view name);
    ElementRef Find(std::string_view className);
    std::vector<ElementRef> FindAll(std::string_view className);
    std::vector<ElementRef> FindAll(const std::function<bool(const Element&)>& matches);
    /// This element or its nearest ancestor with the class.
    ElementRef Closest(std::string_view className);

    /// Null when this is no `T`.
    template <class T>
    Weak<T> As() {
        return dynamic_cast<T*>(this);
    }

    // What lives as long as the element

    /// Makes an object, such as a page's state or a subscription, that is destroyed with this element.
    template <class T, class... Args>
    T& Own(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        Hold(object);
        return *object;
    }
    /// Listens to a signal for as long as this element lives.
    void Own(Subscription subscription);
    /// Wraps a callback that may outlive this element, such as a server reply's: it runs only while the element lives.
    template <class Function>
    auto Guard(Function function) {
        return [self = ElementRef(this), function = std::move(function)](auto&&... args) {
            if (self)
                function(std::forward<decltype(args)>(args)...);
        };
    }

    void SetUserData(std::any data);
    /// Null when there is none of this type.
    template <class T>
    const T* UserData() const {
        return std::any_cast<T>(&AnyUserData());
    }

    // State and style

    void SetEnabled(bool enabled);
    /// False when this element or an ancestor is disabled.
    bool IsEnabled() const;
    /// An element that is not pickable lets the pointer through; its children are not affected.
    void SetPickable(bool pickable);
    bool IsPickable() const;
    /// Sets `display` inline, to flex or none.
    void SetDisplayed(bool displayed);
    /// This element's own `display`; an inline value counts at once.
    bool IsDisplayed() const;
    /// Sets `visibility` inline: an invisible element keeps its room.
    void SetVisible(bool visible);
    /// Attached and visible, with neither itself nor an ancestor undisplayed.
    bool IsShown() const;

    InlineStyle Style() { return InlineStyle(*this); }
    /// As of the last frame, running transitions included. Needs computed_style.h.
    const ComputedStyle& Resolved() const;

    // Geometry, in panel units, as of the last layout. Not a number before the first.

    /// Within the parent, without transforms.
    const Rect& Layout() const;
    /// Inside border and padding, from this element's top left.
    Rect ContentRect() const;
    /// Within the panel, with transforms and scrolling.
    Rect WorldBounds() const;
    Rect BoundsIn(const Element& other) const;
    Vec2 ToLocal(Vec2 panelPoint) const;

    // Events

    Listener On(EventType type, EventHandler handler, EventPhase phase = EventPhase::Bubble);
    Listener OnClick(EventHandler handler) { return On(EventType::Click, std::move(handler)); }
    /// After each layout that moved or resized this element.
    Listener OnGeometry(EventHandler handler) { return On(EventType::Geometry, std::move(handler)); }
    /// After the next such layout only.
    Listener OnFirstGeometry(EventHandler handler);
    /// Dispatches an event with this element as its target.
    void Send(Event event);
    void Send(EventType type);

    /// Until the pointer is released, its events come here wherever it is.
    void CapturePointer(int pointerId);
    void ReleasePointer(int pointerId);
    bool HasPointerCapture(int pointerId) const;
    /// Key, text and submit events go to the focused element.
    void Focus();
    void Blur();
    bool HasFocus() const;

    // The scheduler runs on real time, and only while the element is attached.

    /// At the next pass.
    Task Schedule(std::function<void()> action) { return After(0, std::move(action)); }
    Task After(int milliseconds, std::function<void()> action);
    /// First after one period. A period of 0 runs in every frame.
    Task Every(int milliseconds, std::function<void()> action);
    Task Every(int milliseconds, int firstDelay, std::function<void()> action);

    // Drawing in code

    /// Runs again when the size or the style changes, or after `Repaint`. It must not change the tree.
    /// Needs paint_context.h.
    void OnPaint(std::function<void(PaintContext&)> paint);
    /// Also call it when the pixels of the background picture have changed.
    void Repaint();
    /// When only the pixels of the background picture have changed: draws no more than the box again.
    void RepaintPicture();

    /// For the toolkit's own use.
    ElementState& Internals() const { return *state; }

protected:
    /// From now on the operations on children apply to this descendant.
    void SetContentHolder(Element& holder);
    /// A press on this element or inside it gives it the focus.
    void SetFocusable(bool focusable);
    /// Has the layout ask `MeasureContent` (again), or no longer.
    void InvalidateContent(bool hasContent);

    /// The size of what the element shows besides its children. The width may be infinite.
    virtual Vec2 MeasureContent(float /*maxWidth*/) const { return {0, 0}; }
    /// Over the background and under the children.
    virtual void DrawContent(Canvas& /*canvas*/, const Rect& /*box*/) const {}
    /// An inherited property has a new value, or the element was styled for the first time.
    virtual void InheritedStyleChanged(const ComputedStyle& /*before*/) {}

private:
    friend struct ElementState;

    void Hold(std::shared_ptr<void> object);
    const std::any& AnyUserData() const;

    std::unique_ptr<ElementState> state;
};

/// Hands a new element to the toolkit; `Make`'s second half.
void AdoptElement(std::unique_ptr<Element> element);

/// Makes an element. Add it to a parent before the frame ends.
template <class T = Element, class... Args>
Weak<T> Make(Args&&... args) {
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    const Weak<T> handle = element.get();
    AdoptElement(std::move(element));
    return handle;
}

inline ElementRef Make(std::string_view classes, ElementList children) {
    return Make<Element, std::string_view&, ElementList&>(classes, children);
}

/// While the result is held, the element survives without a parent.
std::shared_ptr<void> KeepElement(Element& element);

/// A handle that also keeps its element alive while it is out of the tree, even when its parent is destroyed.
/// Never capture one in a callback of that element, which would then keep itself.
template <class T = Element>
class Kept : public Weak<T> {
public:
    Kept() = default;
    template <class Derived>
    Kept(const Weak<Derived>& element) : Weak<T>(element), token(element ? KeepElement(*element) : nullptr) {}

private:
    std::shared_ptr<void> token;
};

/// How many elements exist, for finding leaks.
int LiveElementCount();

} // namespace Quenvarrith
