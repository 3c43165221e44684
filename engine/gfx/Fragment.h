// What a fragment program sees for one pixel.
#pragma once
#include <functional>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Texture.h"

namespace engine {

struct FragmentInput {
    Vector2 uv;
    /// Vertex colour, interpolated.
    Color color;
    /// Window position of the pixel centre (x, y in pixels from the target's bottom left),
    /// depth 0..1 in z, 1 / clip w in w.
    Vector4 position;
    Vector3 worldPosition;
    /// How far uv moves per pixel to the right and up; picks mip levels.
    Vector2 dUVdx, dUVdy;
    bool discarded = false;

    /// Leaves the pixel untouched.
    void Discard() { discarded = true; }
    /// Sample at this fragment's uv with the texture's filter, wrap and mip levels; white for null.
    Color Sample(const Texture* t) const { return Sample(t, uv, 1.0f); }
    /// Sample at another uv; uvScale is how much faster than uv it moves (for mip selection).
    Color Sample(const Texture* t, Vector2 at, float uvScale = 1.0f) const;
};

/// A fragment program: the pixel's colour (straight alpha) from its inputs. It runs on worker
/// threads for big draws, so it must only read what it captured.
using FragmentProgram = std::function<Color(FragmentInput&)>;

}  // namespace engine
