// coloring/watercolor/Pigment.h
// A watercolor pigment and the library of them.
//
// A pigment is a layer of paint of a given thickness x, with an absorption K and a scattering S
// per colour channel. The Kubelka-Munk two-flux model gives the layer's reflectance R and
// transmittance T per channel:
//     a = (K + S) / S,  b = sqrt(a^2 - 1),  u = S b x
//     R = sinh u / (a sinh u + b cosh u),  T = b / (a sinh u + b cosh u)
// R and T drive the blending of fresh paint over dry paint; R + T is the swatch colour.
//
// The formulas need S > 0 and K > 0: S = 0 divides by zero, K < 0 makes a^2 - 1 negative and
// K = 0 makes b, and with it the denominator, zero. The library refuses a pigment with S <= 0 or
// K < 0 in any channel when it loads, and raises a K of 0 to MinAbsorption, so no NaN or
// infinity ever reaches the blend.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace ColoringGames {

class Pigment {
public:
    Pigment() = default;
    Pigment(std::string name, int id, float thickness, engine::Vector3 absorption, engine::Vector3 scattering)
        : pigmentName(std::move(name)),
          pigmentId(id),
          thickness(thickness),
          absorption(absorption),
          scattering(scattering) {}

    const std::string& PigmentName() const { return pigmentName; }
    int PigmentId() const { return pigmentId; }
    float Thickness() const { return thickness; }
    engine::Vector3 Absorption() const { return absorption; }
    engine::Vector3 Scattering() const { return scattering; }

    engine::Vector3 Reflectance;
    engine::Vector3 Transmittance;
    engine::Color Color;

    /// Computes Reflectance and Transmittance from the layer, then Color; logs one line.
    void Init();

private:
    friend class PigmentLibrary;

    void CalculateReflectanceAndTransmittance(float x, engine::Vector3 K, engine::Vector3 S);
    void GetColor();

    std::string pigmentName;
    int pigmentId = 0;
    float thickness = 1;
    engine::Vector3 absorption;
    engine::Vector3 scattering{1, 1, 1};
};

/// The pigments a palette offers, in palette order.
class PigmentLibrary {
public:
    /// The least absorption a channel may have: a K of 0 is raised to it.
    static constexpr float MinAbsorption = 1e-4f;

    PigmentLibrary() = default;
    /// Loads the pigments, refusing (with a log line each) those the model cannot compute.
    explicit PigmentLibrary(const std::vector<Pigment>& pigments) { Load(pigments); }
    void Load(const std::vector<Pigment>& pigments);

    const std::vector<Pigment>& Pigments() const { return pigments; }
    std::vector<Pigment>& Pigments() { return pigments; }

private:
    std::vector<Pigment> pigments;
};

}  // namespace ColoringGames
