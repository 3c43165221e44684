/*
 * Stores per-material values in a property sheet and reads them back, falling back to the shader's
 * declared defaults and then to fixed ones. Names are turned into integer ids through
 * Shader::PropertyToID before the sheet or the shader is asked. The scalar, vector and colour
 * getters try the sheet first and the shader second, while textures and matrices come from the
 * sheet alone. SetPass is where the values reach drawing: it binds one pass of the shader with
 * this material and hands the result to Graphics.
 */
#include "engine/gfx/Material.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/BoundPass.h"
#include "engine/gfx/BuiltinShaders.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Shader.h"

namespace engine {
namespace {

// Both constructors and SetShader pass through here, because the other methods dereference _shader
// without a null check. This relies on the error shader being registered under ErrorShaderName.
const Shader* OrErrorShader(const Shader* s, std::string_view what) {
    if (s) return s;
    Log::Error(Str("Material: shader ", what, " not found; using the error shader"));
    return Shader::Find(ErrorShaderName);
}

int Id(std::string_view name) { return Shader::PropertyToID(name); }

}  // namespace

Material::Material(const Shader* shader) : _shader(OrErrorShader(shader, "(null)")) {}

Material::Material(std::string_view shaderName)
    : _shader(OrErrorShader(Shader::Find(shaderName), Str("'", shaderName, "'"))) {}

void Material::SetShader(const Shader* shader) { _shader = OrErrorShader(shader, "(null)"); }

// A negative queue means no override, so SetRenderQueue(-1) returns to the shader's own queue; 0
// is a real override.
int Material::renderQueue() const { return _renderQueue >= 0 ? _renderQueue : _shader->renderQueue(); }

int Material::passCount() const { return _shader->passCount(); }

void Material::SetFloat(std::string_view n, float v) { _props.SetFloat(Id(n), v); }
void Material::SetInt(std::string_view n, int v) { _props.SetInt(Id(n), v); }
void Material::SetVector(std::string_view n, Vector4 v) { _props.SetVector(Id(n), v); }
void Material::SetColor(std::string_view n, Color c) { _props.SetColor(Id(n), c); }
void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> t) { _props.SetTexture(Id(n), std::move(t)); }
void Material::SetMatrix(std::string_view n, const Matrix4x4& m) { _props.SetMatrix(Id(n), m); }

const PropertyValue* Material::Lookup(std::string_view name) const { return _props.Find(Id(name)); }

float Material::GetFloat(std::string_view name) const {
    if (const PropertyValue* v = Lookup(name)) return v->vector.x;
    if (const ShaderProperty* p = _shader->FindProperty(Id(name))) return p->value.x;
    return 0.0f;
}

// Truncates toward zero, so a stored 2.9 reads as 2 and -1.5 as -1.
int Material::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

Vector4 Material::GetVector(std::string_view name) const {
    if (const PropertyValue* v = Lookup(name)) return v->vector;
    if (const ShaderProperty* p = _shader->FindProperty(Id(name))) return p->value;
    return {};
}

Color Material::GetColor(std::string_view name) const {
    Vector4 v;
    if (const PropertyValue* pv = Lookup(name))
        v = pv->vector;
    else if (const ShaderProperty* p = _shader->FindProperty(Id(name)))
        v = p->value;
    else
        return Color::white();
    // Vector components map x, y, z, w to r, g, b, a, with no clamping.
    return {v.x, v.y, v.z, v.w};
}

// Looks only at values set on this material: a default texture declared by the shader, such as
// "white", still gives null here.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    return v ? v->texture : nullptr;
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    return v ? v->matrix : Matrix4x4::identity();
}

bool Material::HasProperty(std::string_view name) const {
    int id = Id(name);
    return _props.Has(id) || _shader->HasProperty(id);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    std::string st = std::string(name) + "_ST";
    // "_ST" packs scale in x, y and offset in z, w. An unset vector would read as zeros and
    // collapse the scale, so the identity (1, 1, 0, 0) is the start. Scale (2, 2) followed by
    // offset (0.5, 0) on "_MainTex" stores (2, 2, 0.5, 0) in "_MainTex_ST".
    Vector4 v = _props.Has(Id(st)) ? GetVector(st) : Vector4(1, 1, 0, 0);
    SetVector(st, {scale.x, scale.y, v.z, v.w});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    std::string st = std::string(name) + "_ST";
    Vector4 v = _props.Has(Id(st)) ? GetVector(st) : Vector4(1, 1, 0, 0);
    SetVector(st, {v.x, v.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    std::string st = std::string(name) + "_ST";
    // Asks the sheet only, so an "_ST" default declared by the shader is not reported.
    if (!_props.Has(Id(st))) return {1, 1};
    Vector4 v = GetVector(st);
    return {v.x, v.y};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    std::string st = std::string(name) + "_ST";
    if (!_props.Has(Id(st))) return {0, 0};
    Vector4 v = GetVector(st);
    return {v.z, v.w};
}

bool Material::SetPass(int pass) const {
    // Valid passes run from 0 to passCount() - 1. On a bad index the previously chosen pass stays
    // current.
    if (pass < 0 || pass >= passCount()) {
        Log::Error(Str("Material.SetPass: shader '", _shader->name(), "' has no pass ", pass));
        return false;
    }
    Graphics::SetCurrentPass(BoundPass::Bind(*_shader, pass, this));
    return true;
}

}  // namespace engine
