/*
 * Hooks the UI's per-frame work into the World's phases, once per process, and prepares canvases
 * before layouts.
 */
#include "engine/ui/Ui.h"
#include "engine/core/World.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {
bool g_installed = false;
}

void Ui::Install() {
    if (g_installed) return;
    g_installed = true;
    // Order -100 comes before 0, so the event system meets canvases and layouts already brought up
    // to date this frame.
    World::AddSystem(Phase::UIEvents, [] { PrepareFrame(); }, -100);
    World::AddSystem(Phase::UIEvents, [] { EventSystem::ProcessCurrent(); }, 0);
    World::AddSystem(Phase::Render, [] { UiRenderer::DrawCameraCanvases(); }, 1000);
    World::AddSystem(Phase::Overlay, [] { UiRenderer::DrawOverlayCanvases(); }, 0);
    UiRenderer::Install();
    WindowFrame::Install();
}

bool Ui::installed() { return g_installed; }

void Ui::PrepareFrame() {
    Canvas::UpdateAll();
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine
