// Code points back to UTF-8 (the text library decodes; the UI edits text as code points).
#pragma once
#include <string>
#include <string_view>

namespace engine {

std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
