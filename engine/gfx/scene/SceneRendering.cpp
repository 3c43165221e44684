#include "engine/gfx/scene/SceneRendering.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Reset.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/CameraRender.h"
#include "engine/gfx/scene/Install.h"
#include "engine/gfx/scene/Light.h"
#include "engine/gfx/Signature.h"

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
// Keyed by target: a target of the last run may be freed and its address reused.
const ResetEntry reset{"gfx.scene.rendering", ResetPhase::Services, [] {
    SceneRendering::Reset();
    SceneRendering::skipUnchangedFrames = true;
}};

// The cameras that draw this frame, in drawing order: by depth, equal depths in scene order.
std::vector<Camera*> DrawingCameras() {
    std::vector<Camera*> cams;
    for (Camera* c : Camera::allCameras())
        if (c->IsAlive() && c->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

// The window's cameras as the first layer of its frame (see WindowFrame).
void DescribeWindowCameras(FrameDescription& d) {
    RenderTexture* window = Graphics::windowTarget();
    for (Camera* cam : DrawingCameras())
        if (window && cam->activeTarget() == window) detail::DescribeCamera(*cam, d);
}

}  // namespace

const SceneRendering::FrameStats& SceneRendering::lastFrame() { return S().stats; }
void SceneRendering::Invalidate() {
    S().invalidated = true;
    WindowFrame::Invalidate();
}

void SceneRendering::Reset() {
    S().targets.clear();
    S().stats = {};
    S().invalidated = false;
    WindowFrame::Reset();
}

void SceneRendering::RenderAll() {
    State& s = S();
    s.stats = {};
    bool force = s.invalidated || !skipUnchangedFrames;
    s.invalidated = false;
    for (auto& [rt, rec] : s.targets) rec.seen = false;

    std::vector<Camera*> cams = DrawingCameras();
    RenderTexture* window = Graphics::windowTarget();
    std::vector<RenderTexture*> decided;
    std::vector<RenderTexture*> skipped;
    for (size_t i = 0; i < cams.size(); ++i) {
        Camera* cam = cams[i];
        if (!cam->IsAlive() || !cam->isActiveAndEnabled()) continue;  // a hook may have turned it off
        RenderTexture* rt = cam->activeTarget();
        if (!rt) {
            detail::RenderCamera(*cam);  // logs once
            continue;
        }
        // The whole group is decided when its first camera's turn comes. The window's group is
        // one layer of the window's frame, which decides with the layers drawn over it.
        if (std::find(decided.begin(), decided.end(), rt) == decided.end()) {
            decided.push_back(rt);
            bool same = false;
            if (rt == window) {
                same = WindowFrame::Kept(!force);
            } else if (skipUnchangedFrames) {
                Signature group;
                for (size_t j = i; j < cams.size(); ++j)
                    if (cams[j]->activeTarget() == rt) group.Add(detail::CameraSignature(*cams[j]));
                TargetRecord& rec = s.targets[rt];
                same = !force && rec.inputs == group.value() && rt->IsCreated() && rec.pixels == rt->contentVersion();
                rec.inputs = group.value();
                rec.seen = true;
            }
            if (same) skipped.push_back(rt);
        }
        if (std::find(skipped.begin(), skipped.end(), rt) != skipped.end()) {
            ++s.stats.camerasSkipped;
            continue;
        }
        if (detail::RenderCamera(*cam)) {
            ++s.stats.camerasRendered;
            if (rt == window) s.stats.windowComposed = true;
        }
        if (rt == window || !skipUnchangedFrames) continue;
        bool lastOfGroup = true;
        for (size_t j = i + 1; j < cams.size(); ++j)
            if (cams[j]->activeTarget() == rt) lastOfGroup = false;
        if (lastOfGroup) s.targets[rt].pixels = rt->contentVersion();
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
    WindowFrame::Install();
    WindowFrame::AddLayer(0, DescribeWindowCameras);
    World::AddSystem(Phase::Render, [] { SceneRendering::RenderAll(); }, 0);
}

}  // namespace engine::gfx::scene
