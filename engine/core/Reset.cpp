#include "engine/core/Reset.h"
#include <algorithm>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine::Resets {
namespace {

struct Entry {
    std::string name;
    ResetPhase phase;
    std::function<void()> reset;
};

std::vector<Entry>& Registry() {
    // Registrations come from static initializers of other files; never destroyed, so a reset
    // asked for during static destruction still finds the list.
    static auto* r = new std::vector<Entry>;
    return *r;
}

// A copy, so that a reset may register another without pulling the list from under the run.
std::vector<Entry> Ordered() {
    std::vector<Entry> out = Registry();
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.name < b.name;
    });
    return out;
}

}  // namespace

bool Register(std::string name, ResetPhase phase, std::function<void()> reset) {
    auto& r = Registry();
    if (std::any_of(r.begin(), r.end(), [&](const Entry& e) { return e.name == name; })) {
        Log::Error(Str("reset '", name, "' is registered twice"));
        return false;
    }
    r.push_back({std::move(name), phase, std::move(reset)});
    return true;
}

void RunAll() {
    for (const Entry& e : Ordered()) Guard(e.name, e.reset);
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const Entry& e : Ordered()) out.push_back(e.name);
    return out;
}

}  // namespace engine::Resets
