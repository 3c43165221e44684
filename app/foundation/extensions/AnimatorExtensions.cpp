// app/foundation/extensions/AnimatorExtensions.cpp
#include "app/foundation/extensions/AnimatorExtensions.h"

namespace Library::Extensions {

int32_t AnimatorExtensions::StateNameHash(std::string_view stateName) {
    // FNV-1a: cheap, and the same on every platform and run.
    uint32_t h = 2166136261u;
    for (unsigned char c : stateName) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

bool AnimatorExtensions::IsPlaying(const engine::Animator* animator, int32_t stateHash, int layerIndex) {
    if (!animator || layerIndex != 0) return false;
    const std::string& current = animator->currentStateName();
    return !current.empty() && StateNameHash(current) == stateHash;
}

}  // namespace Library::Extensions
