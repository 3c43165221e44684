/*
 * Turns the paint properties of a pigment into the reflectance, transmittance and swatch colour
 * that the blend and the palette use. PigmentLibrary::Load filters and adjusts the raw values but
 * computes nothing, so Init has to run on each loaded pigment before its colours mean anything.
 * Init in turn relies on the limits Load enforces, since it tests no input.
 */
#include "coloring/watercolor/Pigment.h"

#include <cmath>
#include <cstdio>
#include "engine/core/Log.h"

namespace ColoringGames {
namespace {
float& At(engine::Vector3& v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.z); }

std::string F4(engine::Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.4f, %.4f, %.4f)", double(v.x), double(v.y), double(v.z));
    return buf;
}
std::string Plain(engine::Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return buf;
}
}  // namespace

void Pigment::Init() {
    CalculateReflectanceAndTransmittance(thickness, absorption, scattering);
    GetColor();
}

void Pigment::CalculateReflectanceAndTransmittance(float x, engine::Vector3 K, engine::Vector3 S) {
    for (int c = 0; c < 3; ++c) {
        const float k = At(K, c), s = At(S, c);
        // With K = 1, S = 1 and x = 1: a = 2, b = u = 1.732 and d = 10.52, so R = 0.260, T = 0.165
        // and the swatch channel is 0.425. A thickness of 0 gives R = 0 and T = 1.
        const float a = (k + s) / s;
        const float b = std::sqrt(a * a - 1);
        const float u = s * b * x;
        // sinh and cosh grow fast: taken in double, then rounded.
        const float sh = static_cast<float>(std::sinh(static_cast<double>(u)));
        const float ch = static_cast<float>(std::cosh(static_cast<double>(u)));
        const float d = a * sh + b * ch;
        At(Reflectance, c) = sh / d;
        At(Transmittance, c) = b / d;
    }
    engine::Log::Info(engine::Str(pigmentName, " ", F4(Reflectance), " ", Plain(Transmittance)));
}

void Pigment::GetColor() {
    Color = engine::Color(Reflectance.x + Transmittance.x, Reflectance.y + Transmittance.y,
                          Reflectance.z + Transmittance.z, 1);
}

void PigmentLibrary::Load(const std::vector<Pigment>& list) {
    pigments.clear();
    for (Pigment p : list) {
        bool ok = std::isfinite(p.thickness) && p.thickness >= 0;
        for (int c = 0; c < 3 && ok; ++c) {
            const float k = At(p.absorption, c), s = At(p.scattering, c);
            // An infinite scattering would pass s > 0, hence the separate finite tests.
            ok = std::isfinite(k) && std::isfinite(s) && s > 0 && k >= 0;
        }
        if (!ok) {
            engine::Log::Error(engine::Str("Pigment library: \"", p.pigmentName, "\" refused: it needs a thickness of 0 or more, ",
                                           "scattering above 0 and absorption of 0 or more in every channel"));
            continue;
        }
        for (int c = 0; c < 3; ++c)
            if (At(p.absorption, c) < MinAbsorption) At(p.absorption, c) = MinAbsorption;
        // Refused pigments leave no gap: if the second of three is refused, the third gets index
        // 1.
        pigments.push_back(std::move(p));
    }
}

}  // namespace ColoringGames
