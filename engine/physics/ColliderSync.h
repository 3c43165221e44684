// Keeps a physics world's copies of colliders in step with their entities. Used by Physics and
// Physics2D alone; the collider classes befriend it for their sync fields.
#pragma once
#include <cstdint>
#include <map>
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

template <class C>
struct ColliderSync {
    static Matrix4x4 MatrixOf(const C* c) {
        Transform* t = c->transform();
        return t ? t->localToWorldMatrix() : Matrix4x4::identity();
    }

    /// Notes the transform version and layer the world is about to be given.
    static void Mark(C* c) {
        Transform* t = c->transform();
        c->_syncedVersion = t ? t->version() : 0;
        c->_syncedLayer = c->layer();
    }

    /// Pushes moves and layer changes since the last call, and forgets destroyed colliders.
    template <class World>
    static void Sync(World& world, std::map<int, Ref<C>>& live) {
        for (auto it = live.begin(); it != live.end();) {
            C* c = it->second.get();
            if (!c) {
                world.Remove(it->first);
                it = live.erase(it);
                continue;
            }
            Transform* t = c->transform();
            uint64_t v = t ? t->version() : 0;
            if (v != c->_syncedVersion) {
                c->_syncedVersion = v;
                world.SetTransform(c->_id, MatrixOf(c));
            }
            if (c->layer() != c->_syncedLayer) {
                c->_syncedLayer = c->layer();
                world.SetLayer(c->_id, c->_syncedLayer);
            }
            ++it;
        }
    }
};

}  // namespace engine
