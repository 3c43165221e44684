// app/framework/Log.cpp
#include "app/framework/Log.h"
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"

namespace VazeDuzOzadiv {
namespace {
// The function object lives in a function-local static, so it is built on first use and does not
// depend on the order in which other translation units initialise.
std::function<bool()>& ShowLogSource() {
    static std::function<bool()> source;
    return source;
}
// The source reads the scene's facade; it goes with the run.
const engine::ResetEntry reset{"app.log", engine::ResetPhase::Scene, [] { ShowLogSource() = nullptr; }};
}  // namespace

void Log::SetShowLogSource(std::function<bool()> source) { ShowLogSource() = std::move(source); }

bool Log::IsEnabled() {
    const auto& source = ShowLogSource();
    // The source is called again on each query, so a switch flipped mid-run counts from the next
    // line on.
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
