// Named material values, keyed by property id (see Shader::PropertyToID). Ints and floats share one
// number and colours and vectors one Vector4, so a value set as one reads back as the other.
#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/gfx/Texture.h"

namespace engine {

enum class PropertyType { Float, Int, Vector, Color, Texture, Matrix };

// The type field names the setter that wrote last and does not mean the other members are empty.
// An entry changed from a texture to a float still holds the texture, and so keeps it alive.
struct PropertyValue {
    PropertyType type = PropertyType::Float;
    Vector4 vector;
    std::shared_ptr<Texture> texture;
    Matrix4x4 matrix;
};

class PropertySheet {
public:
    void SetFloat(int id, float v) { Put(id, PropertyType::Float).vector = {v, 0, 0, 0}; }
    // The number passes through a float, so integers are exact only up to 16777216 in size.
    void SetInt(int id, int v) { Put(id, PropertyType::Int).vector = {static_cast<float>(v), 0, 0, 0}; }
    void SetVector(int id, Vector4 v) { Put(id, PropertyType::Vector).vector = v; }
    void SetColor(int id, Color c) { Put(id, PropertyType::Color).vector = {c.r, c.g, c.b, c.a}; }
    void SetTexture(int id, std::shared_ptr<Texture> t) { Put(id, PropertyType::Texture).texture = std::move(t); }
    void SetMatrix(int id, const Matrix4x4& m) { Put(id, PropertyType::Matrix).matrix = m; }

    // The pointer leads into the entry vector. Setting an id not yet present, or calling Clear,
    // can leave it dangling.
    const PropertyValue* Find(int id) const {
        for (const auto& e : _entries)
            if (e.first == id) return &e.second;
        return nullptr;
    }
    bool Has(int id) const { return Find(id) != nullptr; }
    bool empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    const std::vector<std::pair<int, PropertyValue>>& entries() const { return _entries; }

private:
    // Reuses the entry with this id or appends one, so an id occurs once and entries keep the
    // order of first setting. Only the type is changed here; the setter then fills its own member.
    PropertyValue& Put(int id, PropertyType type) {
        for (auto& e : _entries)
            if (e.first == id) {
                e.second.type = type;
                return e.second;
            }
        _entries.emplace_back(id, PropertyValue{});
        _entries.back().second.type = type;
        return _entries.back().second;
    }

    std::vector<std::pair<int, PropertyValue>> _entries;
};

}  // namespace engine
