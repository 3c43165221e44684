// What every drawn component shares: materials, sorting and visibility.
//
// Sorting: transparent items (material queue above 2500) draw after the opaque ones, ordered by
// sorting layer rank, then sortingOrder, then distance from the camera (farther first), then the
// renderer's place in the scene. Opaque items draw first, nearest first, with depth testing.
// A renderer is drawn by a camera whose cullingMask holds its entity's layer.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/DrawList.h"

namespace engine {

class Signature;

class Renderer : public Behaviour {
public:
    Renderer() = default;

    /// The materials drawn, shared with other renderers.
    std::vector<MaterialPtr> sharedMaterials;
    MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    void SetSharedMaterial(MaterialPtr m);
    /// The first material as this renderer's own copy (made on first use), so changing it
    /// leaves other renderers alone. Null when the renderer has no material.
    Material* material();

    int sortingOrder = 0;
    int sortingLayerID() const { return _sortingLayerID; }
    /// An unknown id is logged and Default is used.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    /// An unknown name is logged and Default is used.
    void SetSortingLayerName(const std::string& name);

    /// World-space bounds of what it draws.
    virtual Bounds bounds() const;

    /// Sorting layer rank in the high bits, sortingOrder in the low ones: compares as drawing order.
    int64_t SortValue() const;
    static int64_t SortValueOf(int sortingLayerID, int sortingOrder);
    /// Adds what decides where it draws among the others: its sort value and its sorting group's.
    void AppendSortSignature(Signature& s) const;

    /// Adds this renderer's geometry for one camera render.
    virtual void Collect(DrawList& out, const CameraView& view) const = 0;
    /// Adds everything its picture depends on (the unchanged-frame rule).
    virtual void AppendSignature(Signature& s) const;
    /// For a renderer whose look may change by one texture's pixels alone: adds everything else
    /// to `rest`, and gives that texture and the map from its texels to local space. False
    /// (the default) when it has no such texture.
    virtual bool AppendPartialSignature(Signature& rest, std::shared_ptr<const Texture>& texture,
                                        Matrix4x4& texelToLocal) const;

    /// Enabled renderers on active entities, in scene order.
    static std::vector<Renderer*> All();

protected:
    /// Bounds of a local box carried through the transform.
    Bounds WorldBounds(const Bounds& local) const;

private:
    int _sortingLayerID = 0;
    Fresh<bool> _ownsMaterial{false};
};

}  // namespace engine
