/*
 * Provides small core services: object identity, readable type names, 32 named layers and a clock.
 * Layers and clock keep global state, which their reset entries put back to the defaults. The
 * clock counts seconds of local wall time and converts them to and from calendar fields. A source
 * given to SetSource or SetFixed replaces the system time for LocalSeconds and Now, but not for
 * UtcSeconds.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cxxabi.h>
#include <mutex>
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reset.h"
#include "engine/core/Task.h"
#include "engine/core/detail/Internal.h"

namespace engine {

// ---- Object ----
namespace { int64_t g_nextInstanceId = 1; }
Object::Object() : _life(std::make_shared<detail::Life>()), _id(g_nextInstanceId++) { _life->object = this; }
// Whoever still shares the Life afterwards finds alive false and object null.
Object::~Object() {
    _life->alive = false;
    _life->object = nullptr;
}

// ---- errors ----
void detail::LogTaskFault(const std::string& what) { Log::Error(Str("task faulted: ", what)); }

// ---- type names ----
std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangled name is a malloc'd buffer, hence the free. If demangling fails the raw name is
    // used. The loop then turns game::Door into game.Door.
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : type.name();
    std::free(d);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') { out += '.'; ++i; }
        else out += s[i];
    }
    return out;
}

std::string Component::TypeName() const { return TypeNameOf(typeid(*this)); }

// ---- Layers ----
namespace {
std::array<std::string, 32> g_layers;
void DefaultLayers() {
    g_layers = {};
    g_layers[0] = "Default"; g_layers[1] = "TransparentFX"; g_layers[2] = "Ignore Raycast";
    g_layers[4] = "Water"; g_layers[5] = "UI";
}
// Must stay below g_layers, since globals in one source file are constructed in the order they are
// declared.
struct LayersInit { LayersInit() { DefaultLayers(); } } g_layersInit;
}  // namespace
void Layers::Define(int layer, const std::string& name) {
    if (layer < 0 || layer > 31) { Log::Error(Str("layer out of range: ", layer)); return; }
    g_layers[layer] = name;
}
int Layers::NameToLayer(const std::string& name) {
    // An empty name must not match an unnamed slot such as 3. For a duplicate name the lowest
    // layer wins.
    for (int i = 0; i < 32; ++i) if (!name.empty() && g_layers[i] == name) return i;
    return -1;
}
std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? g_layers[layer] : std::string(); }
uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t m = 0;
    // Unknown names are skipped. Water and UI set bits 4 and 5, which makes 48.
    for (const char* n : names) { int l = NameToLayer(n); if (l >= 0) m |= 1u << l; }
    return m;
}
void Layers::Reset() { DefaultLayers(); }
namespace { const ResetEntry layersReset{"core.layers", ResetPhase::Settings, &Layers::Reset}; }

// ---- Clock ----
namespace {
std::mutex g_clockMutex;
std::function<int64_t()> g_clockSource;

// In 64 bits throughout, so that no year an int can hold overflows on the way.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day comes last and January and February belong to the
    // year before. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080, and
    // 584388 + 135080 - 719468 gives day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t Clock::UtcSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t Clock::LocalSeconds() {
    {
        std::lock_guard lock(g_clockMutex);
        // Runs with the mutex held, so the source must not call SetSource or LocalSeconds.
        if (g_clockSource) return g_clockSource();
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adds the offset from UTC: a zone two hours ahead gives 7200 more.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

LocalDateTime Clock::FromLocalSeconds(int64_t s) {
    s = std::clamp(s, MinLocalSeconds, MaxLocalSeconds);
    // Rounds down before 1970 too: -1 is day -1 with rem 86399, so 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    int64_t rem = s - days * 86400;
    // civil from days
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. The last term keeps the final day of an era,
    // 146096, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int y = static_cast<int>(yoe) + static_cast<int>(era) * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 10 and 11 are January and February, which move to the next
    // year below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    LocalDateTime t;
    t.year = y + (m <= 2);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem / 60 % 60);
    t.second = static_cast<int>(rem % 60);
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.dayOfYear = static_cast<int>(days - DaysFromCivil(t.year, 1, 1)) + 1;
    return t;
}

// Fields are not range-checked: an hour of 24 gives the next midnight.
int64_t Clock::ToLocalSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400 +
           int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
}

LocalDateTime Clock::Now() { return FromLocalSeconds(LocalSeconds()); }

void Clock::SetSource(std::function<int64_t()> src) {
    std::lock_guard lock(g_clockMutex);
    g_clockSource = std::move(src);
}

// Converts once, so the clock stands still until SetSource is called again; an empty function
// brings the system time back.
void Clock::SetFixed(int year, int month, int day, int hour, int minute, int second) {
    LocalDateTime t;
    t.year = year; t.month = month; t.day = day; t.hour = hour; t.minute = minute; t.second = second;
    int64_t s = ToLocalSeconds(t);
    SetSource([s] { return s; });
}
namespace { const ResetEntry clockReset{"core.clock", ResetPhase::Settings, [] { Clock::SetSource({}); }}; }

// ---- Application ----
void Application::Quit() { quitRequested = true; }

}  // namespace engine
