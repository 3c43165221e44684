// Drawing into the current target: blits, texture copies, immediate mesh draws and clears.
#pragma once
#include <memory>
#include "engine/core/Matrix4x4.h"
#include "engine/gfx/BoundPass.h"
#include "engine/gfx/Rasterizer.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
public:
    /// The window's frame buffer, drawn into when RenderTexture::active is null. The host owns it
    /// and clears this before destroying it (a destroyed target forgets itself anyway).
    static void SetWindowTarget(RenderTexture* window);
    static RenderTexture* windowTarget();
    /// RenderTexture::active, else the window target; null when there is neither.
    static RenderTexture* CurrentTarget();

    /// Draws source over the whole of dest (null: the window) with the material's passes (-1: all
    /// of them, in order), sampling source as "_MainTex" scaled to fit. Leaves dest active, as
    /// later drawing expects. Without a material the copy shader is used.
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest);
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, const Material& material,
                     int pass = -1);
    /// uv = uv * scale + offset.
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, Vector2 scale, Vector2 offset);

    /// Exact pixel copy between textures of the same size (Texture2D or RenderTexture, either way).
    static void CopyTexture(const Texture& src, Texture& dst);
    /// A region of level 0; the region must fit both textures.
    static void CopyTexture(const Texture& src, int srcX, int srcY, int width, int height, Texture& dst, int dstX,
                            int dstY);

    /// Draws the mesh into the current target with the pass last chosen by Material::SetPass, under
    /// the GL projection and model-view matrices.
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix);
    static void DrawMeshNow(const Mesh& mesh, Vector3 position, Quaternion rotation);

    /// Clears the current target's viewport.
    static void Clear(Color color, float depth = 1.0f, bool clearColor = true, bool clearDepth = true);

    /// Triangles into the current target with a bound pass, under the GL matrices and viewport.
    static void DrawGeometry(const RasterGeometry& geometry, const Matrix4x4& model, const BoundPass& pass);

    static void SetCurrentPass(BoundPass pass);
    /// Null until Material::SetPass is called.
    static const BoundPass* currentPass();

    /// The current target as the rasterizer sees it; false (logged) when there is nothing to
    /// draw into. Creates a render texture on first use. depth: the draw tests or writes depth,
    /// so the target's depth buffer is allocated if it has one.
    static bool ResolveTarget(RasterTarget& out, RenderTexture*& rt, bool depth = false);
    /// Called by a render texture as it is destroyed.
    static void ForgetTarget(RenderTexture* rt);
};

}  // namespace engine
