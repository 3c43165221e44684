/*
 * Copies a render target's colours into 8-bit pixels and writes them as a PNG. SaveWindow passes
 * the window target to Save, which gets its pixels from ReadPixels; a failure comes back as false,
 * and SaveWindow logs the reason.
 */
#include "engine/host/Screenshot.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"

namespace engine {

bool Screenshot::ReadPixels(const RenderTexture& frame, std::vector<Color32>& out) {
    out.clear();
    if (!frame.IsCreated() || frame.width() <= 0 || frame.height() <= 0) return false;
    size_t n = static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height());
    // An 8-bit buffer is copied unchanged; the float buffer is converted only when there is none.
    if (const Color32* p = frame.colorBuffer8()) {
        out.assign(p, p + n);
        return true;
    }
    if (const Color* f = frame.colorBufferF()) {
        out.resize(n);
        // Clamping first keeps values outside 0 to 1 from overflowing the byte, and adding 0.5
        // rounds: 0.5 becomes 128.
        auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        for (size_t i = 0; i < n; ++i) out[i] = {byte(f[i].r), byte(f[i].g), byte(f[i].b), byte(f[i].a)};
        return true;
    }
    return false;
}

bool Screenshot::Save(const RenderTexture& frame, const std::string& path, std::string& error) {
    std::vector<Color32> pixels;
    if (!ReadPixels(frame, pixels)) {
        error = "the frame buffer holds no picture";
        return false;
    }
    return png::SaveFile(path, pixels.data(), frame.width(), frame.height(), false, error);
}

bool Screenshot::SaveWindow(const std::string& path) {
    RenderTexture* frame = Graphics::windowTarget();
    // This text stands when there is no target, since Save is then not called.
    std::string error = "there is no window frame buffer";
    if (!frame || !Save(*frame, path, error)) {
        Log::Error(Str("screenshot '", path, "' not saved: ", error));
        return false;
    }
    return true;
}

}  // namespace engine
