/*
 * Forwards values set by name to a property sheet, after turning the name into the id that
 * Shader::PropertyToID gives. Materials use the same ids, which lets the two sheets be matched by
 * id. No shader is known here, so the getters end in plain zero or null instead of a declared
 * default.
 */
#include "engine/gfx/MaterialPropertyBlock.h"

#include "engine/gfx/Shader.h"

namespace engine {
namespace {
int Id(std::string_view name) { return Shader::PropertyToID(name); }
}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view n, float v) { _props.SetFloat(Id(n), v); }
void MaterialPropertyBlock::SetInt(std::string_view n, int v) { _props.SetInt(Id(n), v); }
void MaterialPropertyBlock::SetVector(std::string_view n, Vector4 v) { _props.SetVector(Id(n), v); }
void MaterialPropertyBlock::SetColor(std::string_view n, Color c) { _props.SetColor(Id(n), c); }
void MaterialPropertyBlock::SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
    _props.SetTexture(Id(n), std::move(t));
}
void MaterialPropertyBlock::SetMatrix(std::string_view n, const Matrix4x4& m) { _props.SetMatrix(Id(n), m); }

float MaterialPropertyBlock::GetFloat(std::string_view n) const {
    const PropertyValue* v = _props.Find(Id(n));
    return v ? v->vector.x : 0.0f;
}
// Goes through GetFloat, so the fraction is cut off toward zero: 3.7 reads as 3.
int MaterialPropertyBlock::GetInt(std::string_view n) const { return static_cast<int>(GetFloat(n)); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view n) const {
    const PropertyValue* v = _props.Find(Id(n));
    return v ? v->vector : Vector4();
}
// An unset colour is transparent black (0, 0, 0, 0), whereas Material::GetColor falls back to
// white.
Color MaterialPropertyBlock::GetColor(std::string_view n) const {
    Vector4 v = GetVector(n);
    return {v.x, v.y, v.z, v.w};
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view n) const {
    const PropertyValue* v = _props.Find(Id(n));
    return v ? v->texture : nullptr;
}
// True only for values set on this block, as there is no shader to ask.
bool MaterialPropertyBlock::HasProperty(std::string_view n) const { return _props.Has(Id(n)); }

}  // namespace engine
