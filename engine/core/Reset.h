// One reset for all global state.
//
// Every module that keeps state outside the world's objects (a static list, a pending queue, a
// setting made by code, a static event's listeners) registers one named reset for it, once, from
// the source file that owns the state, so the reset is linked in exactly when the state is:
//
//     namespace {
//     const engine::ResetEntry reset{"ui.canvases", engine::ResetPhase::Scene, [] { Canvases().clear(); }};
//     }
//
// World::Reset runs every registered reset. The order is defined, never the link or static-init
// order: phase by phase as ResetPhase lists them, and within a phase by name. Resets of one phase
// must not depend on each other.
//
//   Scene     state that points at scene objects (lists of components and raycasters, tweens);
//             runs first, while those objects still exist, so nothing reaches them through it.
//   World     the core: entities, routines, delays, scenes, templates, the main-thread queue,
//             time; its objects are torn down without running their hooks.
//   Services  what modules keep around the world: input queues, pending loads, physics worlds,
//             drawing state, local device services; and every event still alive loses its
//             listeners (by now only static events and the odd free-standing one are left; each
//             event is known to the engine while it lives, so none needs registering by hand).
//   Settings  what a run reads from disk or is given by code: settings, preferences, catalog,
//             the wall clock source. They read their files again when next asked.
//
// After World::Reset the process is as a new run of the app would find it, except for what the
// host sets up around it: the folders (data, content), the screen, the window target and the
// clock's mode (Time::simulatedClock).
// What survives by design as well: systems (a module installs them once per process), registries
// of code (shaders, asset loaders), caches of data that never changes once loaded (fonts, glyphs,
// solid textures), log sinks (owned by whoever added them), monotonic counters (object ids) and
// handles (a Ref reads empty once its object is gone, so a static instance handle needs no
// reset). Registered scenes and templates do not survive: the host registers its content again
// after every reset, as a new run would.
//
// State declared in a header and read from many files registers from the header (a static
// inline ResetEntry member), so whoever reads it links the reset with it.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ResetPhase { Scene, World, Services, Settings };

namespace Resets {
/// Registers a reset under a unique name; a second registration of a name is logged and ignored
/// (false).
bool Register(std::string name, ResetPhase phase, std::function<void()> reset);
/// Runs every reset in the order above; World::Reset calls it.
void RunAll();
/// The registered names in the order RunAll runs them.
std::vector<std::string> Names();
}  // namespace Resets

/// Registers at static initialization; declare one at namespace scope beside the state.
struct ResetEntry {
    ResetEntry(std::string name, ResetPhase phase, std::function<void()> reset) {
        Resets::Register(std::move(name), phase, std::move(reset));
    }
};

}  // namespace engine
