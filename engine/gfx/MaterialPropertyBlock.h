// Per-renderer values laid over a shared material without copying it.
#pragma once
#include <memory>
#include <string_view>
#include "engine/gfx/PropertySheet.h"

namespace engine {

// Wraps one PropertySheet behind name-based setters and getters. The block holds no shader and no
// material, so it can be filled, read through properties() and emptied with Clear() for reuse
// independently of them. properties() returns a reference to the live sheet, so later changes to
// the block show through it.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v);
    void SetInt(std::string_view name, int v);
    void SetVector(std::string_view name, Vector4 v);
    void SetColor(std::string_view name, Color c);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    void SetMatrix(std::string_view name, const Matrix4x4& m);
    /// Unset values read as zero (null for textures).
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    void Clear() { _props.Clear(); }
    bool isEmpty() const { return _props.empty(); }

    const PropertySheet& properties() const { return _props; }

private:
    PropertySheet _props;
};

}  // namespace engine
