/*
 * Works out the light falling on a surface normal and keeps the list of shaders that count as lit.
 * All gathers the lights, LightingFor sums those it is given, and AppendSceneLighting puts the
 * same inputs into a signature. The list behind LitList is filled by RegisterLitShaders and
 * MarkLit and searched by IsLit.
 */
#include "engine/gfx/scene/Light.h"

#include <algorithm>

#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/RenderSettings.h"
#include "engine/gfx/Signature.h"

namespace engine {
namespace {

std::vector<const Shader*>& LitList() {
    static std::vector<const Shader*> lit;
    return lit;
}

const ResetEntry reset{"gfx.scene.ambient-light", ResetPhase::Settings,
                       [] { RenderSettings::ambientLight = RenderSettings::StartAmbientLight; }};

}  // namespace

Vector3 Light::direction() const { return transform()->forward(); }

std::vector<Light*> Light::All() {
    std::vector<Light*> out;
    for (Light* l : FindAll<Light>())
        if (l->IsAlive() && l->enabled()) out.push_back(l);
    return out;
}

Color Light::LightingFor(Vector3 n, const std::vector<Light*>& lights) {
    Color c = RenderSettings::ambientLight;
    for (const Light* l : lights) {
        // direction() points away from the light, hence the minus: a light shining straight down
        // gives a floor 1 and a wall 0. Surfaces turned away stop at 0, so they lose no light.
        float lambert = std::max(0.0f, Vector3::Dot(n, -l->direction()));
        c = c + l->color * (l->intensity * lambert);
    }
    c.a = 1;
    return c;
}

// Whatever LightingFor reads must be added here too, or a change to it would leave the signature
// as it was.
void Light::AppendSceneLighting(Signature& s) {
    s.Add(RenderSettings::ambientLight);
    for (const Light* l : All()) {
        s.Add(l->GetInstanceID());
        s.Add(l->transform()->version());
        s.Add(l->color);
        s.Add(l->intensity);
    }
}

void Light::RegisterLitShaders() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* name : {"Standard", "Lit"}) {
        ShaderDef def;
        def.properties = {{"_MainTex", PropertyType::Texture, {}, "white"},
                          {"_Color", PropertyType::Color, {1, 1, 1, 1}, ""}};
        ShaderPass pass;
        pass.standard = StandardProgram{};  // the vertex colour carries the light
        pass.blend = BlendState::Off();
        pass.zWrite = true;
        pass.zTest = CompareFunction::LessEqual;
        pass.cull = CullMode::Off;
        def.passes.push_back(std::move(pass));
        def.renderQueue = 2000;
        LitList().push_back(Shader::Register(name, std::move(def)));
    }
}

bool Light::IsLit(const Shader* shader) {
    const auto& l = LitList();
    return shader && std::find(l.begin(), l.end(), shader) != l.end();
}

void Light::MarkLit(std::string_view name) {
    // A name that Find does not know is ignored, so the shader has to be registered first.
    if (const Shader* s = Shader::Find(name); s && !IsLit(s)) LitList().push_back(s);
}

}  // namespace engine
