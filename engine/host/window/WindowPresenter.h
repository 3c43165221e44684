// Shows the engine's frame buffer in the SDL window through a streaming texture.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"

namespace engine {

class RenderTexture;

class WindowPresenter {
public:
    WindowPresenter() = default;
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    /// An accelerated renderer when there is one, else SDL's software one. False (logged) when
    /// neither opens.
    bool Open(SDL_Window* window);
    void Close();
    /// Uploads the frame (bottom-up rows, flipped for SDL's top-down texture) and presents it; a
    /// frame whose pixels did not change since the last upload is presented without one, and a
    /// window frame that changed only some rects since the last upload uploads only those.
    /// A missing frame presents black: the window must be presented every frame all the same.
    void Present(const RenderTexture* frame);

private:
    bool EnsureTexture(int width, int height);

    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    const RenderTexture* _uploadedFrame = nullptr;
    uint64_t _uploadedVersion = 0;
    std::vector<Color32> _rows;  // one changed rect, flipped for SDL
};

}  // namespace engine
