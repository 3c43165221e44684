/*
 * Answers a draw's questions about property values. Reads by name turn the name into an id first,
 * and values are sought through Lookup, where null means that no sheet sets the property. What
 * happens then depends on the getter: numbers, colours and textures try the shader's declaration
 * before a fixed fallback, while matrices and texture scale and offset go straight to theirs.
 * Callers on hot paths pass ids and so skip the locked name table.
 */
#include "engine/gfx/ShaderContext.h"

#include <string>

#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

// A name not listed here, an empty one included, gives white.
const TexturePtr& DefaultTexture(const std::string& which) {
    if (which == "black") return Texture2D::blackTexture();
    if (which == "grey" || which == "gray") return Texture2D::grayTexture();
    if (which == "clear") return Texture2D::clearTexture();
    return Texture2D::whiteTexture();
}

}  // namespace

// Only references and pointers are stored, so the shader, material, block, overrides and list must
// outlive the context.
ShaderContext::ShaderContext(const Shader& shader, const Material* material, const MaterialPropertyBlock* block,
                             const PropertySheet* overrides, std::vector<std::shared_ptr<Texture>>* keepAlive)
    : _shader(shader), _material(material), _block(block), _overrides(overrides), _keepAlive(keepAlive) {}

// The first sheet that has the id wins whole, whatever the type of its value; getters read their
// own member of it without checking the type.
const PropertyValue* ShaderContext::Lookup(int id) const {
    if (_overrides)
        if (const PropertyValue* v = _overrides->Find(id)) return v;
    if (_block)
        if (const PropertyValue* v = _block->properties().Find(id)) return v;
    if (_material)
        if (const PropertyValue* v = _material->properties().Find(id)) return v;
    return nullptr;
}

bool ShaderContext::Has(std::string_view name) const { return Has(Shader::PropertyToID(name)); }
bool ShaderContext::Has(int id) const { return Lookup(id) || _shader.HasProperty(id); }

float ShaderContext::Float(std::string_view name) const { return Float(Shader::PropertyToID(name)); }

float ShaderContext::Float(int id) const {
    if (const PropertyValue* v = Lookup(id)) return v->vector.x;
    if (const ShaderProperty* p = _shader.FindProperty(id)) return p->value.x;
    return 0.0f;
}

// Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
int ShaderContext::Int(std::string_view name) const { return static_cast<int>(Float(name)); }

Vector4 ShaderContext::Vector(std::string_view name) const {
    int id = Shader::PropertyToID(name);
    if (const PropertyValue* v = Lookup(id)) return v->vector;
    if (const ShaderProperty* p = _shader.FindProperty(id)) return p->value;
    return {};
}

Color ShaderContext::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

Color ShaderContext::GetColor(int id) const {
    Vector4 v;
    if (const PropertyValue* pv = Lookup(id))
        v = pv->vector;
    else if (const ShaderProperty* p = _shader.FindProperty(id))
        v = p->value;
    else
        return Color::white();
    return {v.x, v.y, v.z, v.w};
}

const Texture* ShaderContext::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

const Texture* ShaderContext::GetTexture(int id) const {
    std::shared_ptr<Texture> tex;
    // An entry that holds a null texture still ends the search: a null set in the property block
    // hides the material's texture and leads to the shader's default.
    if (const PropertyValue* v = Lookup(id)) tex = v->texture;
    if (!tex) {
        const ShaderProperty* p = _shader.FindProperty(id);
        tex = DefaultTexture(p ? p->texture : std::string("white"));
    }
    tex->PrepareForSampling();
    // The list shares ownership, since the local pointer ends with this call. Without a list, the
    // returned pointer lasts only while another owner holds the texture.
    if (_keepAlive) _keepAlive->push_back(tex);
    return tex.get();
}

Vector4 ShaderContext::TextureST(std::string_view name) const {
    std::string st(name);
    st += "_ST";
    return TextureST(Shader::PropertyToID(st));
}

Vector4 ShaderContext::TextureST(int stId) const {
    // A default declared by the shader for this id is not consulted.
    if (const PropertyValue* v = Lookup(stId)) return v->vector;
    return {1, 1, 0, 0};
}

Matrix4x4 ShaderContext::Matrix(std::string_view name) const {
    if (const PropertyValue* v = Lookup(Shader::PropertyToID(name))) return v->matrix;
    return Matrix4x4::identity();
}

}  // namespace engine
