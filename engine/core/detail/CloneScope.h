// The clone in progress on this thread, if any; shared by Ref and Fresh, defined in World.cpp.
#pragma once

namespace engine {
class Object;
namespace detail {

struct CloneScope;
inline thread_local CloneScope* g_cloneScope = nullptr;
inline bool CloneInProgress() { return g_cloneScope != nullptr; }

using CloneGetFn = Object* (*)(void* ref);
using CloneSetFn = void (*)(void* ref, Object* from, Object* to);
void RegisterClonedRef(void* ref, CloneGetFn get, CloneSetFn set);
void UnregisterClonedRef(void* ref);

}  // namespace detail
}  // namespace engine
