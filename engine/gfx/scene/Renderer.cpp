/*
 * Shared base of the drawn components: it hands out materials, packs sorting into one comparable
 * integer and adds to a signature what the picture depends on. Layer ids are turned into ranks
 * only when a sort value is asked for, so reordering the sorting layers takes effect without
 * touching any renderer.
 */
#include "engine/gfx/scene/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/scene/SortingGroup.h"
#include "engine/gfx/scene/SortingLayer.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
    else sharedMaterials.front() = std::move(m);
    // The slot now holds a material that others may share, so the next material() call has to copy
    // again.
    _ownsMaterial = false;
}

Material* Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials.front()) return nullptr;
    // The copy replaces the first slot, so later calls return the same object and earlier edits to
    // it are kept.
    if (!_ownsMaterial) {
        auto copy = std::make_shared<Material>(*sharedMaterials.front());
        copy->name += " (Instance)";
        sharedMaterials.front() = std::move(copy);
        _ownsMaterial = true;
    }
    return sharedMaterials.front().get();
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Error(Str("Renderer: unknown sorting layer id ", id, "; using Default"));
        id = SortingLayer::DefaultID;
    }
    _sortingLayerID = id;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(_sortingLayerID); }

void Renderer::SetSortingLayerName(const std::string& name) {
    _sortingLayerID = SortingLayer::NameToIDOrDefault(name, "Renderer");
}

int64_t Renderer::SortValueOf(int layerId, int order) {
    // The factor 2^33 is wider than the whole span of a 32-bit order, so a layer step outweighs
    // any order: rank 1 with order -5 gives 8589934587, still above rank 0 with order 2147483647.
    return static_cast<int64_t>(SortingLayer::GetLayerValueFromID(layerId)) * (int64_t{1} << 33) +
           static_cast<int64_t>(order);
}

int64_t Renderer::SortValue() const { return SortValueOf(_sortingLayerID, sortingOrder); }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Bounds Renderer::WorldBounds(const Bounds& local) const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 mn = local.min(), mx = local.max();
    Bounds b(m.MultiplyPoint3x4(mn), Vector3::zero());
    // Rotation can make any corner the outermost, so all eight are taken. Corner 0 seeded the box;
    // the bits of i pick max or min per axis, so i = 5 is max x, min y, max z.
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint3x4({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z}));
    return b;
}

void Renderer::AppendSignature(Signature& s) const {
    s.Add(GetInstanceID());
    s.Add(transform()->version());
    s.Add(entity()->layer);
    AppendSortSignature(s);
    s.Add(static_cast<int>(sharedMaterials.size()));
    for (const MaterialPtr& m : sharedMaterials) s.AddMaterial(m.get());
}

void Renderer::AppendSortSignature(Signature& s) const {
    s.Add(SortValue());
    // The group's transform version counts because a group sorts by its own entity's distance,
    // which can change while this renderer stays put.
    if (const SortingGroup* g = SortingGroup::Of(*this)) {
        s.Add(g->SortValue());
        s.Add(g->GetInstanceID());
        s.Add(g->transform()->version());
    }
}

bool Renderer::AppendPartialSignature(Signature&, std::shared_ptr<const Texture>&, Matrix4x4&) const { return false; }

std::vector<Renderer*> Renderer::All() {
    std::vector<Renderer*> out;
    for (Renderer* r : FindAll<Renderer>())
        if (r->IsAlive() && r->enabled()) out.push_back(r);
    return out;
}

}  // namespace engine
