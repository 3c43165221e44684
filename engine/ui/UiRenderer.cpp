/*
 * Turns canvas batches into a plan of draws and rasterizes it into a target. Describe builds the
 * plan for the window frame, which can then keep the last picture; the camera pass and the overlay
 * pass draw from that same plan, or build it themselves when none is fresh. Plan gathers meshes
 * and applies alpha, Settle adjusts the matrices, DrawPlanned sets up the target and Draw submits
 * each mesh. The passes depend on their order: overlay comes last and marks the plan as used.
 * DrawBatches goes around the shared plan and draws the given batches at once.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/gfx/BoundPass.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PixelSnap.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiEffect.h"

namespace engine {
namespace {

bool AnyVisible(const UiMesh& m) {
    for (const Color32& c : m.colors)
        if (c.a > 0) return true;
    return false;
}

// Rounds the edges, not the size, so neighbours that share an edge meet without gap or overlap: at
// scale 1.5 the spans 0 to 1 and 1 to 2 become pixels 0 to 2 and 2 to 3.
RectInt ToPixels(const Rect& r, float sx, float sy) {
    int x0 = static_cast<int>(std::lround(r.xMin() * sx)), y0 = static_cast<int>(std::lround(r.yMin() * sy));
    int x1 = static_cast<int>(std::lround(r.xMax() * sx)), y1 = static_cast<int>(std::lround(r.yMax() * sy));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// One graphic's part of the frame: its draws with the canvas groups' alpha applied, ready to
// rasterize and to describe.
struct PlannedItem {
    RenderMode mode;
    const Graphic* graphic;
    Matrix4x4 model;
    bool clipped;
    Rect clip;
    std::vector<UiDraw> draws;
};

void Plan(const std::vector<CanvasBatch>& batches, std::vector<PlannedItem>& out) {
    out.clear();
    for (const CanvasBatch& b : batches)
        for (const CanvasItem& item : b.items) {
            if (!item.visible || item.alpha <= 0 || !item.graphic->IsAlive()) continue;
            PlannedItem p{b.mode, item.graphic, item.graphic->transform()->localToWorldMatrix(), item.clipped,
                          item.clip, {}};
            // If Guard returns false the item is left out whole, with the draws gathered so far.
            if (!Guard("UI drawing", item.graphic, [&] { UiRenderer::CollectDraws(*item.graphic, p.draws); })) continue;
            for (UiDraw& d : p.draws) d.mesh.MultiplyAlpha(item.alpha);
            // Done after the alpha is applied, because a faint draw can round to nothing: alpha 1
            // at 0.4 becomes 0. An item left with no draws stays in the plan.
            p.draws.erase(std::remove_if(p.draws.begin(), p.draws.end(),
                                         [](const UiDraw& d) { return d.mesh.empty() || !AnyVisible(d.mesh); }),
                          p.draws.end());
            out.push_back(std::move(p));
        }
}

const Material& MaterialOf(const PlannedItem& item, const UiDraw& d) {
    return d.material ? *d.material : item.graphic->materialForRendering();
}

std::shared_ptr<Texture> TextureOf(const UiDraw& d) {
    return d.texture ? d.texture : std::static_pointer_cast<Texture>(Texture2D::whiteTexture());
}

// The window pixels a draw may write: its vertices on the screen, within its clip, a pixel wider
// each side for the rounding of edges.
RectInt PixelBounds(const PlannedItem& item, const UiDraw& d, float sx, float sy) {
    // Inverted start values: a mesh with no vertices, or a clip that misses it, leaves x1 below x0
    // or y1 below y0 and yields the empty rect.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& p : d.mesh.positions) {
        Vector3 w = item.model.MultiplyPoint3x4(p);
        x0 = std::min(x0, w.x * sx), x1 = std::max(x1, w.x * sx);
        y0 = std::min(y0, w.y * sy), y1 = std::max(y1, w.y * sy);
    }
    if (item.clipped) {
        RectInt c = ToPixels(item.clip, sx, sy);
        x0 = std::max(x0, static_cast<float>(c.x)), y0 = std::max(y0, static_cast<float>(c.y));
        x1 = std::min(x1, static_cast<float>(c.x + c.width)), y1 = std::min(y1, static_cast<float>(c.y + c.height));
    }
    if (!(x1 >= x0 && y1 >= y0)) return {};
    const float far = 1e8f;  // far outside any window, and inside int
    x0 = std::clamp(x0, -far, far), x1 = std::clamp(x1, -far, far), y0 = std::clamp(y0, -far, far), y1 = std::clamp(y1, -far, far);
    // A span from 10.2 to 19.7 gives 9 to 21, a width of 12.
    int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Rects that only share an edge do not touch: 0 to 10 and 10 to 20 fail on 10 < 10.
bool Touches(RectInt r, const std::vector<RectInt>& rects) {
    for (const RectInt& d : rects)
        if (r.x < d.x + d.width && d.x < r.x + r.width && r.y < d.y + d.height && d.y < r.y + r.height) return true;
    return false;
}

// damage: the only window rects this frame draws (null: all of it). A draw outside them would
// be clipped away row by row; skipping it saves binding and setting it up.
void Draw(const PlannedItem& item, const RasterTarget& target, RasterTransform& tr, float sx, float sy,
          const std::vector<RectInt>* damage) {
    tr.model = item.model;
    tr.scissor = item.clipped;
    if (item.clipped) {
        tr.scissorRect = ToPixels(item.clip, sx, sy);
        if (tr.scissorRect.width <= 0 || tr.scissorRect.height <= 0) return;
    }
    for (const UiDraw& d : item.draws) {
        if (damage && !Touches(PixelBounds(item, d, sx, sy), *damage)) continue;
        const Material& mat = MaterialOf(item, d);
        const Shader* shader = mat.shader();
        if (!shader) continue;
        // The texture goes in through a block, so draws with different textures can share one
        // material without changing it.
        MaterialPropertyBlock block;
        block.SetTexture("_MainTex", TextureOf(d));
        BoundPass pass = BoundPass::Bind(*shader, 0, &mat, &block);
        if (!pass.valid()) continue;
        RasterGeometry g;
        // g borrows the mesh's arrays. The draw belongs to a batch, so the item must stay alive
        // and unchanged until DrawPlanned ends it.
        g.positions = d.mesh.positions.data();
        g.uvs = d.mesh.uvs.data();
        g.colors = d.mesh.colors.data();
        g.vertexCount = d.mesh.vertexCount();
        g.indices = d.mesh.indices.data();
        g.indexCount = static_cast<int>(d.mesh.indices.size());
        raster::Draw(target, g, tr, pass);
        ++UiRenderer::drawCount;
    }
}

void DrawPlanned(const std::vector<PlannedItem>& items, RenderMode mode, RenderTexture& target) {
    if (!target.EnsureCreated()) return;
    bool any = false;
    // With nothing in this mode the target is neither drawn nor marked as changed.
    for (const PlannedItem& item : items) any = any || item.mode == mode;
    if (!any) return;
    RasterTarget t;
    t.width = target.width();
    t.height = target.height();
    t.color8 = target.colorBuffer8();
    t.colorF = target.colorBufferF();
    if (!t.valid()) return;
    // At least 1, so a screen without size cannot cause a division by zero.
    float sw = static_cast<float>(std::max(Screen::width, 1)), sh = static_cast<float>(std::max(Screen::height, 1));
    RasterTransform tr;
    // The projection spans screen units while the viewport spans the target's pixels: a 1920 wide
    // screen on a 960 wide target draws at sx 0.5.
    tr.viewProjection = Matrix4x4::Ortho(0, sw, 0, sh, -10000, 10000);
    tr.viewport = {0, 0, t.width, t.height};
    float sx = static_cast<float>(t.width) / sw, sy = static_cast<float>(t.height) / sh;
    // Damage is in window pixels, so another target ignores it; an empty list also means drawing
    // everything.
    const std::vector<RectInt>* damage =
        &target == Graphics::windowTarget() && !WindowFrame::damage().empty() ? &WindowFrame::damage() : nullptr;
    // One batch: the workers take the canvases in bands of rows, each band every draw in order.
    raster::BatchScope batch;
    for (const PlannedItem& item : items)
        if (item.mode == mode && item.graphic->IsAlive()) Draw(item, t, tr, sx, sy, damage);
    batch.End();
    target.MarkContentsChanged();
}

// The frame's canvases, planned once: the window frame's description and the two drawing
// passes share it. The overlay pass, the last one, lets it go.
struct FramePlan {
    // Set by BuildPlan and cleared by the overlay pass or a reset; while set, DrawMode reuses
    // items.
    bool fresh = false;
    std::vector<PlannedItem> items;
};

FramePlan& CurrentPlan() {
    static FramePlan plan;
    return plan;
}
const ResetEntry reset{"ui.renderer", ResetPhase::Scene, [] {
    CurrentPlan() = {};
    UiRenderer::drawCount = 0;
}};

// Window pixels per canvas unit.
Vector2 PixelScale() {
    const RenderTexture* window = Graphics::windowTarget();
    const float sw = static_cast<float>(std::max(Screen::width, 1)), sh = static_cast<float>(std::max(Screen::height, 1));
    return window ? Vector2(static_cast<float>(window->width()) / sw, static_cast<float>(window->height()) / sh)
                  : Vector2(1, 1);
}

// The window's graphics go where PixelSnap puts them.
void Settle(std::vector<PlannedItem>& items) {
    const Vector2 scale = PixelScale();
    for (PlannedItem& item : items) {
        // Bounds in the graphic's local space, over its draws together, so an effect and its
        // graphic get one matrix and move as one.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const UiDraw& d : item.draws)
            for (const Vector3& p : d.mesh.positions) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        if (!(x1 >= x0 && y1 >= y0)) continue;
        item.model = PixelSnap::Settle(item.graphic->GetInstanceID(), item.model, Rect::MinMaxRect(x0, y0, x1, y1),
                                       scale.x, scale.y);
    }
    PixelSnap::EndPlan();
}

void BuildPlan() {
    FramePlan& plan = CurrentPlan();
    // The UIEvents phase has a preparing step of its own; preparing again here brings in what
    // changed since.
    Ui::PrepareFrame();
    Plan(CanvasContent::Collect(), plan.items);
    // Before the plan is hashed or drawn, so that the description and the pixels use the same
    // matrices.
    Settle(plan.items);
    plan.fresh = true;
}

// The canvases as the layer drawn over the window's cameras (see WindowFrame): every draw of
// every graphic is an item.
void Describe(FrameDescription& d) {
    // Built anew even if a plan is still fresh: a kept frame leaves DrawMode before the flag is
    // cleared, and its plan would be stale.
    BuildPlan();
    d.whole().Add(Screen::width);
    d.whole().Add(Screen::height);
    const Vector2 scale = PixelScale();
    const float sx = scale.x, sy = scale.y;
    for (const PlannedItem& item : CurrentPlan().items) {
        for (size_t k = 0; k < item.draws.size(); ++k) {
            const UiDraw& draw = item.draws[k];
            // look covers what the pixels depend on, id which draw it is. An input newly used by
            // Draw has to be added to look, or a change to it could leave the old picture
            // standing.
            Signature look;
            look.Add(static_cast<int>(item.mode));
            look.Add(item.model);
            look.Add(item.clipped);
            if (item.clipped) look.Add(item.clip);
            const UiMesh& m = draw.mesh;
            look.Add(HashBytes(m.positions.data(), m.positions.size() * sizeof(Vector3)));
            look.Add(HashBytes(m.uvs.data(), m.uvs.size() * sizeof(Vector2)));
            look.Add(HashBytes(m.colors.data(), m.colors.size() * sizeof(Color32)));
            look.Add(HashBytes(m.indices.data(), m.indices.size() * sizeof(int)));
            look.AddTexture(TextureOf(draw).get());
            look.AddMaterial(&MaterialOf(item, draw));
            Signature id;
            id.Add(item.graphic->GetInstanceID());
            // k counts the draws that survived Plan: a shadow appearing under a lone graphic takes
            // 0 and moves the graphic's own draw to 1.
            id.Add(static_cast<uint64_t>(k));
            d.AddItem(id.value(), look.value(), PixelBounds(item, draw, sx, sy));
        }
    }
}

void DrawMode(RenderMode mode) {
    RenderTexture* rt = Graphics::windowTarget();
    if (!rt) return;
    // Asked before the plan is touched: a kept frame needs no drawing, so none is built for it
    // here.
    if (WindowFrame::Kept()) return;
    FramePlan& plan = CurrentPlan();
    if (!plan.fresh) BuildPlan();
    DrawPlanned(plan.items, mode, *rt);
    if (mode == RenderMode::ScreenSpaceOverlay) plan.fresh = false;
}

}  // namespace

void UiRenderer::CollectDraws(const Graphic& graphic, std::vector<UiDraw>& out) {
    for (auto& comp : graphic.entity()->components()) {
        auto* fx = dynamic_cast<UiEffect*>(comp.get());
        if (fx && fx->IsAlive() && fx->isActiveAndEnabled()) fx->AddDrawsBefore(graphic, out);
    }
    UiDraw own;
    graphic.PopulateMesh(own.mesh);
    own.texture = graphic.mainTexture();  // after the mesh: text fills its atlas while laying out
    out.push_back(std::move(own));
}

void UiRenderer::DrawBatches(const std::vector<CanvasBatch>& batches, RenderMode mode, RenderTexture& target) {
    std::vector<PlannedItem> items;
    // A local plan: it is not settled by PixelSnap and leaves the window's plan alone.
    Plan(batches, items);
    DrawPlanned(items, mode, target);
}

void UiRenderer::Install() { WindowFrame::AddLayer(1000, Describe); }

void UiRenderer::DrawOverlayCanvases() { DrawMode(RenderMode::ScreenSpaceOverlay); }
void UiRenderer::DrawCameraCanvases() { DrawMode(RenderMode::ScreenSpaceCamera); }

}  // namespace engine
