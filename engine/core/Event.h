// Typed multicast events.
//
// - Add returns a Subscription; Remove (or Subscription::Remove) takes the handler out.
// - Raise calls the handlers in order. Adding during a raise takes effect from the next raise;
//   removing during a raise skips the removed handler if it has not run yet. A handler that
//   throws is logged and the others still run.
// - AddBound is for listeners the scene content binds (a button's click set up in the scene):
//   they run before the others and survive RemoveAll.
// - Every event is known to the engine while it lives, so World::Reset can take the listeners
//   off the ones that outlive the world (static events) without each being registered by hand.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
struct EventCore {
    EventCore();
    ~EventCore();
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;

    struct Slot {
        int id;
        bool bound;
        bool removed;
        std::shared_ptr<void> fn;  // std::function<void(A...)>
    };
    std::vector<Slot> slots;
    int nextId = 1;
    void Remove(int id) {
        for (auto& s : slots) if (s.id == id) s.removed = true;
        std::erase_if(slots, [](const Slot& s) { return s.removed; });
    }
    // The live events, linked through their cores.
    EventCore* prev = nullptr;
    EventCore* next = nullptr;
};
/// Takes every listener, bound ones too, off every live event.
void ClearAllEvents();
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, int id) : _core(std::move(core)), _id(id) {}
    void Remove() {
        if (auto c = _core.lock()) c->Remove(_id);
        _core.reset();
        _id = 0;
    }
    bool active() const { return _id != 0 && !_core.expired(); }
    int id() const { return _id; }

private:
    std::weak_ptr<detail::EventCore> _core;
    int _id = 0;
};

template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;

    Event() = default;
    /// A copy (an Instantiate of the component holding it) keeps the content-bound listeners
    /// and starts with none of the others, so copies never share handlers with the original.
    Event(const Event& o) { CopyBound(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            _core = std::make_shared<detail::EventCore>();
            CopyBound(o);
        }
        return *this;
    }

    Subscription Add(Handler fn) { return AddSlot(std::move(fn), false); }
    Subscription AddBound(Handler fn) { return AddSlot(std::move(fn), true); }
    void Remove(const Subscription& s) { _core->Remove(s.id()); }
    /// Removes every handler added with Add; bound ones stay.
    void RemoveAll() {
        for (auto& s : _core->slots) if (!s.bound) s.removed = true;
        std::erase_if(_core->slots, [](const auto& s) { return s.removed; });
    }
    /// Removes bound handlers too.
    void Clear() {
        for (auto& s : _core->slots) s.removed = true;
        _core->slots.clear();
    }
    int Count() const { return static_cast<int>(_core->slots.size()); }
    bool empty() const { return _core->slots.empty(); }

    void Raise(A... args) const {
        // Snapshot so that handlers may add or remove during the raise.
        auto core = _core;
        std::vector<std::pair<int, std::shared_ptr<void>>> run;
        run.reserve(core->slots.size());
        for (int pass = 0; pass < 2; ++pass)
            for (auto& s : core->slots)
                if (s.bound == (pass == 0)) run.emplace_back(s.id, s.fn);
        for (auto& [id, fn] : run) {
            bool present = false;
            for (auto& s : core->slots) if (s.id == id) { present = !s.removed; break; }
            if (!present) continue;
            const Handler& handler = *static_cast<const Handler*>(fn.get());
            Guard("event handler", [&] { handler(args...); });
        }
    }
    void operator()(A... args) const { Raise(args...); }

private:
    void CopyBound(const Event& o) {
        for (auto& s : o._core->slots)
            if (s.bound && !s.removed) _core->slots.push_back({_core->nextId++, true, false, s.fn});
    }
    Subscription AddSlot(Handler fn, bool bound) {
        int id = _core->nextId++;
        _core->slots.push_back({id, bound, false, std::make_shared<Handler>(std::move(fn))});
        return Subscription(_core, id);
    }
    std::shared_ptr<detail::EventCore> _core = std::make_shared<detail::EventCore>();
};

}  // namespace engine
