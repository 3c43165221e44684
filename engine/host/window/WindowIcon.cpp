#include "engine/host/window/WindowIcon.h"
#include <SDL.h>
#include <cstring>
#include <vector>
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {
// An icon is small; anything bigger than this is not the file we baked.
constexpr int64_t MaxIconPixels = 1024 * 1024;
}  // namespace

bool SetWindowIcon(SDL_Window* window, const std::string& contentFile) {
    if (!window || contentFile.empty()) return false;
    auto path = Paths::ResolveInside(Paths::ContentFolder(), contentFile);
    if (!path) return false;
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    std::string error;
    if (!png::LoadFile(path->string(), w, h, pixels, error, MaxIconPixels)) {
        bool named = error.find(path->string()) != std::string::npos;
        Log::Warning(Str("window: no icon: ", named ? "" : path->string() + ": ", error));
        return false;
    }
    // SDL reads rows top-down; the engine keeps them bottom-up.
    std::vector<Color32> topDown(pixels.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&topDown[size_t(y) * w], &pixels[size_t(h - 1 - y) * w], sizeof(Color32) * size_t(w));
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(Str("window: no icon: ", SDL_GetError()));
        return false;
    }
    SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine
