// A list of listeners, each of which stays for as long as its subscription is held.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Quenvarrith {

/// Dropping or resetting it disconnects the listener. It may outlive its signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { listener.reset(); }
    explicit operator bool() const { return listener != nullptr; }

private:
    std::shared_ptr<void> listener;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Connect(Listener listener) {
        std::erase_if(listeners, [](const auto& held) { return held.expired(); });
        // The subscription alone owns the outer pointer, so that a running call does not keep it connected.
        auto slot = std::make_shared<Slot>(std::make_shared<Listener>(std::move(listener)));
        listeners.push_back(slot);
        return Subscription(std::move(slot));
    }

    /// Calls the listeners in the order of connection. They may connect, disconnect, emit, or destroy the signal.
    void Emit(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& held : snapshot) {
            const Slot listener = held.expired() ? nullptr : *held.lock();
            if (listener)
                (*listener)(args...);
        }
    }

private:
    using Slot = std::shared_ptr<Listener>;

    std::vector<std::weak_ptr<Slot>> listeners;
};

} // namespace Quenvarrith
