// A pass's view of the values for one draw: overrides (the source of a blit), then the renderer's
// property block, then the material, then the shader's defaults.
#pragma once
#include <memory>
#include <string_view>
#include <vector>
#include "engine/gfx/PropertySheet.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Shader;

class ShaderContext {
public:
    ShaderContext(const Shader& shader, const Material* material, const MaterialPropertyBlock* block,
                  const PropertySheet* overrides, std::vector<std::shared_ptr<Texture>>* keepAlive);

    float Float(std::string_view name) const;
    int Int(std::string_view name) const;
    Vector4 Vector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    /// Ready for sampling and kept alive for the draw; the shader's default (white unless it says
    /// otherwise) when unset, so never null.
    const Texture* GetTexture(std::string_view name) const;
    /// Scale in xy, offset in zw, from "<name>_ST"; (1, 1, 0, 0) when unset.
    Vector4 TextureST(std::string_view name) const;
    Matrix4x4 Matrix(std::string_view name) const;
    /// True when anything along the chain sets or declares the property.
    bool Has(std::string_view name) const;

    // The same by property id (Shader::PropertyToID), for hot paths.
    bool Has(int id) const;
    float Float(int id) const;
    Color GetColor(int id) const;
    const Texture* GetTexture(int id) const;
    /// id of "<name>_ST".
    Vector4 TextureST(int stId) const;

    const PropertyValue* Lookup(int id) const;

private:
    const Shader& _shader;
    const Material* _material;
    const MaterialPropertyBlock* _block;
    const PropertySheet* _overrides;
    std::vector<std::shared_ptr<Texture>>* _keepAlive;
};

}  // namespace engine
