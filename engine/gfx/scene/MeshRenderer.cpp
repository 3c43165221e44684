/*
 * Takes the mesh from the MeshFilter on the same entity and appends it to the draw list for each
 * material, with vertices left in mesh space and the model matrix set on the item. Lighting is
 * worked out here per vertex and multiplied into the vertex colours, which is why lit geometry
 * cannot be shared with unlit materials.
 */
#include "engine/gfx/scene/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/gfx/scene/Light.h"
#include "engine/gfx/scene/MeshFilter.h"
#include "engine/gfx/Signature.h"

namespace engine {
namespace {

// Built on first use and then kept. The lit shaders are registered before the material that names
// one of them is created.
const MaterialPtr& DefaultMaterial() {
    static MaterialPtr m = [] {
        Light::RegisterLitShaders();
        auto mat = std::make_shared<Material>("Standard");
        mat->name = "Default-Material";
        return mat;
    }();
    return m;
}

// Sums the raw cross products and normalizes only at the end. Right triangles with legs 1 and 1 or
// 2 and 2 add vectors of length 1 and 4, so the larger face pulls the normal more. Leftover
// indices that do not make a full triangle are ignored.
std::vector<Vector3> VertexNormals(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    std::vector<Vector3> n(v.size());
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        Vector3 face = Vector3::Cross(b - a, c - a);  // length weights by area
        for (int k = 0; k < 3; ++k) n[t[i + k]] += face;
    }
    for (Vector3& x : n) x = x.normalized();
    return n;
}

}  // namespace

Bounds MeshRenderer::bounds() const {
    auto* f = GetComponent<MeshFilter>();
    return f && f->mesh ? WorldBounds(f->mesh->bounds()) : Renderer::bounds();
}

void MeshRenderer::Collect(DrawList& out, const CameraView&) const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->triangles().empty()) return;
    const Mesh& mesh = *filter->mesh;
    std::vector<const Material*> mats;
    for (const MaterialPtr& m : sharedMaterials)
        if (m) mats.push_back(m.get());
    // The fallback applies only when no slot holds a material; null slots beside a real one are
    // just skipped.
    if (mats.empty()) mats.push_back(DefaultMaterial().get());

    Matrix4x4 model = transform()->localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1, 1),
    // normal (1, 1, 0) becomes (0.5, 1, 0), where the model matrix would give (2, 1, 0).
    Matrix4x4 normalMatrix = model.inverse().transpose();
    Vector3 centre = bounds().center;
    const auto& v = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    std::vector<Vector3> normals;
    std::vector<Light*> lights;

    // Unlit materials share one copy of the mesh; lit ones get their own vertex colours.
    GeometryRange plain{-1};
    for (const Material* m : mats) {
        bool lit = Light::IsLit(m->shader());
        // A firstVertex of -1 means no unlit copy has been written yet, so the first unlit
        // material falls through and builds it.
        if (!lit && plain.firstVertex >= 0) {
            DrawItem& it = out.AddItem(*this, plain, m);
            it.model = model;
            it.sortPoint = centre;
            continue;
        }
        // Gathered at the first lit material and reused by later ones; a mesh with only unlit
        // materials never pays for this.
        if (lit && normals.empty()) {
            normals = VertexNormals(mesh);
            lights = Light::All();
        }
        out.BeginGeometry();
        for (size_t i = 0; i < v.size(); ++i) {
            Color c = col.empty() ? Color::white() : Color(col[i]);
            if (lit) {
                Vector3 n = normalMatrix.MultiplyVector(normals[i]).normalized();
                Color light = Light::LightingFor(n, lights);
                c = Color(c.r * light.r, c.g * light.g, c.b * light.b, c.a);
            }
            out.Vertex(v[i], uv.empty() ? Vector2() : uv[i], Color32(c));
        }
        const auto& t = mesh.triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) out.Triangle(t[i], t[i + 1], t[i + 2]);
        GeometryRange range = out.EndGeometry();
        if (!lit) plain = range;
        DrawItem& it = out.AddItem(*this, range, m);
        it.model = model;
        it.sortPoint = centre;
    }
}

void MeshRenderer::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    // Added even when null, so losing the mesh also changes the signature.
    s.Add(static_cast<const void*>(mesh));
    if (!mesh) return;
    // The contents are hashed as well because a mesh edited in place keeps the same pointer.
    s.Add(HashBytes(mesh->vertices().data(), mesh->vertices().size() * sizeof(Vector3)));
    s.Add(HashBytes(mesh->uv().data(), mesh->uv().size() * sizeof(Vector2)));
    s.Add(HashBytes(mesh->colors().data(), mesh->colors().size() * sizeof(Color32)));
    s.Add(HashBytes(mesh->triangles().data(), mesh->triangles().size() * sizeof(int)));
}

}  // namespace engine
