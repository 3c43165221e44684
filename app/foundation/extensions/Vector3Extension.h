// app/foundation/extensions/Vector3Extension.h
#pragma once
#include "app/foundation/extensions/Vector2Extension.h"
#include "engine/core/Vector.h"

namespace Library::Extensions {

class Vector3Extension {
public:
    static engine::Vector3 Clone(const engine::Vector3& v) { return v; }
    static engine::Vector3 SetX(engine::Vector3 v, float x) { v.x = x; return v; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { v.y = y; return v; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { v.z = z; return v; }
    static engine::Vector3 SetXYZ(engine::Vector3, float x, float y, float z) { return {x, y, z}; }
    static engine::Vector3 Lerp(engine::Vector3 start, engine::Vector3 end, float alpha, const EasingFunction::Function& easing);
    /// The 2D rotation of (x, y) about origin; z of the result is 0.
    static engine::Vector3 Rotate2D(engine::Vector3 point, engine::Vector2 origin, float degrees);
    /// Each axis drawn from min..max of that axis, both ends included; the first argument only
    /// names the call.
    static engine::Vector3 Random(engine::Vector3, engine::Vector3 min, engine::Vector3 max);
    static void MultiplyMagnitude(engine::Vector3& v, engine::Vector3 factors);
};

}  // namespace Library::Extensions
