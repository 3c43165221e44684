/*
 * Decides whether the AVX2 kernels may be used: a switch, turned back on by the reset entry,
 * combined with a CPU check made once and false on other architectures than x86.
 */
#include <atomic>

#include "engine/core/Reset.h"
#include "engine/gfx/FastSpans.h"

namespace engine::spans {
namespace {

bool CpuHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

std::atomic<bool> g_wide{true};
const ResetEntry reset{"gfx.spans", ResetPhase::Services, [] { g_wide = true; }};

}  // namespace

void SetWideKernels(bool on) { g_wide = on; }
bool WideKernels() { return g_wide.load(std::memory_order_relaxed) && CpuHasAvx2(); }

}  // namespace engine::spans
