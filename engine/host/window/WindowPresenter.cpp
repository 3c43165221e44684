#include "engine/host/window/WindowPresenter.h"
#include <cstdint>
#include <cstring>
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/WindowFrame.h"

namespace engine {
namespace {

constexpr unsigned GlRendererName = 0x1F01;  // GL_RENDERER

// GL drivers that rasterize on the CPU name themselves so.
bool SoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return true;
    const std::string backend = info.name;
    if (backend == "software") return true;
    if (backend.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRendererName) : nullptr;
    if (!name) return false;
    const std::string gl = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

// As whole words, which the compiler turns into vector shuffles; byte by byte it costs more than
// drawing the frame.
void SwapRedBlue(const Color32* src, uint8_t* dst, int count) {
    for (int x = 0; x < count; ++x) {
        uint32_t v;
        std::memcpy(&v, src + x, 4);
        v = (v & 0x0000FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16) | 0xFF000000u;
        std::memcpy(dst + static_cast<size_t>(x) * 4, &v, 4);
    }
}

// Rows of the frame, bottom-up, into top-down rows of 8-bit R, G, B, A, or B, G, R, A with swapRB
// (the order of an X11 window's surface). Alpha is unused by a window.
void CopyRows(const RenderTexture* frame, uint8_t* pixels, int pitch, bool swapRB = false) {
    const int w = frame->width(), h = frame->height();
    const int r = swapRB ? 2 : 0, b = swapRB ? 0 : 2;
    for (int y = 0; y < h; ++y) {
        auto* dst = pixels + static_cast<size_t>(pitch) * static_cast<size_t>(h - 1 - y);
        if (const Color32* src = frame->colorBuffer8()) {
            const Color32* row = src + static_cast<size_t>(y) * w;
            if (!swapRB) {
                std::memcpy(dst, row, static_cast<size_t>(w) * 4);
                continue;
            }
            SwapRedBlue(row, dst, w);
        } else {
            const Color* f = frame->colorBufferF() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
                dst[x * 4 + r] = byte(f[x].r);
                dst[x * 4 + 1] = byte(f[x].g);
                dst[x * 4 + b] = byte(f[x].b);
                dst[x * 4 + 3] = 255;
            }
        }
    }
}

}  // namespace

WindowPresenter::~WindowPresenter() { Close(); }

bool WindowPresenter::Open(SDL_Window* window) {
    Close();
    _window = window;
    if (OpenRenderer()) return true;
    // Without this SDL would put a GL renderer of its own behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        Log::Error(Str("window: no renderer and no surface: ", SDL_GetError()));
        _window = nullptr;
        return false;
    }
    return true;
}

bool WindowPresenter::OpenRenderer() {
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) return false;
    if (SoftwareGl(_renderer)) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    _vsync = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

void WindowPresenter::Close() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _texture = nullptr;
    _renderer = nullptr;
    _window = nullptr;
    _width = _height = 0;
    _uploadedFrame = nullptr;
    _vsync = false;
    _exposed = true;
}

bool WindowPresenter::EnsureTexture(int width, int height) {
    if (_texture && width == _width && height == _height) return true;
    if (_texture) SDL_DestroyTexture(_texture);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine: Color32's byte order.
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!_texture) {
        Log::Error(Str("window: no ", width, "x", height, " texture: ", SDL_GetError()));
        _width = _height = 0;
        return false;
    }
    // The window has nothing behind it to blend with.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _width = width;
    _height = height;
    return true;
}

bool WindowPresenter::OnlyRectsChanged(const RenderTexture* frame) const {
    // What was sent last is the window frame as it stood before the rects it has changed since.
    return frame == _uploadedFrame && frame == Graphics::windowTarget() && frame->colorBuffer8() &&
           _uploadedVersion == WindowFrame::changedFrom();
}

void WindowPresenter::Present(const RenderTexture* frame) {
    bool have = frame && frame->IsCreated() && frame->width() > 0 && frame->height() > 0 &&
                (frame->colorBuffer8() || frame->colorBufferF());
    if (_renderer) PresentRenderer(frame, have);
    else if (_window) PresentSurface(frame, have);
}

void WindowPresenter::PresentRenderer(const RenderTexture* frame, bool have) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    bool sized = have && _texture && frame->width() == _width && frame->height() == _height;
    if (sized && frame == _uploadedFrame && frame->contentVersion() == _uploadedVersion) {
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    } else if (sized && OnlyRectsChanged(frame)) {
        // The texture holds the frame before: only the rects the last frame changed go up.
        const Color32* src = frame->colorBuffer8();
        for (const RectInt& r : WindowFrame::changedRects()) {
            _rows.resize(static_cast<size_t>(r.width) * r.height);
            for (int y = 0; y < r.height; ++y)
                std::memcpy(_rows.data() + static_cast<size_t>(r.height - 1 - y) * r.width,
                            src + static_cast<size_t>(r.y + y) * _width + r.x, static_cast<size_t>(r.width) * 4);
            SDL_Rect area{r.x, _height - r.y - r.height, r.width, r.height};
            SDL_UpdateTexture(_texture, &area, _rows.data(), r.width * 4);
        }
        _uploadedVersion = frame->contentVersion();
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    } else if (have && EnsureTexture(frame->width(), frame->height())) {
        _uploadedFrame = nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) == 0) {
            CopyRows(frame, static_cast<uint8_t*>(pixels), pitch);
            SDL_UnlockTexture(_texture);
            _uploadedFrame = frame;
            _uploadedVersion = frame->contentVersion();
            SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
        }
    }
    // Presented every frame: with vsync this is the wait for the display.
    SDL_RenderPresent(_renderer);
}

void WindowPresenter::PresentSurface(const RenderTexture* frame, bool have) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);  // made again by SDL after a resize
    if (!surface) return;
    const uint32_t format = surface->format->format;
    const bool rgba = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
    const bool bgra = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888;
    const bool fits = have && surface->w == frame->width() && surface->h == frame->height() && (rgba || bgra);
    const bool same = fits && frame == _uploadedFrame && frame->contentVersion() == _uploadedVersion;
    if (same && !_exposed) return;
    if (fits && !_exposed && OnlyRectsChanged(frame)) {
        // The surface holds the frame before: only the rects the last frame changed are copied and shown.
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        const Color32* src = frame->colorBuffer8();
        _surfaceRects.clear();
        for (const RectInt& r : WindowFrame::changedRects()) {
            for (int y = r.y; y < r.y + r.height; ++y) {
                const Color32* row = src + static_cast<size_t>(y) * surface->w + r.x;
                auto* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(surface->pitch) * (surface->h - 1 - y) +
                            static_cast<size_t>(r.x) * 4;
                if (bgra) SwapRedBlue(row, dst, r.width);
                else std::memcpy(dst, row, static_cast<size_t>(r.width) * 4);
            }
            _surfaceRects.push_back(SDL_Rect{r.x, surface->h - r.y - r.height, r.width, r.height});
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        _uploadedVersion = frame->contentVersion();
        if (!_surfaceRects.empty())
            SDL_UpdateWindowSurfaceRects(_window, _surfaceRects.data(), static_cast<int>(_surfaceRects.size()));
        return;
    }
    if (!same) {
        _uploadedFrame = nullptr;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        if (fits) {
            CopyRows(frame, static_cast<uint8_t*>(surface->pixels), surface->pitch, bgra);
            _uploadedFrame = frame;
            _uploadedVersion = frame->contentVersion();
        } else {
            // A surface of another size (a resize not yet seen) or depth shows black until it fits.
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
    _exposed = false;
    SDL_UpdateWindowSurface(_window);
}

}  // namespace engine
