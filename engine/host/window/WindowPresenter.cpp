#include "engine/host/window/WindowPresenter.h"
#include <cstring>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/WindowFrame.h"

namespace engine {

WindowPresenter::~WindowPresenter() { Close(); }

bool WindowPresenter::Open(SDL_Window* window) {
    Close();
    _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        Log::Error(Str("window: no renderer: ", SDL_GetError()));
        return false;
    }
    return true;
}

void WindowPresenter::Close() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _texture = nullptr;
    _renderer = nullptr;
    _width = _height = 0;
    _uploadedFrame = nullptr;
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

void WindowPresenter::Present(const RenderTexture* frame) {
    if (!_renderer) return;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    bool have = frame && frame->IsCreated() && frame->width() > 0 && frame->height() > 0 &&
                (frame->colorBuffer8() || frame->colorBufferF());
    bool sized = have && _texture && frame->width() == _width && frame->height() == _height;
    if (sized && frame == _uploadedFrame && frame->contentVersion() == _uploadedVersion) {
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    } else if (sized && frame == _uploadedFrame && frame == Graphics::windowTarget() && frame->colorBuffer8() &&
               _uploadedVersion == WindowFrame::changedFrom()) {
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
            const int w = _width, h = _height;
            for (int y = 0; y < h; ++y) {
                auto* dst = static_cast<uint8_t*>(pixels) + static_cast<size_t>(pitch) * static_cast<size_t>(h - 1 - y);
                if (const Color32* src = frame->colorBuffer8()) {
                    std::memcpy(dst, src + static_cast<size_t>(y) * w, static_cast<size_t>(w) * 4);
                } else {
                    const Color* f = frame->colorBufferF() + static_cast<size_t>(y) * w;
                    for (int x = 0; x < w; ++x) {
                        auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
                        dst[x * 4 + 0] = byte(f[x].r);
                        dst[x * 4 + 1] = byte(f[x].g);
                        dst[x * 4 + 2] = byte(f[x].b);
                        dst[x * 4 + 3] = 255;
                    }
                }
            }
            SDL_UnlockTexture(_texture);
            _uploadedFrame = frame;
            _uploadedVersion = frame->contentVersion();
            SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
        }
    }
    SDL_RenderPresent(_renderer);
}

}  // namespace engine
