// A shader is a C++ fragment program registered under the name content asks for ("Sprites/Default"),
// with one or more passes. Each pass is a program plus blend, depth and cull state.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/gfx/Blend.h"
#include "engine/gfx/Fragment.h"
#include "engine/gfx/PropertySheet.h"

namespace engine {

class ShaderContext;

/// Builds a pass's program for one draw, reading the material's values once (see ShaderContext).
using ProgramFactory = std::function<FragmentProgram(const ShaderContext&)>;

/// The common program: texture(uv) * colour property * vertex colour. Passes that use it get the
/// renderer's fast spans for sprite quads, layers, brushes and fills. An empty texture name means
/// a plain colour; an empty colour name means white.
struct StandardProgram {
    std::string texture = "_MainTex";
    std::string color = "_Color";
    bool vertexColor = true;
};

struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vector4 value;
    /// For textures: "white", "black", "grey" or "clear".
    std::string texture = "white";
};

struct ShaderPass {
    std::string name;
    /// Either a custom program...
    ProgramFactory program;
    /// ...or the standard one (used when program is empty, or when the factory, given both,
    /// returns no program for a draw).
    std::optional<StandardProgram> standard;
    BlendState blend;
    bool zWrite = false;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Off;
};

struct ShaderDef {
    std::vector<ShaderProperty> properties;
    std::vector<ShaderPass> passes;
    int renderQueue = 2000;
};

class Shader {
public:
    /// Adds or replaces a shader; the returned pointer stays valid for the life of the program.
    static const Shader* Register(const std::string& name, ShaderDef def);
    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);
    static int PropertyToID(std::string_view name);
    static std::string IDToName(int id);

    const std::string& name() const { return _name; }
    int passCount() const { return static_cast<int>(_def.passes.size()); }
    const ShaderPass& pass(int i) const { return _def.passes.at(static_cast<size_t>(i)); }
    int renderQueue() const { return _def.renderQueue; }
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindProperty(id) != nullptr; }

    /// Property ids a pass reads, looked up once when the shader is registered (-1: none).
    struct PassIds {
        int texture = -1, textureST = -1, color = -1, op = -1, src = -1, dst = -1;
    };
    const PassIds& passIds(int i) const { return _passIds.at(static_cast<size_t>(i)); }

    explicit Shader(std::string name) : _name(std::move(name)) {}

private:
    void SetDef(ShaderDef def);

    std::string _name;
    ShaderDef _def;
    std::vector<int> _propertyIds;
    std::vector<PassIds> _passIds;
};

}  // namespace engine
