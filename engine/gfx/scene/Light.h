// A directional light: it shines along its transform's forward with color * intensity. Lit
// materials ("Standard", "Lit") take Lambert lighting from every enabled light plus
// RenderSettings::ambientLight, worked out per vertex from the mesh's normals.
#pragma once
#include <string_view>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

class Shader;
class Signature;

enum class LightType { Directional };

class Light : public Behaviour {
public:
    Light() = default;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;

    /// The way the light travels (its transform's forward).
    Vector3 direction() const;

    /// Enabled lights on active entities, in scene order.
    static std::vector<Light*> All();
    /// Ambient plus every light's Lambert term for a unit world-space normal (alpha 1).
    static Color LightingFor(Vector3 worldNormal, const std::vector<Light*>& lights);
    static void AppendSceneLighting(Signature& s);

    /// Registers the lit shaders: "Standard" and "Lit" (texture * _Color * vertex light, depth
    /// tested and written, no culling). Idempotent.
    static void RegisterLitShaders();
    /// True for shaders whose vertices the renderer lights.
    static bool IsLit(const Shader* shader);
    /// Marks another registered shader as lit.
    static void MarkLit(std::string_view shaderName);
};

}  // namespace engine
