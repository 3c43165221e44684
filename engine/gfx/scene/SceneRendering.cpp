#include "engine/gfx/scene/SceneRendering.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/CameraRender.h"
#include "engine/gfx/scene/Install.h"
#include "engine/gfx/scene/Light.h"
#include "engine/gfx/scene/Signature.h"

namespace engine {
namespace {

struct TargetRecord {
    uint64_t inputs = 0;
    uint64_t pixels = 0;
    bool seen = false;
};

struct State {
    std::unordered_map<const RenderTexture*, TargetRecord> targets;
    SceneRendering::FrameStats stats;
    bool invalidated = false;
};

State& S() {
    static State s;
    return s;
}

uint64_t TargetPixels(const RenderTexture& rt) {
    size_t n = static_cast<size_t>(rt.width()) * rt.height();
    if (const Color32* c = rt.colorBuffer8()) return HashBytes(c, n * sizeof(Color32));
    if (const Color* c = rt.colorBufferF()) return HashBytes(c, n * sizeof(Color));
    return 0;
}

}  // namespace

const SceneRendering::FrameStats& SceneRendering::lastFrame() { return S().stats; }
void SceneRendering::Invalidate() { S().invalidated = true; }

void SceneRendering::Reset() {
    S().targets.clear();
    S().stats = {};
    S().invalidated = false;
}

void SceneRendering::RenderAll() {
    State& s = S();
    s.stats = {};
    Signature::ForgetTextures();
    bool force = s.invalidated || !skipUnchangedFrames;
    s.invalidated = false;
    for (auto& [rt, rec] : s.targets) rec.seen = false;

    std::vector<Camera*> cams = Camera::allCameras();
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    std::vector<RenderTexture*> decided;
    std::vector<RenderTexture*> skipped;
    for (size_t i = 0; i < cams.size(); ++i) {
        Camera* cam = cams[i];
        if (!cam->IsAlive() || !cam->isActiveAndEnabled()) continue;
        RenderTexture* rt = cam->activeTarget();
        if (!rt) {
            detail::RenderCamera(*cam);  // logs once
            continue;
        }
        // The whole group is decided when its first camera's turn comes.
        if (skipUnchangedFrames && std::find(decided.begin(), decided.end(), rt) == decided.end()) {
            decided.push_back(rt);
            Signature group;
            for (size_t j = i; j < cams.size(); ++j)
                if (cams[j]->activeTarget() == rt) group.Add(detail::CameraSignature(*cams[j]));
            TargetRecord& rec = s.targets[rt];
            bool same = !force && rec.inputs == group.value() && rt->IsCreated() && rec.pixels == TargetPixels(*rt);
            rec.inputs = group.value();
            rec.seen = true;
            if (same) skipped.push_back(rt);
        }
        if (std::find(skipped.begin(), skipped.end(), rt) != skipped.end()) {
            ++s.stats.camerasSkipped;
            continue;
        }
        if (detail::RenderCamera(*cam)) {
            ++s.stats.camerasRendered;
            if (rt == Graphics::windowTarget()) s.stats.windowComposed = true;
        }
        Signature::ForgetTexture(rt);  // later cameras may sample what this one drew
        bool lastOfGroup = true;
        for (size_t j = i + 1; j < cams.size(); ++j)
            if (cams[j]->activeTarget() == rt) lastOfGroup = false;
        if (lastOfGroup && skipUnchangedFrames) s.targets[rt].pixels = TargetPixels(*rt);
    }
    for (auto it = s.targets.begin(); it != s.targets.end();)
        it = it->second.seen ? std::next(it) : s.targets.erase(it);
}

}  // namespace engine

namespace engine::gfx::scene {

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Light::RegisterLitShaders();
    World::AddSystem(Phase::Render, [] { SceneRendering::RenderAll(); }, 0);
}

}  // namespace engine::gfx::scene
