#pragma once

#include "engine/core/scope.hpp"

#include <type_traits>

namespace engine {

template <class Signature>
class Signal;

/// A typed event with any number of listeners, called in the order in which they connected. Listeners
/// return nothing, or a bool that says whether they dealt with the event.
template <class Result, class... Args>
class Signal<Result(Args...)> {
public:
    using Listener = std::function<Result(Args...)>;

    Task connect(Scope& scope, Listener listener) {
        if (!listener)
            return {};
        std::erase_if(slots, [](const auto& slot) { return !slot->isActive; });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slot->scheduler = &scope.scheduler();
        slots.push_back(slot);
        return scope.adopt(slot);
    }

    /// Calls every listener; true when any of them answered true.
    bool emit(Args... args) const {
        bool handled = false;
        // Over a copy: a listener may connect others, or destroy this signal.
        for (const auto& slot : std::vector(slots)) {
            if (!slot->isActive)
                continue;
            slot->scheduler->guard("event listener", [&] {
                if constexpr (std::is_void_v<Result>)
                    slot->listener(args...);
                else
                    handled = slot->listener(args...) || handled;
            });
        }
        return handled;
    }

private:
    struct Slot : TaskState {
        Listener listener;
        Scheduler* scheduler = nullptr;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace engine
