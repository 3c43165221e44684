#include "engine/core/ScreenSaver.h"
#include <utility>

namespace engine {
namespace {
int g_holds = 0;
ScreenSaver::Backend g_backend;

void Tell() {
    if (g_backend) g_backend(g_holds == 0);
}
}  // namespace

void ScreenSaver::SetBackend(Backend backend) {
    g_backend = std::move(backend);
    Tell();
}

bool ScreenSaver::allowed() { return g_holds == 0; }

void ScreenSaver::Hold::Set(bool on) {
    if (on == _on) return;
    _on = on;
    g_holds += on ? 1 : -1;
    // Only the first hold and the last release change what the display may do.
    if (g_holds == (on ? 1 : 0)) Tell();
}

}  // namespace engine
