// app/foundation/extensions/Collider2DExtension.cpp
#include "app/foundation/extensions/Collider2DExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Library::Extensions {
namespace {

template <class T>
bool CopyShape(engine::Collider2D* destination, const engine::Collider2D* source, void (*copy)(T*, const T*)) {
    const auto* from = dynamic_cast<const T*>(source);
    if (!from) return false;
    if (auto* to = dynamic_cast<T*>(destination))
        copy(to, from);
    else
        engine::Log::Error("Collider2DExtension.CopyFrom: the destination is another kind of collider");
    return true;
}

engine::Bounds DeepBounds(const engine::Collider2D* c) {
    const engine::Rect r = c->bounds();
    engine::Bounds b;
    b.SetMinMax({r.x, r.y, -999}, {r.x + r.width, r.y + r.height, 999});
    return b;
}

}  // namespace

void Collider2DExtension::CopyFrom(engine::Collider2D* destination, const engine::Collider2D* source) {
    if (!destination || !source) {
        engine::Log::Error("Collider2DExtension.CopyFrom: a collider is missing");
        return;
    }
    CopyShape<engine::BoxCollider2D>(destination, source, [](engine::BoxCollider2D* to, const engine::BoxCollider2D* from) {
        to->SetSize(from->size());
    }) ||
        CopyShape<engine::PolygonCollider2D>(
            destination, source,
            [](engine::PolygonCollider2D* to, const engine::PolygonCollider2D* from) { to->SetPoints(from->points()); }) ||
        CopyShape<engine::CircleCollider2D>(
            destination, source,
            [](engine::CircleCollider2D* to, const engine::CircleCollider2D* from) { to->SetRadius(from->radius()); });
    destination->SetOffset(source->offset());
}

bool Collider2DExtension::IsOverlapping(const engine::Collider2D* self, const engine::Collider2D* other) {
    if (!self || !other) return false;
    const engine::Rect r = other->bounds();
    engine::Bounds theirs;
    theirs.SetMinMax({r.x, r.y, 0}, {r.x + r.width, r.y + r.height, 0});
    return DeepBounds(self).Intersects(theirs);
}

}  // namespace Library::Extensions
