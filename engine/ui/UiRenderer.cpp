#include "engine/ui/UiRenderer.h"
#include <cmath>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/gfx/BoundPass.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Graphic.h"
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

RectInt ToPixels(const Rect& r, float sx, float sy) {
    int x0 = static_cast<int>(std::lround(r.xMin() * sx)), y0 = static_cast<int>(std::lround(r.yMin() * sy));
    int x1 = static_cast<int>(std::lround(r.xMax() * sx)), y1 = static_cast<int>(std::lround(r.yMax() * sy));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Draw(const CanvasItem& item, const RasterTarget& target, RasterTransform& tr, float sx, float sy) {
    std::vector<UiDraw> draws;
    UiRenderer::CollectDraws(*item.graphic, draws);
    if (draws.empty()) return;
    tr.model = item.graphic->transform()->localToWorldMatrix();
    tr.scissor = item.clipped;
    if (item.clipped) {
        tr.scissorRect = ToPixels(item.clip, sx, sy);
        if (tr.scissorRect.width <= 0 || tr.scissorRect.height <= 0) return;
    }
    for (UiDraw& d : draws) {
        d.mesh.MultiplyAlpha(item.alpha);
        if (d.mesh.empty() || !AnyVisible(d.mesh)) continue;
        const Material& mat = d.material ? *d.material : item.graphic->materialForRendering();
        const Shader* shader = mat.shader();
        if (!shader) continue;
        MaterialPropertyBlock block;
        block.SetTexture("_MainTex", d.texture ? d.texture : std::static_pointer_cast<Texture>(Texture2D::whiteTexture()));
        BoundPass pass = BoundPass::Bind(*shader, 0, &mat, &block);
        if (!pass.valid()) continue;
        RasterGeometry g;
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

void DrawMode(RenderMode mode) {
    RenderTexture* rt = Graphics::windowTarget();
    if (!rt) return;
    Ui::PrepareFrame();
    auto batches = CanvasContent::Collect();
    UiRenderer::DrawBatches(batches, mode, *rt);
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
    if (!target.EnsureCreated()) return;
    RasterTarget t;
    t.width = target.width();
    t.height = target.height();
    t.color8 = target.colorBuffer8();
    t.colorF = target.colorBufferF();
    if (!t.valid()) return;
    float sw = static_cast<float>(std::max(Screen::width, 1)), sh = static_cast<float>(std::max(Screen::height, 1));
    RasterTransform tr;
    tr.viewProjection = Matrix4x4::Ortho(0, sw, 0, sh, -10000, 10000);
    tr.viewport = {0, 0, t.width, t.height};
    float sx = static_cast<float>(t.width) / sw, sy = static_cast<float>(t.height) / sh;
    bool drew = false;
    for (const CanvasBatch& b : batches) {
        if (b.mode != mode) continue;
        for (const CanvasItem& item : b.items) {
            if (!item.visible || item.alpha <= 0 || !item.graphic->IsAlive()) continue;
            try {
                Draw(item, t, tr, sx, sy);
            } catch (const std::exception& e) {
                Log::Error(Str("Drawing '", item.graphic->name(), "': ", e.what()));
            }
            drew = true;
        }
    }
    if (drew) target.MarkContentsChanged();
}

void UiRenderer::DrawOverlayCanvases() { DrawMode(RenderMode::ScreenSpaceOverlay); }
void UiRenderer::DrawCameraCanvases() { DrawMode(RenderMode::ScreenSpaceCamera); }

}  // namespace engine
