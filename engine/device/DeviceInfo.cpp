/*
 * Answers device questions from the Linux desktop: the firmware's product name, the host name,
 * uname and the window size held in Screen. SafeArea works out its default from Screen at each
 * call, so a resize needs no further step here. The safe area override, the sleep hook and the
 * keep-on flag are shared state behind one mutex.
 */
#include "engine/device/DeviceInfo.h"
#include <sys/utsname.h>
#include <unistd.h>
#include <mutex>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"

namespace engine::device {
namespace {

constexpr const char* ProductNameFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* Fallback = "Desktop";
constexpr size_t MaxTextBytes = 128;

std::mutex g_mutex;
std::optional<Rect> g_safeArea;
std::function<void(bool)> g_sleepHook;
bool g_keepOn = false;

// A safe area set by code belongs to its run; the next one starts with the whole window again.
const ResetEntry reset{"device.safe-area", ResetPhase::Services, [] {
    // This entry clears the override alone; the sleep hook and the keep-on flag stay as they are.
    std::lock_guard lock(g_mutex);
    g_safeArea.reset();
}};

// Firmware strings are free text; keep one printable line of sane length.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\0') break;
        // The cast keeps UTF-8 bytes above 0x7f, which are negative where char is signed and would
        // fail the 0x20 test.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
        if (out.size() >= MaxTextBytes) break;
    }
    // For "  X1 " b is 2 and e is 3, giving "X1". Blank text finds nothing and gives "", which the
    // callers turn into Fallback.
    size_t b = out.find_first_not_of(' '), e = out.find_last_not_of(' ');
    return b == std::string::npos ? "" : out.substr(b, e - b + 1);
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
    std::string model = OneLine(ReadTextFile(ProductNameFile).value_or(""));
    return model.empty() ? Fallback : model;
}

std::string DeviceInfo::DeviceName() {
    char host[256] = {};
    // gethostname need not terminate a name it cuts short; the zeroed array and the byte held back
    // do.
    if (gethostname(host, sizeof host - 1) != 0) return Fallback;
    std::string name = OneLine(host);
    return name.empty() ? Fallback : name;
}

std::string DeviceInfo::SystemInfo() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return Str(u.sysname, " ", u.release, " ", u.machine);
}

std::string DeviceInfo::AppVersion() { return ZORBEL_VERSION; }

void DeviceInfo::SetScreenSize(int width, int height) {
    Screen::width = width > 0 ? width : 0;
    Screen::height = height > 0 ? height : 0;
}

Rect DeviceInfo::SafeArea() {
    std::lock_guard lock(g_mutex);
    // Screen is what the hosts keep at the window's size, on start and on every resize.
    return g_safeArea.value_or(Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
}

void DeviceInfo::SetSafeArea(std::optional<Rect> area) {
    std::lock_guard lock(g_mutex);
    g_safeArea = area;
}

void DeviceInfo::Vibrate(int milliseconds) { Log::Info(Str("device: vibrate ", milliseconds, " ms")); }

void DeviceInfo::SetScreenSleepHook(std::function<void(bool keepOn)> hook) {
    std::lock_guard lock(g_mutex);
    g_sleepHook = std::move(hook);
}

void DeviceInfo::KeepScreenOn(bool keepOn) {
    std::function<void(bool)> hook;
    {
        std::lock_guard lock(g_mutex);
        g_keepOn = keepOn;
        // Copied so that the hook runs with the mutex released. A hook that calls IsScreenKeptOn
        // would otherwise lock the same non-recursive mutex again.
        hook = g_sleepHook;
    }
    if (hook) hook(keepOn);
}

bool DeviceInfo::IsScreenKeptOn() {
    std::lock_guard lock(g_mutex);
    return g_keepOn;
}

void DeviceInfo::RequestReview(std::function<void()> done) {
    Log::Info("device: in-app review requested");
    if (done) MainThread::Post([done = std::move(done)] { done(); });
}

}  // namespace engine::device
