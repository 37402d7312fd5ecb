// A pointer that knows when its object is gone, for everything that refers to an object without owning it.
#pragma once

#include <memory>
#include <type_traits>

namespace Quenvarrith {

/// The base of objects that a `Weak` can point at.
class Observable {
public:
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

protected:
    Observable() = default;
    ~Observable() { ExpireHandles(); }

    /// Makes every present and future handle read as gone, for an object that is only waiting to be destroyed.
    void ExpireHandles() { *alive = false; }

private:
    template <class>
    friend class Weak;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Logs the fault and ends the program: better than reading freed memory.
[[noreturn]] void FailOnStaleHandle();

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target(target), alive(target ? static_cast<const Observable*>(target)->alive : nullptr) {}
    Weak(T& target) : Weak(&target) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Weak(const Weak<Derived>& other) : Weak(other.Get()) {}

    /// Null when the object is gone.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!*this)
            FailOnStaleHandle();
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace Quenvarrith
