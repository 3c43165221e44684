/*
 * Builds and registers the shader that multiplies a sprite's alpha by one float property, and
 * makes materials from it. NewFadeMaterial registers before it looks the shader up by name, so
 * callers need no setup of their own.
 */
#include "coloring/character/FadeShader.h"

#include <mutex>
#include "coloring/character/CharacterHandler.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"

namespace ColoringGames {
namespace {
constexpr int TransparentQueue = 3000;

engine::ShaderDef FadeShader() {
    engine::ShaderDef def;
    def.properties = {{"_MainTex", engine::PropertyType::Texture, {}, "white"},
                      {"_Color", engine::PropertyType::Color, {1, 1, 1, 1}, ""},
                      {CharacterHandler::FadeProperty, engine::PropertyType::Float, {1, 0, 0, 0}, ""}};
    engine::ShaderPass pass;
    pass.blend = engine::BlendState::Alpha();
    pass.program = [](const engine::ShaderContext& ctx) -> engine::FragmentProgram {
        const engine::Texture* tex = ctx.GetTexture("_MainTex");
        const engine::Color tint = ctx.GetColor("_Color");
        const float shown = std::clamp(ctx.Float(CharacterHandler::FadeProperty), 0.0f, 1.0f);
        // Runs per fragment on copies of the values read above, so it needs no access to ctx. A
        // sampled alpha of 0.8 with shown at 0.25 gives 0.2; the colour channels stay as they are.
        return [=](engine::FragmentInput& in) {
            engine::Color c = in.Sample(tex) * tint * in.color;
            c.a *= shown;
            return c;
        };
    };
    def.passes.push_back(std::move(pass));
    def.renderQueue = TransparentQueue;
    return def;
}
}  // namespace

void RegisterFadeShader() {
    static std::once_flag once;
    std::call_once(once, [] { engine::Shader::Register(FadeShaderName, FadeShader()); });
}

engine::MaterialPtr NewFadeMaterial() {
    RegisterFadeShader();
    return std::make_shared<engine::Material>(engine::Shader::Find(FadeShaderName));
}

}  // namespace ColoringGames
