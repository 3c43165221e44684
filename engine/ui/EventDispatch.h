// Sends an event to the handler components of an entity, or of the first entity up the hierarchy
// that has one. A handler counts while it is enabled on an active entity; one destroyed by an
// earlier handler of the same event is skipped. A handler that throws is logged and the others
// still run.
#pragma once
#include <memory>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

struct EventDispatch {
    template <class H>
    static bool HasHandler(const Entity* e) {
        if (!e || !e->IsAlive()) return false;
        for (auto& c : e->components())
            if (dynamic_cast<H*>(c.get()) && Counts(c.get())) return true;
        return false;
    }

    /// Calls fn on every handler of type H on e; false when there was none.
    template <class H, class D>
    static bool Execute(Entity* e, D& data, void (H::*fn)(D&)) {
        if (!e || !e->IsAlive()) return false;
        std::vector<std::pair<H*, std::shared_ptr<detail::Life>>> handlers;
        for (auto& c : e->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && Counts(c.get())) handlers.emplace_back(h, c->life());
        for (auto& [handler, life] : handlers) {
            if (!life->alive) continue;
            H* h = handler;
            Guard("UI event handler", life->object, [&] { (h->*fn)(data); });
        }
        return !handlers.empty();
    }

    /// e or the first parent with a handler of type H.
    template <class H>
    static Entity* GetEventHandler(Entity* e) {
        if (!e || !e->IsAlive()) return nullptr;
        for (Transform* t = e->transform(); t; t = t->parent())
            if (HasHandler<H>(t->entity())) return t->entity();
        return nullptr;
    }

    /// Execute on GetEventHandler(e); returns the entity that handled it.
    template <class H, class D>
    static Entity* ExecuteHierarchy(Entity* e, D& data, void (H::*fn)(D&)) {
        Entity* target = GetEventHandler<H>(e);
        if (target) Execute(target, data, fn);
        return target;
    }

private:
    static bool Counts(const Component* c) {
        return c->IsAlive() && c->isActiveAndEnabled();
    }
};

}  // namespace engine
