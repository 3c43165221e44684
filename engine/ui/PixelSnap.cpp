#include "engine/ui/PixelSnap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Reset.h"

namespace engine {
namespace {

struct Placed {
    Matrix4x4 drawn;
    Matrix4x4 asked;  // snapped
    uint64_t plan = 0;
};

bool Same(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (a.m[c][r] != b.m[c][r]) return false;
    return true;
}

struct State {
    std::unordered_map<int64_t, Placed> placed;
    uint64_t plan = 1;
};

State& S() {
    static State s;
    return s;
}
const ResetEntry reset{"ui.pixel-snap", ResetPhase::Scene, [] {
    S() = {};
    PixelSnap::enabled = true;
}};

Vector3 Corner(const Rect& r, int i) { return {i & 1 ? r.xMax() : r.xMin(), i & 2 ? r.yMax() : r.yMin(), 0}; }

// A turn leaves the off-diagonal terms; a rounding error of the float transforms is far below this.
bool Upright(const Matrix4x4& m) {
    const float scale = std::max({std::fabs(m(0, 0)), std::fabs(m(1, 1)), 1e-6f});
    return std::fabs(m(0, 1)) <= scale * 1e-6f && std::fabs(m(1, 0)) <= scale * 1e-6f;
}

}  // namespace

float PixelSnap::Shift(const Matrix4x4& a, const Matrix4x4& b, const Rect& local, float sx, float sy) {
    float most = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = a.MultiplyPoint3x4(Corner(local, i)), q = b.MultiplyPoint3x4(Corner(local, i));
        most = std::max({most, std::fabs(p.x - q.x) * sx, std::fabs(p.y - q.y) * sy});
    }
    return most;
}

Matrix4x4 PixelSnap::Settle(int64_t id, const Matrix4x4& model, const Rect& local, float sx, float sy) {
    if (!enabled || !(sx > 0) || !(sy > 0)) return model;
    Matrix4x4 m = model;
    if (Upright(m)) {
        const Vector3 c = m.MultiplyPoint3x4(Corner(local, 0));
        const double px = double(c.x) * sx, py = double(c.y) * sy;
        // Far outside any window a snap means nothing, and the float would not hold it.
        if (std::fabs(px) < 1e7 && std::fabs(py) < 1e7) {
            m(0, 3) += static_cast<float>((std::nearbyint(px) - px) / sx);
            m(1, 3) += static_cast<float>((std::nearbyint(py) - py) / sy);
        }
    }
    State& s = S();
    auto [it, fresh] = s.placed.try_emplace(id);
    Placed& p = it->second;
    // Still since the last plan: at rest it is drawn exactly where it asks to be.
    const bool still = !fresh && Same(m, p.asked);
    p.asked = m;
    if (!fresh && !still && Shift(m, p.drawn, local, sx, sy) < Step) m = p.drawn;
    p.drawn = m;
    p.plan = s.plan;
    return m;
}

void PixelSnap::EndPlan() {
    State& s = S();
    for (auto it = s.placed.begin(); it != s.placed.end();)
        it = it->second.plan == s.plan ? std::next(it) : s.placed.erase(it);
    ++s.plan;
}

}  // namespace engine
