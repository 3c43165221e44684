/*
 * Draws one camera into its target, and computes the signatures that tell whether its picture
 * could have changed. A render records its clears, lets the renderers in view append geometry to a
 * shared list, sorts the items, merges neighbours and draws them, then applies glow and runs the
 * hooks. The lists, mask buffers and spare depth buffer are one static scratch, so no render may
 * start while another is collecting or drawing. The signature half reads the same settings as the
 * drawing half, and the two must be kept in step.
 */
#include "engine/gfx/scene/CameraRender.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/GlowPostProcess.h"
#include "engine/gfx/scene/Light.h"
#include "engine/gfx/scene/Renderer.h"
#include "engine/gfx/scene/SortingGroup.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/WindowFrame.h"

namespace engine::detail {
namespace {

// Inclusive: queue 2500 still sorts front to back as opaque, 2501 sorts back to front.
constexpr int OpaqueQueueMax = 2500;

// Scratch kept between renders so a steady scene allocates nothing.
struct Scratch {
    DrawList list;
    // Holds one merged run at a time, already in world space.
    DrawList batch;
    std::vector<float> depth;
    struct MaskBuffer {
        std::vector<int> masks;
        std::vector<Color32> pixels;
    };
    std::vector<MaskBuffer> maskBuffers;
    // Buffers below this count belong to the current render; those above it are kept only for
    // their memory.
    int maskBuffersUsed = 0;
};

Scratch& S() {
    static Scratch s;
    return s;
}

bool Drawn(const Camera& cam, const Renderer& r) {
    int layer = r.entity()->layer;
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined. Layer 3 tests the bit of value 8.
    return layer >= 0 && layer < 32 && ((cam.cullingMask >> layer) & 1u);
}

// Edges are rounded rather than sizes, so cameras side by side meet without gap or overlap. Halves
// of an 801 pixel target become 0 to 401 and 401 to 801, while rounding each width of 400.5 would
// give 401 twice. pixelWidth() rounds the width, so it can differ from this by one.
RectInt Viewport(const Camera& cam) {
    Rect r = cam.pixelRect();
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

CameraView MakeView(const Camera& cam) {
    CameraView v;
    v.camera = &cam;
    Transform* t = cam.transform();
    v.position = t->position();
    v.forward = t->forward();
    v.right = t->right();
    v.up = t->up();
    v.orthographic = cam.orthographic;
    v.worldToCamera = cam.worldToCameraMatrix();
    v.projection = cam.projectionMatrix();
    v.viewProjection = v.projection * v.worldToCamera;
    return v;
}

// False when the box lies wholly outside one side of the view volume.
bool InView(const Bounds& b, const Matrix4x4& viewProjection) {
    Vector3 mn = b.min(), mx = b.max();
    // Counts, for each side of the volume, the corners beyond it. Comparing against w without
    // dividing also works for corners behind the camera. Only a box with all 8 corners beyond the
    // same side is dropped, so a large box near a corner of the view may pass without being
    // visible.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        Vector4 c = viewProjection * Vector4(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z, 1);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (int n : outside)
        if (n == 8) return false;
    return true;
}

RasterGeometry Geometry(const DrawList& list, const GeometryRange& r) {
    RasterGeometry g;
    // The vertex pointers are shifted to the range's first vertex, matching indices that count
    // from the start of their range. They point into the list's vectors and hold only until it
    // grows or is cleared.
    g.positions = list.positions.data() + r.firstVertex;
    g.uvs = list.uvs.data() + r.firstVertex;
    g.colors = list.colors.data() + r.firstVertex;
    g.vertexCount = r.vertexCount;
    g.indices = list.indices.data() + r.firstIndex;
    g.indexCount = r.indexCount;
    return g;
}

// Pixels covered by every mask in the set (the masks that apply to one sorting value).
const std::vector<Color32>* MaskFor(const DrawList& list, int64_t sortValue, const RasterTarget& target,
                                    const RasterTransform& tr) {
    std::vector<int> set;
    for (size_t i = 0; i < list.masks.size(); ++i)
        if (list.masks[i].AppliesTo(sortValue)) set.push_back(static_cast<int>(i));
    if (set.empty()) return nullptr;
    Scratch& s = S();
    // Items with different sorting values often fall under the same masks, so buffers are looked
    // up by the set and each set is painted once per render.
    for (int i = 0; i < s.maskBuffersUsed; ++i)
        if (s.maskBuffers[i].masks == set) return &s.maskBuffers[i].pixels;
    // Growing the vector may move the buffers, so a returned pointer is good only until the next
    // call. The pixel data stays where it is when its vector is moved, so masks already bound to a
    // pass by data() remain valid.
    if (s.maskBuffersUsed == static_cast<int>(s.maskBuffers.size())) s.maskBuffers.emplace_back();
    Scratch::MaskBuffer& buf = s.maskBuffers[s.maskBuffersUsed++];
    buf.masks = set;
    buf.pixels.assign(static_cast<size_t>(target.width) * target.height, Color32{0, 0, 0, 0});
    RasterTarget mt;
    mt.width = target.width;
    mt.height = target.height;
    mt.color8 = buf.pixels.data();
    for (int i : set) {
        const MaskItem& m = list.masks[i];
        const Texture* tex = m.texture.get();
        if (!tex) continue;
        const_cast<Texture*>(tex)->PrepareForSampling();
        BoundPass bp;
        // With blending off and no depth test, each mask simply paints white over what is there: a
        // pixel counts as covered when at least one mask of the set covers it.
        bp.blend = BlendState::Off();
        bp.zTest = CompareFunction::Always;
        // The program captures a bare texture pointer; this reference keeps the texture alive as
        // long as the pass.
        bp.keepAlive.push_back(m.texture);
        float cutoff = m.alphaCutoff;
        bp.program = [tex, cutoff](FragmentInput& in) {
            // Alpha equal to the cutoff is dropped too, so a cutoff of 0 still leaves out fully
            // transparent texels.
            if (in.Sample(tex).a <= cutoff) in.Discard();
            return Color::white();
        };
        RasterTransform mtr = tr;
        // Only the model changes. The camera's projection and viewport stay, so mask pixels line
        // up with the target's pixels.
        mtr.model = m.model;
        raster::Draw(mt, Geometry(list, m.range), mtr, bp);
    }
    return &buf.pixels;
}

// A render's depth buffer, taken at the first draw that writes depth: a 2D scene never does, and
// the window's buffer alone is 12 MB at 2048 x 1536. A target without depth borrows the scratch
// buffer, cleared for the render; the target's own buffer holds what the camera's clear left.
struct LazyDepth {
    RenderTexture* rt;
    std::vector<float>* scratch;
    RasterTarget target;
    RectInt vp;
    bool clears;              // the camera clears depth
    float* ptr = nullptr;
    bool cleared = false;     // the camera's clears are recorded: a buffer taken later is cleared here

    LazyDepth(RenderTexture* r, std::vector<float>* s, const RasterTarget& t, RectInt v, bool c)
        : rt(r), scratch(s), target(t), vp(v), clears(c), ptr(r->depthBuffer()) {}

    // Returns the same buffer on later calls, so the clear below is recorded at most once per
    // render.
    float* Get() {
        if (ptr) return ptr;
        bool clear = clears;
        ptr = rt->RequireDepth();
        if (!ptr) {
            scratch->resize(static_cast<size_t>(target.width) * target.height);
            ptr = scratch->data();
            // The scratch may hold depths from another render, so it needs clearing even for a
            // camera that clears nothing.
            clear = true;
        }
        // Before the camera's own clears are recorded they clear it; after, it is cleared here,
        // ahead of the draw that asked for it.
        if (clear && cleared) {
            RasterTarget d = target;
            d.depth = ptr;
            raster::Clear(d, vp, false, Color::clear(), true, 1.0f);
        }
        return ptr;
    }
};

// Draws one item with each valid pass of its shader. depthWritten is shared by the whole render:
// it goes true at the first pass that writes depth and stays so. Items without a shader or indices
// are skipped, including those collected with no material.
void DrawItemPasses(const DrawItem& item, const DrawList& list, const RasterTarget& colorTarget, LazyDepth& depth,
                    bool& depthWritten, const RasterTransform& baseTr) {
    const Shader* shader = item.material ? item.material->shader() : nullptr;
    if (!shader || item.range.indexCount == 0) return;

    const std::vector<Color32>* mask = nullptr;
    if (item.maskInteraction != SpriteMaskInteraction::None) {
        mask = MaskFor(list, item.sortValue, colorTarget, baseTr);
        // With no mask over it, an inside-only item shows nowhere and an outside-only one everywhere.
        if (!mask && item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) return;
    }

    // Overrides the texture for this item alone and leaves the shared material untouched. An item
    // without a texture of its own passes no block, so the material's settings apply.
    MaterialPropertyBlock block;
    if (item.mainTexture) block.SetTexture("_MainTex", item.mainTexture);
    RasterTransform tr = baseTr;
    tr.model = item.model;
    RasterGeometry g = Geometry(list, item.range);
    for (int p = 0; p < shader->passCount(); ++p) {
        BoundPass bp = BoundPass::Bind(*shader, p, item.material, item.mainTexture ? &block : nullptr);
        if (!bp.valid()) continue;
        // Sprites over an empty depth buffer need no depth test: leaving it out keeps their fast spans.
        RasterTarget t = colorTarget;
        // A pass that only tests gets a buffer once something in this render has written depth.
        // Until then it draws with none, and Get() is not called, which is how a purely 2D render
        // avoids taking a buffer.
        bool useDepth = bp.zWrite || (depthWritten && bp.zTest != CompareFunction::Always);
        t.depth = useDepth ? depth.Get() : nullptr;
        if (mask)
            bp.mask = {mask->data(), colorTarget.width,
                       item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask};
        raster::Draw(t, g, tr, bp);
        // Set inside the loop, so a later pass of the same item already tests against this one.
        if (useDepth && bp.zWrite) depthWritten = true;
    }
}

// Neighbours in drawing order with one material and texture draw as one call: the same pixels
// in the same order, and big enough for the rasterizer to share out across its workers.
bool Batchable(const DrawItem& it) {
    // Several passes rule out merging: each item runs all its passes before the next item starts,
    // and a merged run would change that order. Masked items stay out because their masks are
    // looked up in the list they came from, and the batch list has none.
    return it.material && it.material->shader() && it.material->shader()->passCount() == 1 &&
           it.maskInteraction == SpriteMaskInteraction::None;
}

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    // Compares identity, not content: two equal copies of a material do not merge. The caller has
    // already checked that the first item is batchable.
    return b.material == a.material && b.mainTexture == a.mainTexture &&
           b.maskInteraction == SpriteMaskInteraction::None;
}

// The batch list holds one run of geometry from its start, so indices count from vertex 0.
void AppendInWorld(DrawList& batch, const DrawList& list, const DrawItem& it) {
    // Taken before the vertices are added. After a first quad of 4 vertices it is 4, so the second
    // quad's indices 0 to 3 become 4 to 7. Positions go to world space here because the merged
    // draw has a single model matrix, set to identity by the caller.
    const int base = static_cast<int>(batch.positions.size());
    for (int v = 0; v < it.range.vertexCount; ++v) {
        size_t i = static_cast<size_t>(it.range.firstVertex + v);
        batch.positions.push_back(it.model.MultiplyPoint3x4(list.positions[i]));
        batch.uvs.push_back(list.uvs[i]);
        batch.colors.push_back(list.colors[i]);
    }
    for (int n = 0; n < it.range.indexCount; ++n)
        batch.indices.push_back(list.indices[static_cast<size_t>(it.range.firstIndex + n)] + base);
}

// Gives the hooks the camera's target, matrices and viewport, so what they draw lands in its view.
// The former target is put back at the end, so a hook that renders another camera finds its own
// target again afterwards.
void RunPostRenderHooks(Camera& cam, const CameraView& view, RectInt vp) {
    RenderTexture* previous = RenderTexture::active;
    RenderTexture::active = cam.targetTexture.get();
    GL::PushMatrix();
    GL::LoadProjectionMatrix(view.projection);
    GL::SetModelview(view.worldToCamera);
    GL::Viewport(Rect(static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.width),
                      static_cast<float>(vp.height)));
    // The hooks are gathered first because one may add or remove components while the loop runs.
    std::vector<Component*> hooks;
    for (auto& c : cam.entity()->components())
        if (c->IsAlive() && c->isActiveAndEnabled()) hooks.push_back(c.get());
    for (Component* c : hooks) {
        // An earlier hook may have destroyed this component since the list was made.
        if (!c->IsAlive()) continue;
        Guard("OnPostRender", c, [&] { c->OnPostRender(&cam); });
    }
    GL::PopMatrix();
    RenderTexture::active = previous;
}

}  // namespace

// Returns true once the target was usable, even if no renderer was in view. The order matters:
// clears before draws, all collecting before the sort, and the batch ended before glow and hooks.
bool RenderCamera(Camera& cam) {
    RenderTexture* rt = cam.activeTarget();
    if (!rt) {
        static bool warned = false;
        if (!warned) Log::Error("Camera: no target texture and no window to render into");
        warned = true;
        return false;
    }
    if (!rt->EnsureCreated()) return false;
    // The clears and draws run as one batch, band by band across the workers; it is run before
    // the glow and the post-render hooks read or draw into the target.
    raster::BatchScope batch;
    RasterTarget target;
    target.width = rt->width();
    target.height = rt->height();
    target.color8 = rt->colorBuffer8();
    target.colorF = rt->colorBufferF();
    Scratch& s = S();

    RectInt vp = Viewport(cam);
    const bool clearsDepth = cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Depth;
    LazyDepth depth{rt, &s.depth, target, vp, clearsDepth};
    // A viewport may reach beyond the target and still count as covering it.
    const bool wholeTarget = vp.x <= 0 && vp.y <= 0 && vp.x + vp.width >= target.width && vp.y + vp.height >= target.height;
    // Tries to avoid allocating depth just to clear it. If the viewport covers the target,
    // ClearUnallocatedDepth may take care of the clear; a camera on the left half of the target
    // must leave the other half's depth alone, so it needs a real buffer now.
    if (clearsDepth && !depth.ptr && rt->depth() > 0 && !(wholeTarget && rt->ClearUnallocatedDepth(1.0f))) depth.Get();
    if (cam.clearFlags == CameraClearFlags::SolidColor) {
        RasterTarget c = target;
        // May be null, in which case only color is cleared here and a buffer taken later is
        // cleared by LazyDepth::Get().
        c.depth = depth.ptr;
        raster::Clear(c, vp, true, cam.backgroundColor, true, 1.0f);
    } else if (cam.clearFlags == CameraClearFlags::Depth && depth.ptr) {
        RasterTarget c = target;
        c.depth = depth.ptr;
        raster::Clear(c, vp, false, Color::clear(), true, 1.0f);
    }
    // Must follow the clears above and precede the first draw: from here on, a newly taken buffer
    // has missed them.
    depth.cleared = true;

    CameraView view = MakeView(cam);
    DrawList& list = s.list;
    list.Clear();
    // Mask sets are stored as indices into list.masks, which was just emptied. An old buffer could
    // match by number and show other masks.
    s.maskBuffersUsed = 0;
    for (Renderer* r : Renderer::All()) {
        if (!Drawn(cam, *r)) continue;
        Guard("renderer", r, [&] {
            if (!InView(r->bounds(), view.viewProjection)) return;
            // Marks where this renderer's items begin, so the loop below stamps only those. Sort
            // and group values set by Collect are overwritten.
            size_t before = list.items.size();
            r->Collect(list, view);
            const int64_t sv = r->SortValue();
            const SortingGroup* group = SortingGroup::Of(*r);
            for (size_t i = before; i < list.items.size(); ++i) {
                DrawItem& it = list.items[i];
                it.sortValue = sv;
                it.groupValue = group ? group->SortValue() : sv;
                // Zero means no group; the sort below relies on it.
                it.groupId = group ? group->GetInstanceID() : 0;
                if (group) it.groupPoint = group->transform()->position();
            }
        });
    }

    struct Key {
        int index;
        bool opaque;
        int queue;
        float distance;
        float groupDistance;  // of the item's group, else its own
    };
    std::vector<Key> order;
    order.reserve(list.items.size());
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        // Items without a material sort among the transparent ones and are skipped when drawn.
        int queue = it.material ? it.material->renderQueue() : 3000;
        // Depth along the view direction, not straight-line distance. From a camera at z -10
        // looking along +z, sprites at (0, 0, 0) and (6, 0, 0) are both at 10 and tie, so sprites
        // on a plane facing the camera don't reorder as it pans.
        float dist = Vector3::Dot(it.sortPoint - view.position, view.forward);
        float groupDist = it.groupId ? Vector3::Dot(it.groupPoint - view.position, view.forward) : dist;
        order.push_back({static_cast<int>(i), queue <= OpaqueQueueMax, queue, dist, groupDist});
    }
    // Opaque items come first, nearest first within a queue, so later hidden pixels can fail the
    // depth test; the rest go farthest first, so blending builds up correctly. Sorting values play
    // no part among opaque items. Full ties keep the order of collection because the sort is
    // stable.
    std::stable_sort(order.begin(), order.end(), [&](const Key& a, const Key& b) {
        if (a.opaque != b.opaque) return a.opaque;
        if (a.opaque) {
            if (a.queue != b.queue) return a.queue < b.queue;
            return a.distance < b.distance;
        }
        // Take a group of value 10 with members of values 1 and 50, and a lone item of value 20.
        // Both members draw before the lone item, since group values are compared first; 1 and 50
        // only order the members between themselves.
        const DrawItem& x = list.items[a.index];
        const DrawItem& y = list.items[b.index];
        // A group sorts as one unit against what is outside it; inside, by its members' own values.
        if (x.groupValue != y.groupValue) return x.groupValue < y.groupValue;
        if (x.groupId != y.groupId && a.groupDistance != b.groupDistance) return a.groupDistance > b.groupDistance;
        if (x.groupId != y.groupId && (x.groupId == 0) != (y.groupId == 0)) return x.groupId == 0;
        // Keeps two groups that tie on value and distance apart. Without it their members would
        // interleave by their own values.
        if (x.groupId != y.groupId && x.groupId && y.groupId) return x.groupId < y.groupId;
        if (x.sortValue != y.sortValue) return x.sortValue < y.sortValue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.queue < b.queue;
    });

    RasterTransform tr;
    tr.viewProjection = view.viewProjection;
    tr.viewport = vp;
    bool depthWritten = false;
    // Each round draws one run, from k up to but not including end. Only neighbours merge:
    // materials in the order A A B A take three calls, because moving the last A ahead of B would
    // change what covers what.
    for (size_t k = 0; k < order.size();) {
        const DrawItem& first = list.items[order[k].index];
        size_t end = k + 1;
        if (Batchable(first))
            while (end < order.size() && SameBatch(first, list.items[order[end].index])) ++end;
        if (end - k == 1) {
            DrawItemPasses(first, list, target, depth, depthWritten, tr);
        } else {
            DrawList& batch = s.batch;
            batch.Clear();
            batch.BeginGeometry();
            for (size_t i = k; i < end; ++i) AppendInWorld(batch, list, list.items[order[i].index]);
            // Copied from the first item, whose material and texture hold for the whole run; only
            // the geometry and the model are replaced.
            DrawItem merged = first;
            merged.range = batch.EndGeometry();
            merged.model = Matrix4x4::identity();
            DrawItemPasses(merged, batch, target, depth, depthWritten, tr);
        }
        k = end;
    }
    batch.End();
    rt->MarkContentsChanged();

    // Glow comes before the hooks, so it doesn't spread what they draw.
    if (auto* glow = cam.GetComponent<GlowPostProcess>(); glow && glow->enabled()) glow->Apply(*rt, vp);
    RunPostRenderHooks(cam, view, vp);
    return true;
}

namespace {

// Adds what affects the picture as a whole. A new camera setting that changes the image must be
// added here, or a frame could pass as unchanged after it is edited.
void AppendCameraWhole(const Camera& cam, Signature& s) {
    s.Add(cam.GetInstanceID());
    s.Add(cam.transform()->version());
    s.Add(cam.orthographic);
    s.Add(cam.orthographicSize);
    s.Add(cam.fieldOfView);
    s.Add(cam.nearClipPlane);
    s.Add(cam.farClipPlane);
    s.Add(cam.depth);
    s.Add(static_cast<uint64_t>(cam.cullingMask));
    s.Add(static_cast<int>(cam.clearFlags));
    s.Add(cam.backgroundColor);
    s.Add(cam.rect);
    // The effective aspect, so both an override and a change in the viewport's shape are noticed.
    s.Add(cam.aspect());
    const RenderTexture* rt = cam.activeTarget();
    s.Add(static_cast<const void*>(rt));
    if (rt) {
        s.Add(rt->width());
        s.Add(rt->height());
    }
    if (auto* glow = cam.GetComponent<GlowPostProcess>()) glow->AppendSignature(s);
    Light::AppendSceneLighting(s);
}

// The window pixels a renderer's bounds may reach through the camera, a pixel wider each side
// for the rounding of edges; the whole viewport when the box cannot be projected.
RectInt ScreenBounds(const Bounds& b, const Matrix4x4& viewProjection, RectInt vp) {
    Vector3 mn = b.min(), mx = b.max();
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (int i = 0; i < 8; ++i) {
        Vector4 c = viewProjection * Vector4(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z, 1);
        // A corner at or behind the camera has no usable screen position, so the whole viewport is
        // taken. Written as a negated comparison, the test also catches a w that is not a number.
        if (!(c.w > 1e-6f) || !std::isfinite(c.x) || !std::isfinite(c.y)) return vp;
        double sx = vp.x + (c.x / c.w + 1.0) * 0.5 * vp.width, sy = vp.y + (c.y / c.w + 1.0) * 0.5 * vp.height;
        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
    // Limiting the values to just outside the viewport keeps the casts to int below in range,
    // however far the box extends. A box wholly off one side ends up with its edges crossed and
    // returns an empty rectangle.
    x0 = std::max(x0, static_cast<double>(vp.x) - 2), y0 = std::max(y0, static_cast<double>(vp.y) - 2);
    x1 = std::min(x1, static_cast<double>(vp.x + vp.width) + 2), y1 = std::min(y1, static_cast<double>(vp.y + vp.height) + 2);
    if (x1 < x0 || y1 < y0) return {vp.x, vp.y, 0, 0};
    // Edges from 10.2 to 20.7 become 9 and 22, a width of 13.
    int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

}  // namespace

// Renderers out of view are included as well; unlike RenderCamera, this makes no bounds test.
uint64_t CameraSignature(const Camera& cam) {
    Signature s;
    AppendCameraWhole(cam, s);
    for (Renderer* r : Renderer::All())
        if (Drawn(cam, *r)) r->AppendSignature(s);
    return s.value();
}

void DescribeCamera(const Camera& cam, FrameDescription& d) {
    AppendCameraWhole(cam, d.whole());
    // A glow spreads every item's light beyond its bounds: the items go into the whole.
    const auto* glow = cam.GetComponent<GlowPostProcess>();
    const bool spread = glow && glow->enabled();
    const Matrix4x4 viewProjection = cam.projectionMatrix() * cam.worldToCameraMatrix();
    const RectInt vp = Viewport(cam);
    for (Renderer* r : Renderer::All()) {
        if (!Drawn(cam, *r)) continue;
        // With glow on there are no separate items, so a change in one renderer affects the whole
        // description.
        if (spread) {
            r->AppendSignature(d.whole());
            continue;
        }
        Signature look;
        r->AppendSignature(look);
        Signature id;
        // Both ids are needed: a renderer seen by two cameras makes two items, each with its own
        // bounds.
        id.Add(cam.GetInstanceID());
        id.Add(r->GetInstanceID());
        const RectInt bounds = ScreenBounds(r->bounds(), viewProjection, vp);
        Signature rest;
        std::shared_ptr<const Texture> texture;
        Matrix4x4 texelToLocal;
        if (r->AppendPartialSignature(rest, texture, texelToLocal)) {
            auto partial = std::make_shared<PartialLook>();
            partial->rest = rest.value();
            // The version is recorded with the texture, so a later change of its content can be
            // told from this state.
            partial->version = texture->contentVersion();
            partial->texture = texture;
            // Applied right to left: texel to local, local to world, then world to clip space.
            partial->texelToClip = viewProjection * r->transform()->localToWorldMatrix() * texelToLocal;
            partial->viewport = vp;
            d.AddItem(id.value(), look.value(), bounds, std::move(partial));
        } else {
            d.AddItem(id.value(), look.value(), bounds);
        }
    }
}

}  // namespace engine::detail
