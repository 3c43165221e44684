#include "engine/gfx/Dab.h"

namespace engine::dab {

void StampScalar(const Target&, const Shape&, const Params&, RectInt, Changed*) {}
void Stamp(const Target& t, const Shape& s, const Params& p, RectInt clip, Changed* changed) {
    StampScalar(t, s, p, clip, changed);
}
float SolidReach(const Shape&, float) { return 0; }
std::vector<Color32> SoftRound(int n) { return std::vector<Color32>(static_cast<size_t>(n) * n); }

}  // namespace engine::dab
