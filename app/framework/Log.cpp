// app/framework/Log.cpp
#include "app/framework/Log.h"
#include <string>
#include "engine/core/Log.h"

namespace VazeDuzOzadiv {
namespace {
std::function<bool()>& ShowLogSource() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

void Log::SetShowLogSource(std::function<bool()> source) { ShowLogSource() = std::move(source); }

bool Log::IsEnabled() {
    const auto& source = ShowLogSource();
    return source && source();
}

void Log::Print(std::string_view text) {
    if (!IsEnabled()) return;
    engine::Log::Info(engine::Str(Prefix, text));
}

void Log::PrintError(std::string_view text) {
    if (!IsEnabled()) return;
    engine::Log::Info(engine::Str(Prefix, text));
}

}  // namespace VazeDuzOzadiv
