// coloring/watercolor/PingPongRT.h
// Two render textures of one layer: passes read one and write the other, then swap, so no pass
// reads what it writes and the read texture always holds the latest result.
//
// A pass may be clipped to the rect where the layer changes. The pair keeps its two textures
// equal outside the rect of the last pass (`LastRect`): BeginPass brings the write texture up to
// date over that rect first, so a clipped pass only has to write inside its own rect. A clear of
// one texture breaks that, so the next pass brings the whole texture up to date.
#pragma once
#include <array>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/gfx/RenderTexture.h"

namespace ColoringGames {

class PingPongRT {
public:
    PingPongRT(int width, int height, engine::Color clearColor, engine::RenderTextureFormat format,
               engine::FilterMode filterMode, engine::TextureWrapMode wrapMode);

    const engine::RenderTexturePtr& GetReadRT() const { return buffers[static_cast<size_t>(_read)]; }
    const engine::RenderTexturePtr& GetWriteRT() const { return buffers[static_cast<size_t>(_write)]; }
    int ReadBufferIndex() const { return _read; }
    int WriteBufferIndex() const { return _write; }

    void SwapBuffers();
    /// Clears the texture at array index bufferIndex (0 or 1, not a role) to transparent black.
    void ClearRT(int bufferIndex);
    /// Clears both textures to transparent black.
    void ClearBoth();
    void ReleaseBuffers();

    int width() const { return _width; }
    int height() const { return _height; }
    engine::RectInt FullRect() const { return {0, 0, _width, _height}; }

    /// Makes the write texture equal to the read one outside `rect`, for a pass that writes rect.
    void BeginPass(engine::RectInt rect);
    engine::RectInt LastRect() const { return _lastRect; }

    std::array<engine::RenderTexturePtr, 2> buffers;

private:
    int _width, _height;
    int _read = 0, _write = 1;
    engine::RectInt _lastRect;  // where the two textures may differ
};

}  // namespace ColoringGames
