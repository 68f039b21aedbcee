#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/Callback.h"

namespace Platform {

/// A list of listeners. Raising it calls those that were listening at that moment, in the order in which they were
/// added; an error in one is logged and the rest still hear. A listener goes when its target is destroyed.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// The same listener added twice is called twice.
    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    template <class Target, class Function>
    void Add(const Target& target, Function function) {
        Add(Listener(target, std::move(function)));
    }

    /// Removes the latest addition of this listener, if there is one.
    void Remove(const Listener& listener) {
        if (!Contains(listener)) return;
        List& list = Edit();
        list.erase(std::find(list.rbegin(), list.rend(), listener).base() - 1);
    }

    template <class Target, class Method>
    void Remove(const Target& target, Method method) {
        Remove(Listener(target, method));
    }

    /// Removes every listener of one target, lambdas too.
    template <class Target>
    void RemoveAll(const Target* target) {
        if (listeners) std::erase_if(Edit(), [&](const Listener& listener) { return listener.Targets(target); });
    }

    void Clear() {
        if (listeners) Edit().clear();
    }

    bool Contains(const Listener& listener) const {
        return listener && listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
    }

    bool HasListeners() const {
        return listeners && std::ranges::any_of(*listeners, [](const Listener& listener) { return bool(listener); });
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) Guarded(listener.Owner(), [&] { listener(args...); });
    }

private:
    using List = std::vector<Listener>;

    /// The list is copied only when it changes while it is being called.
    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace Platform
