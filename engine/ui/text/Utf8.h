// UTF-8 decoding that never fails.
#pragma once
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Each malformed sequence (stray continuation byte, truncated sequence, overlong form,
/// surrogate, value past U+10FFFF) becomes one U+FFFD; decoding resumes at the first byte
/// that could not belong to it.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
