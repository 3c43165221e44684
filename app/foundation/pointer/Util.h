// app/foundation/pointer/Util.h
// What is under the finger, for the decoration games: colours from hex text, whether a touch
// began over the UI, 2D and 3D ray casts from the pointer, and a shuffle.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Camera;
}

namespace DecorationGames {

class Util {
public:
    /// A reference resolution kept for the callers; nothing here reads it.
    static constexpr engine::Vector2 TARGET_RESOULTION{1920, 1080};

    /// Seeded from the clock the first time it is asked for, so every run shuffles differently.
    static std::mt19937& rng();

    /// "#" with 3, 4, 6 or 8 hex digits, or a colour name; black and one logged error otherwise.
    static engine::Color GetColorFormHex(const std::string& hex);

    /// True only in the frame the first touch began, when the event system has it over something
    /// it can hit. On the desktop the left button is finger 0, so a click counts; a mouse that only
    /// hovers is no touch and reads false.
    static bool IsPointerOverObject();

    /// The camera's ray through the pointer cast as a 2D ray (its x and y), unlimited in length.
    /// A camera looking along z gives a zero direction, which tests the point under the pointer.
    static engine::RaycastHit2D Raycast(int32_t layerMask, const engine::Camera* cam);
    static engine::RaycastHit2D Raycast(const engine::Camera* cam);
    static std::vector<engine::RaycastHit2D> RaycastAll(int32_t layerMask, const engine::Camera* cam);
    static std::vector<engine::RaycastHit2D> RaycastAll(const engine::Camera* cam);
    /// From the camera ray's origin along world forward (0, 0, 1); an empty hit when nothing is struck.
    static engine::RaycastHit Raycast3D(const engine::Camera* cam);

    /// In place with rng: the classic back-to-front swap.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace DecorationGames
