/*
 * Resolves where drawing goes, the active render texture or else the window, and feeds geometry
 * and passes to the rasterizer. Mesh and immediate-mode draws meet in DrawGeometry, which takes
 * matrices, viewport and scissor from GL; DrawMeshNow needs a pass set beforehand. Blit calls the
 * rasterizer directly with its own quad and projection, while CopyTexture moves pixels without it.
 * Draws, blits and copies into a render texture end by marking its contents changed.
 */
#include "engine/gfx/Graphics.h"

#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

RenderTexture* g_window = nullptr;
// Limits the missing-target error to one until the next reset; otherwise every draw of every frame
// would log it.
bool g_warnedNoTarget = false;

std::optional<BoundPass>& CurrentPassSlot() {
    static std::optional<BoundPass>* slot = new std::optional<BoundPass>;  // kept past static destruction
    return *slot;
}
// The window target is the host's: it sets it around its run, and a destroyed one is forgotten.
const ResetEntry reset{"gfx.graphics", ResetPhase::Services, [] {
    CurrentPassSlot().reset();
    g_warnedNoTarget = false;
}};

// Made on first use and shared by later blits. It is const, so a caller that needs other
// properties works on a copy.
const Material& BlitMaterial() {
    static Material* m = new Material("Hidden/BlitCopy");
    return *m;
}

// Pixels of level 0 for writing, for either kind of texture.
struct WriteView {
    int width = 0, height = 0;
    Color32* c8 = nullptr;
    Color* cf = nullptr;
    Texture2D* tex2d = nullptr;
    RenderTexture* rt = nullptr;
};

// Both pixel pointers stay null when t is neither kind of texture or its render texture can't be
// created, so the caller has to check them.
WriteView Writable(Texture& t) {
    WriteView v;
    v.width = t.width();
    v.height = t.height();
    if (auto* t2 = dynamic_cast<Texture2D*>(&t)) {
        v.c8 = t2->RawPixels();
        v.tex2d = t2;
    } else if (auto* rt = dynamic_cast<RenderTexture*>(&t)) {
        if (rt->EnsureCreated()) {
            v.c8 = rt->colorBuffer8();
            v.cf = rt->colorBufferF();
            v.rt = rt;
        }
    }
    return v;
}

// Call after the last pixel is written. Only level 0 was touched, so a Texture2D with more levels
// goes through Apply(true) to bring those in line.
void FinishWrite(const WriteView& v) {
    if (v.tex2d && v.tex2d->mipmapCount() > 1) v.tex2d->Apply(true);
    if (v.rt) v.rt->MarkContentsChanged();
}

}  // namespace

void Graphics::SetWindowTarget(RenderTexture* window) { g_window = window; }
RenderTexture* Graphics::windowTarget() { return g_window; }

RenderTexture* Graphics::CurrentTarget() { return RenderTexture::active ? RenderTexture::active : g_window; }

void Graphics::ForgetTarget(RenderTexture* rt) {
    if (g_window == rt) g_window = nullptr;
}

// On success rt is not null and out borrows its buffers. With depth false, out.depth is whatever
// exists now and may be null; with depth true it comes from RequireDepth.
bool Graphics::ResolveTarget(RasterTarget& out, RenderTexture*& rt, bool depth) {
    rt = CurrentTarget();
    if (!rt) {
        if (!g_warnedNoTarget) Log::Error("Graphics: no render target and no window to draw into");
        g_warnedNoTarget = true;
        return false;
    }
    if (!rt->EnsureCreated()) return false;
    out.width = rt->width();
    out.height = rt->height();
    out.color8 = rt->colorBuffer8();
    out.colorF = rt->colorBufferF();
    out.depth = depth ? rt->RequireDepth() : rt->depthBuffer();
    return true;
}

void Graphics::SetCurrentPass(BoundPass pass) { CurrentPassSlot() = std::move(pass); }

// The pointer leads into the slot, so what it shows changes with the next SetCurrentPass or reset.
// An unset pass and an invalid one both come back as null.
const BoundPass* Graphics::currentPass() {
    auto& slot = CurrentPassSlot();
    return slot && slot->valid() ? &*slot : nullptr;
}

void Graphics::DrawGeometry(const RasterGeometry& geometry, const Matrix4x4& model, const BoundPass& pass) {
    RasterTarget target;
    RenderTexture* rt = nullptr;
    // A pass that neither tests nor writes depth doesn't ask for a depth buffer, so drawing with
    // it won't force one into being.
    if (!ResolveTarget(target, rt, pass.zWrite || pass.zTest != CompareFunction::Always)) return;
    RasterTransform tr;
    tr.model = model;
    tr.viewProjection = GL::projection() * GL::modelview();
    tr.viewport = GL::CurrentViewport();
    tr.scissor = GL::scissorEnabled();
    tr.scissorRect = GL::scissorRect();
    raster::Draw(target, geometry, tr, pass);
    rt->MarkContentsChanged();
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix) {
    const BoundPass* pass = currentPass();
    if (!pass) {
        Log::Error("Graphics.DrawMeshNow: no pass set (call Material.SetPass first)");
        return;
    }
    RasterGeometry g;
    g.positions = mesh.vertices().data();
    g.vertexCount = mesh.vertexCount();
    // An empty array goes in as null, which tells the rasterizer that the mesh lacks the
    // attribute.
    g.uvs = mesh.uv().empty() ? nullptr : mesh.uv().data();
    g.colors = mesh.colors().empty() ? nullptr : mesh.colors().data();
    g.indices = mesh.triangles().data();
    g.indexCount = static_cast<int>(mesh.triangles().size());
    DrawGeometry(g, matrix, *pass);
}

void Graphics::DrawMeshNow(const Mesh& mesh, Vector3 position, Quaternion rotation) {
    DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()));
}

void Graphics::Clear(Color color, float depth, bool clearColor, bool clearDepth) {
    GL::Clear(clearDepth, clearColor, color, depth);
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest) {
    Blit(source, dest, BlitMaterial(), -1);
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, Vector2 scale, Vector2 offset) {
    // A copy, because setting _MainTex_ST on the shared material would change every later plain
    // blit.
    Material m = BlitMaterial();
    m.SetVector("_MainTex_ST", {scale.x, scale.y, offset.x, offset.y});
    Blit(source, dest, m, -1);
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, const Material& material,
                    int pass) {
    // Must come before ResolveTarget, which reads it; null selects the window. It stays set on
    // return, so later draws also go to dest.
    RenderTexture::active = dest;
    RasterTarget target;
    RenderTexture* rt = nullptr;
    if (!ResolveTarget(target, rt)) return;
    const Shader& shader = *material.shader();
    if (pass >= shader.passCount()) {
        Log::Error(Str("Graphics.Blit: shader '", shader.name(), "' has no pass ", pass));
        return;
    }

    // Reading and writing one texture at once would read half-drawn pixels: read a copy.
    std::shared_ptr<Texture> src = source;
    RenderTexturePtr copy;
    // Compared with the resolved target rather than dest, so blitting the window onto itself
    // through a null dest is caught too.
    if (source && source.get() == rt) {
        // The copy stays float for a float target, so no precision is lost to 8 bits, and takes
        // over filter and wrap so that it samples like the original.
        copy = RenderTexture::GetTemporary(rt->width(), rt->height(), 0,
                                           rt->isFloat() ? RenderTextureFormat::ARGBFloat : RenderTextureFormat::ARGB32);
        CopyTexture(*rt, *copy);
        copy->filterMode = rt->filterMode;
        copy->wrapMode = rt->wrapMode;
        src = copy;
    }
    // The source is bound through a separate sheet, which leaves the caller's const material
    // untouched.
    PropertySheet overrides;
    if (src) overrides.SetTexture(Shader::PropertyToID("_MainTex"), src);

    // The corners span the same 0..1 square as the projection below, so the quad fills the
    // viewport, which is the whole target whatever GL's is.
    static const Vector3 quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    static const Vector2 quadUV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static const int quadIdx[6] = {0, 1, 2, 0, 2, 3};
    RasterGeometry g;
    g.positions = quad;
    g.uvs = quadUV;
    g.vertexCount = 4;
    g.indices = quadIdx;
    g.indexCount = 6;
    RasterTransform tr;
    tr.viewProjection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
    tr.viewport = {0, 0, rt->width(), rt->height()};

    // A negative pass runs them all in order: with 3 passes, -1 gives 0 to 2, while 1 gives just
    // 1.
    int first = pass < 0 ? 0 : pass, last = pass < 0 ? shader.passCount() - 1 : pass;
    for (int i = first; i <= last; ++i) {
        BoundPass bp = BoundPass::Bind(shader, i, &material, nullptr, &overrides);
        // Overrides the shader's own depth state, so old depth can't reject the quad and the blit
        // leaves depth as it was.
        bp.zTest = CompareFunction::Always;
        bp.zWrite = false;
        raster::Draw(target, g, tr, bp);
    }
    rt->MarkContentsChanged();
    // Held until here because each pass samples it.
    if (copy) RenderTexture::ReleaseTemporary(copy);
}

void Graphics::CopyTexture(const Texture& src, Texture& dst) {
    if (src.width() != dst.width() || src.height() != dst.height()) {
        Log::Error(Str("Graphics.CopyTexture: sizes differ (", src.width(), " x ", src.height(), " to ", dst.width(),
                       " x ", dst.height(), ")"));
        return;
    }
    CopyTexture(src, 0, 0, src.width(), src.height(), dst, 0, 0);
}

void Graphics::CopyTexture(const Texture& src, int sx, int sy, int w, int h, Texture& dst, int dx, int dy) {
    const_cast<Texture&>(src).PrepareForSampling();
    TextureLevel in = src.Level(0);
    if (in.empty()) {
        Log::Error("Graphics.CopyTexture: the source has no pixels");
        return;
    }
    // Nothing is clipped: 8 pixels from x 60 of a 64 wide source would end at 68, so the whole
    // copy is refused. Empty regions are refused too.
    if (w <= 0 || h <= 0 || sx < 0 || sy < 0 || dx < 0 || dy < 0 || sx + w > in.width || sy + h > in.height ||
        dx + w > dst.width() || dy + h > dst.height()) {
        Log::Error(Str("Graphics.CopyTexture: region ", sx, ",", sy, " ", w, " x ", h, " to ", dx, ",", dy,
                       " does not fit"));
        return;
    }
    // Refused even for regions that don't overlap; the memcpy calls below require separate memory.
    if (&src == &dst) {
        Log::Error("Graphics.CopyTexture: source and destination are the same texture");
        return;
    }
    // Fetched only after the checks, so a refused copy doesn't create the buffers of dst.
    WriteView out = Writable(dst);
    if (!out.c8 && !out.cf) return;
    for (int j = 0; j < h; ++j) {
        // Each side steps by its own width. With a source 256 wide, sy 2, sx 5 and j 1, the row
        // starts at 3 * 256 + 5 = 773.
        size_t si = static_cast<size_t>(sy + j) * in.width + sx;
        size_t di = static_cast<size_t>(dy + j) * out.width + dx;
        if (in.index8) {
            for (int i = 0; i < w; ++i) {
                const Color32 c = in.palette[in.index8[si + i]];
                if (out.c8) out.c8[di + i] = c;
                else out.cf[di + i] = Color(c);
            }
        } else if (in.rgba8 && out.c8) {
            std::memcpy(out.c8 + di, in.rgba8 + si, static_cast<size_t>(w) * sizeof(Color32));
        } else if (in.rgbaf && out.cf) {
            std::memcpy(out.cf + di, in.rgbaf + si, static_cast<size_t>(w) * sizeof(Color));
        } else if (in.rgba8) {
            // Formats differ from here on. An 8-bit source gets here only when out.c8 is null, so
            // out.cf is set; the last branch turns float into 8-bit.
            for (int i = 0; i < w; ++i) out.cf[di + i] = Color(in.rgba8[si + i]);
        } else {
            for (int i = 0; i < w; ++i) out.c8[di + i] = Color32(in.rgbaf[si + i]);
        }
    }
    // RGB24 has no alpha, so the copied pixels are made opaque whatever the source held; those
    // outside the region stay as they are.
    if (out.tex2d && out.tex2d->format() == TextureFormat::RGB24)
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) out.c8[static_cast<size_t>(dy + j) * out.width + dx + i].a = 255;
    FinishWrite(out);
}

}  // namespace engine
