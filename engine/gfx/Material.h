// A shader plus the values its passes read ("_MainTex", "_Color", "_BrushColor", "_BlendOp"...).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "engine/gfx/PropertySheet.h"

namespace engine {

class Shader;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    /// A null shader is logged and replaced by the error shader (draws magenta).
    explicit Material(const Shader* shader);
    /// By registered shader name.
    explicit Material(std::string_view shaderName);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const Shader* shader() const { return _shader; }
    void SetShader(const Shader* shader);
    int renderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    int passCount() const;

    void SetFloat(std::string_view name, float v);
    void SetInt(std::string_view name, int v);
    void SetVector(std::string_view name, Vector4 v);
    void SetColor(std::string_view name, Color c);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    void SetMatrix(std::string_view name, const Matrix4x4& m);
    void SetFloat(int id, float v) { _props.SetFloat(id, v); }
    void SetInt(int id, int v) { _props.SetInt(id, v); }
    void SetVector(int id, Vector4 v) { _props.SetVector(id, v); }
    void SetColor(int id, Color c) { _props.SetColor(id, c); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { _props.SetTexture(id, std::move(t)); }

    /// Unset values read as the shader's default, else zero (white for colours, null for textures).
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    /// True when the shader declares the property or a value was set on this material.
    bool HasProperty(std::string_view name) const;

    /// "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    /// "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    /// Takes every value of another material (its shader stays as it is).
    void CopyPropertiesFromMaterial(const Material& other) { _props = other._props; }

    /// Makes pass i the current one for Graphics::DrawMeshNow and GL drawing, with the values the
    /// material has now. False (logged) for a pass the shader lacks.
    bool SetPass(int pass) const;

    const PropertySheet& properties() const { return _props; }

private:
    const PropertyValue* Lookup(std::string_view name) const;

    const Shader* _shader = nullptr;
    int _renderQueue = -1;
    PropertySheet _props;
};

}  // namespace engine
