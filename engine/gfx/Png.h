// PNG reading and writing. Pixels are 32-bit RGBA, straight alpha, rows bottom-up (the engine's
// texture layout); the files store rows top-down, so rows are flipped on the way in and out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/Color.h"

namespace engine::png {

/// Largest image we agree to encode, in pixels.
inline constexpr int64_t MaxPixels = 100'000'000;
/// Largest image we agree to decode, in pixels: four times the largest picture we ship (a
/// 2048 x 2048 atlas). A file claiming more is treated as hostile and refused before anything
/// is allocated for it.
inline constexpr int64_t MaxDecodePixels = 4096 * 4096;
/// No deflate stream expands more than this: each 258-byte copy costs at least two bits. A
/// file whose remaining bytes could not hold the claimed image even at this ratio is refused
/// from its header alone.
inline constexpr int64_t MaxDeflateRatio = 1032;

/// Decodes any colour type and bit depth into RGBA8. On failure returns false, fills error and
/// leaves width, height and pixels empty; bad, truncated or oversized input never crashes, and
/// costs no more memory than a real image of its file size could.
bool Decode(const uint8_t* data, size_t size, int& width, int& height, std::vector<Color32>& pixelsBottomUp,
            std::string& error);
/// As above; hasAlpha tells whether the file carried an alpha channel or a transparency chunk.
/// maxPixels replaces MaxDecodePixels for callers that read their own large renders (the tools).
bool Decode(const uint8_t* data, size_t size, int& width, int& height, std::vector<Color32>& pixelsBottomUp,
            std::string& error, bool& hasAlpha, int64_t maxPixels = MaxDecodePixels);

/// The level shipped art is baked at. Levels 1 to 3 (zlib's fast matcher) decode in about half
/// the time of 4 and up; 3 makes the smallest files of the three. With SUB rows a 2048 x 1536
/// page decodes in about 18 ms where level 6 takes 34.
inline constexpr int FastDecodeLevel = 3;

/// Encodes 8-bit RGBA (or RGB, dropping alpha). Levels above 6 are lowered: high zlib levels cost
/// seconds per layer for a few percent of size. Uses the SUB filter, which suits painted images.
bool Encode(const Color32* pixelsBottomUp, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
            int level = 2);

/// Encodes one 8-bit channel as a grey PNG (rows bottom-up): line art and label maps, which
/// need a quarter of the bytes of RGBA. Content is written once and read many times, so every
/// filter is tried and levels go up to 9.
bool EncodeGray(const uint8_t* pixelsBottomUp, int width, int height, std::vector<uint8_t>& out, int level = 9);

bool LoadFile(const std::string& path, int& width, int& height, std::vector<Color32>& pixelsBottomUp,
              std::string& error, int64_t maxPixels = MaxDecodePixels);
/// Writes through a temporary file in the same folder and renames it, so a failed save never
/// leaves a half-written picture behind.
bool SaveFile(const std::string& path, const Color32* pixelsBottomUp, int width, int height, bool withAlpha,
              std::string& error, int level = 2);
/// EncodeGray written the way SaveFile writes.
bool SaveGrayFile(const std::string& path, const uint8_t* pixelsBottomUp, int width, int height, std::string& error,
                  int level = 9);

}  // namespace engine::png
