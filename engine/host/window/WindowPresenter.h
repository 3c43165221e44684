// Shows the engine's frame buffer in the SDL window.
//
// The frame is drawn by the CPU, so all a presenter does is copy it out. A renderer on a real GPU
// does that with vsync, which also paces the loop. A GL that is itself a CPU rasterizer (a virtual
// display, a machine without drivers) would only draw the same quad again on every core, so there
// the frame goes straight into the window's own surface instead.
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

    /// A renderer on the GPU when there is one, else the window's surface. False (logged) when
    /// neither opens.
    bool Open(SDL_Window* window);
    void Close();
    /// Shows the frame (bottom-up rows, flipped for SDL's top-down ones). A frame whose pixels did
    /// not change since the last upload is not uploaded again, and a window frame that changed
    /// only some rects since the last upload sends only those; the surface is not shown again
    /// unless Expose said the window lost what it showed. A missing frame shows black.
    void Present(const RenderTexture* frame);
    /// The window was uncovered, mapped or resized: show the frame again at the next Present.
    void Expose() { _exposed = true; }
    /// True when presenting waits for the display's refresh.
    bool vsync() const { return _vsync; }

private:
    bool OpenRenderer();
    bool EnsureTexture(int width, int height);
    bool OnlyRectsChanged(const RenderTexture* frame) const;
    void PresentRenderer(const RenderTexture* frame, bool have);
    void PresentSurface(const RenderTexture* frame, bool have);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    const RenderTexture* _uploadedFrame = nullptr;
    uint64_t _uploadedVersion = 0;
    std::vector<Color32> _rows;  // one changed rect, flipped for SDL
    std::vector<SDL_Rect> _surfaceRects;  // the changed rects of the last surface update
    bool _vsync = false, _exposed = true;
};

}  // namespace engine
