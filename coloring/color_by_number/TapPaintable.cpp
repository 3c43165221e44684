#include "coloring/color_by_number/TapPaintable.h"

#include <algorithm>
#include <mutex>
#include "app/foundation/selection/Category.h"
#include "app/foundation/selection/GameSelectionManager.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderContext.h"
#include "engine/gfx/scene/Camera.h"

namespace {
constexpr int TransparentQueue = 3000;
/// How much a colored part's brush texture lightens it: a glint, not a wash.
constexpr float GlintStrength = 0.35f;

// The base sprite tinted by the renderer's colour (whose alpha the tap's fade drives), the
// overlay buffer over it, and once colored a glint of the brush texture. While the overlay is
// known blank and there is no glint, the part is drawn as a plain sprite: the standard program is
// many times faster than a custom one, and a picture draws a dozen parts the size of the screen.
constexpr const char* OverlayInUse = "_OverlayInUse";
constexpr const char* BrushOn = "_BrushOn";

engine::ShaderDef GlitterShader() {
    engine::ShaderDef def;
    def.properties = {{"_MainTex", engine::PropertyType::Texture, {}, "white"},
                      {"_OverlayTex", engine::PropertyType::Texture, {}, "clear"},
                      {"_BrushTex", engine::PropertyType::Texture, {}, "clear"},
                      {"_OverlayOpacity", engine::PropertyType::Float, {1, 0, 0, 0}, ""},
                      {"_HideBase", engine::PropertyType::Float, {0, 0, 0, 0}, ""},
                      {"_Color", engine::PropertyType::Color, {1, 1, 1, 1}, ""},
                      {OverlayInUse, engine::PropertyType::Float, {1, 0, 0, 0}, ""},
                      {BrushOn, engine::PropertyType::Float, {0, 0, 0, 0}, ""}};
    engine::ShaderPass pass;
    pass.blend = engine::BlendState::Alpha();
    pass.standard = engine::StandardProgram{};
    pass.program = [](const engine::ShaderContext& ctx) -> engine::FragmentProgram {
        if (ctx.Float(OverlayInUse) <= 0 && ctx.Float(BrushOn) <= 0 && ctx.Float("_HideBase") <= 0.5f) return {};
        const engine::Texture* main = ctx.GetTexture("_MainTex");
        const engine::Texture* overlay = ctx.GetTexture("_OverlayTex");
        const engine::Texture* brush = ctx.GetTexture("_BrushTex");
        const float opacity = std::clamp(ctx.Float("_OverlayOpacity"), 0.0f, 1.0f);
        const bool hideBase = ctx.Float("_HideBase") > 0.5f;
        return [=](engine::FragmentInput& in) {
            engine::Color c = in.Sample(main) * in.color;
            if (hideBase) c.a = 0;
            if (overlay) {
                engine::Color o = in.Sample(overlay);
                o.a *= opacity * in.color.a;
                const float a = o.a + c.a * (1 - o.a);
                if (a > 0) {
                    c.r = (o.r * o.a + c.r * c.a * (1 - o.a)) / a;
                    c.g = (o.g * o.a + c.g * c.a * (1 - o.a)) / a;
                    c.b = (o.b * o.a + c.b * c.a * (1 - o.a)) / a;
                }
                c.a = a;
            }
            if (brush) {
                const engine::Color g = in.Sample(brush);
                const float k = g.a * (g.r + g.g + g.b) / 3 * GlintStrength;
                c.r += (1 - c.r) * k;
                c.g += (1 - c.g) * k;
                c.b += (1 - c.b) * k;
            }
            return c;
        };
    };
    def.passes.push_back(std::move(pass));
    def.renderQueue = TransparentQueue;
    return def;
}
}  // namespace

const engine::MaterialPtr& TapPaintable::SharedMaterial() {
    static std::once_flag once;
    static engine::MaterialPtr shared;
    std::call_once(once, [] {
        engine::Shader::Register(MaterialName, GlitterShader());
        shared = std::make_shared<engine::Material>(engine::Shader::Find(MaterialName));
        shared->name = MaterialName;
    });
    return shared;
}

void TapPaintable::OnCreated() {
    categoryName = AppShell::ToString(AppShell::GameSelectionManager::CBNColoringSelectedCategory);
    characterName = categoryName + std::to_string(AppShell::GameSelectionManager::ColoringStickerIndex);
    Setup();
}

void TapPaintable::Setup() {
    _renderer = GetComponent<engine::SpriteRenderer>();
    if (!_renderer) return;
    if (!_mat) _rendererMaterial = _renderer->sharedMaterial();
    spriteMaterial = SharedMaterial();
    _renderer->SetSharedMaterial(spriteMaterial);
    _sprite = _renderer->sprite;
    if (useScreenSize) {
        _texWidth = engine::Screen::width;
        _texHeight = engine::Screen::height;
        if (engine::Camera* cam = engine::Camera::main()) {
            const float h = 2 * cam->orthographicSize;
            transform()->SetLocalScale({h * cam->aspect(), h, 1});
        }
    } else if (_sprite && _sprite->texture()) {
        _texWidth = _sprite->texture()->width();
        _texHeight = _sprite->texture()->height();
    } else {
        _texWidth = _texHeight = 1;
    }
    const int scale = std::max(1, texScale);
    _buffer = engine::RenderTexture::Make(_texWidth * scale, _texHeight * scale, 0, engine::RenderTextureFormat::ARGB32);
    _buffer->filterMode = engine::FilterMode::Bilinear;
    _buffer->Create();
    // The renderer's own instance is the material this overlay drives, so whoever reaches for the
    // renderer's material (a fade, a restore) works on the same one.
    engine::Material* own = _renderer->material();
    if (_sprite) own->SetTexture("_MainTex", _sprite->texture());
    own->SetTexture("_OverlayTex", _buffer);
    own->SetFloat("_OverlayOpacity", 1);
    own->SetFloat("_HideBase", hideBase ? 1.0f : 0.0f);
    own->SetFloat(OverlayInUse, transparent && !(useTexture && initTexture) ? 0.0f : 1.0f);
    own->SetFloat(BrushOn, 0);
    _mat = _renderer->sharedMaterial();
    ClearBuffer();
}

void TapPaintable::ClearBuffer() {
    if (!_buffer) return;
    engine::RenderTexture* previous = engine::RenderTexture::active;
    engine::RenderTexture::active = _buffer.get();
    engine::Graphics::Clear(transparent ? engine::Color::clear() : initColor);
    if (useTexture && initTexture) engine::Graphics::Blit(initTexture, _buffer.get());
    engine::RenderTexture::active = previous;
}

void TapPaintable::OnFrame() {
    if (!apply) return;
    apply = false;
    if (!_mat) return;
    _mat->SetTexture("_BrushTex", texture);
    _mat->SetFloat(BrushOn, texture ? 1.0f : 0.0f);
}

void TapPaintable::MakeItOldAgain() {
    Setup();
    apply = false;
}

void TapPaintable::ApplyTexture() { apply = true; }

void TapPaintable::OnDestroyed() {
    // The renderer, its sprite and the content's initTexture belong to the part: leave them and
    // give the renderer back the material it came with.
    if (_renderer && _renderer->sharedMaterial() == _mat.value()) _renderer->SetSharedMaterial(_rendererMaterial);
    if (engine::RenderTexture::active == _buffer.value().get()) engine::RenderTexture::active = nullptr;
    if (_buffer) _buffer->Release();
    _buffer = nullptr;
    _mat = nullptr;
}
