#include "engine/gfx/WindowFrame.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Reset.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Signature.h"

namespace engine {
namespace {

struct Layer {
    int id;
    int order;
    std::function<void(Signature&)> describe;
};

struct State {
    std::vector<Layer> layers;
    int nextId = 1;
    // This frame.
    bool decided = false;
    bool kept = false;
    uint64_t description = 0;
    // What the last finished frame left.
    const RenderTexture* window = nullptr;
    uint64_t windowVersion = 0;
    uint64_t lastDescription = 0;
    bool remembered = false;
    bool invalidated = false;
    bool composed = true;
};

State& S() {
    static State s;
    return s;
}

uint64_t Describe() {
    Signature sig;
    if (const RenderTexture* w = Graphics::windowTarget()) {
        sig.Add(w->width());
        sig.Add(w->height());
    }
    for (const Layer& l : S().layers) l.describe(sig);
    return sig.value();
}

}  // namespace

int WindowFrame::AddLayer(int order, std::function<void(Signature&)> describe) {
    State& s = S();
    int id = s.nextId++;
    auto at = std::upper_bound(s.layers.begin(), s.layers.end(), order,
                               [](int o, const Layer& l) { return o < l.order; });
    s.layers.insert(at, Layer{id, order, std::move(describe)});
    return id;
}

void WindowFrame::RemoveLayer(int id) {
    auto& layers = S().layers;
    layers.erase(std::remove_if(layers.begin(), layers.end(), [id](const Layer& l) { return l.id == id; }),
                 layers.end());
}

bool WindowFrame::Kept(bool mayKeep) {
    State& s = S();
    if (s.decided) return s.kept;
    s.decided = true;
    s.description = Describe();
    RenderTexture* w = Graphics::windowTarget();
    s.kept = mayKeep && enabled && !s.invalidated && s.remembered && w && w == s.window && w->IsCreated() &&
             s.description == s.lastDescription && w->contentVersion() == s.windowVersion;
    s.invalidated = false;
    return s.kept;
}

void WindowFrame::EndFrame() {
    State& s = S();
    RenderTexture* w = Graphics::windowTarget();
    uint64_t version = w ? w->contentVersion() : 0;
    s.composed = w != s.window || version != s.windowVersion;
    // A frame nobody asked about still has a description to compare the next one with; with no
    // window there is nothing to describe.
    if (!s.decided && w) s.description = Describe();
    s.window = w;
    s.windowVersion = version;
    s.lastDescription = s.description;
    s.remembered = w != nullptr;
    s.decided = false;
    s.kept = false;
}

bool WindowFrame::composed() { return S().composed; }
void WindowFrame::Invalidate() { S().invalidated = true; }

void WindowFrame::Reset() {
    State& s = S();
    s.decided = s.kept = s.remembered = s.invalidated = false;
    s.window = nullptr;
    s.windowVersion = s.description = s.lastDescription = 0;
    s.composed = true;
}
namespace {
const ResetEntry reset{"gfx.window-frame", ResetPhase::Services, [] {
    WindowFrame::Reset();
    WindowFrame::enabled = true;
}};
}  // namespace

void WindowFrame::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddSystem(Phase::Overlay, [] { EndFrame(); }, INT_MAX);
}

}  // namespace engine
