// app/foundation/extensions/AnimatorExtensions.h
#pragma once
#include <cstdint>
#include <string_view>
#include "engine/anim/Animator.h"

namespace Library::Extensions {

class AnimatorExtensions {
public:
    /// A stable 32-bit hash of a state's short name, so callers can keep hashes instead of text.
    static int32_t StateNameHash(std::string_view stateName);

    static bool IsPlaying(const engine::Animator* animator, std::string_view stateName, int layerIndex = 0) {
        return IsPlaying(animator, StateNameHash(stateName), layerIndex);
    }
    /// Whether that layer's current state has this short-name hash. Our animators have one layer
    /// (index 0); any other layer plays nothing.
    static bool IsPlaying(const engine::Animator* animator, int32_t stateHash, int layerIndex = 0);
};

}  // namespace Library::Extensions
