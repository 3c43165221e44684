#include "engine/device/CrashReporter.h"
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/storage/Paths.h"

namespace engine::device {
namespace {

bool g_installed = false;

#ifndef ZORBEL_SANITIZED

constexpr int Signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr const char* SignalNames[] = {"SIGSEGV", "SIGABRT", "SIGBUS", "SIGFPE", "SIGILL"};
constexpr int SignalCount = sizeof Signals / sizeof Signals[0];
constexpr int MaxFrames = 64;
constexpr size_t PathBytes = 4096;
constexpr size_t AltStackBytes = 64 * 1024;

// Everything the handler touches is laid out here before any crash. The handler only calls
// open, write, close, clock_gettime, sigaction and raise, which are async-signal-safe, and
// backtrace, which is once it has been warmed up (see Install).
char g_pathPrefix[PathBytes];  // "<data>/crash-"
size_t g_pathPrefixLength = 0;
char g_header[512];
size_t g_headerLength = 0;
struct sigaction g_previous[SignalCount];
alignas(16) char g_altStack[AltStackBytes];
volatile sig_atomic_t g_handling = 0;

size_t AppendDecimal(char* out, unsigned long long v) {
    char digits[24];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    for (size_t i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
    return n;
}

void WriteAll(int fd, const char* text, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, text, n);
        if (w <= 0) return;
        text += w;
        n -= static_cast<size_t>(w);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

void WriteReport(int sig) {
    char path[PathBytes + 32];
    std::memcpy(path, g_pathPrefix, g_pathPrefixLength);
    size_t n = g_pathPrefixLength;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    n += AppendDecimal(path + n, static_cast<unsigned long long>(now.tv_sec));
    std::memcpy(path + n, ".txt", 5);
    int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteAll(fd, g_header, g_headerLength);
    char number[24];
    WriteText(fd, "signal: ");
    WriteAll(fd, number, AppendDecimal(number, static_cast<unsigned long long>(sig)));
    for (int i = 0; i < SignalCount; ++i)
        if (Signals[i] == sig) {
            WriteText(fd, " (");
            WriteText(fd, SignalNames[i]);
            WriteText(fd, ")");
        }
    WriteText(fd, "\nstack:\n");
    void* frames[MaxFrames];
    int count = backtrace(frames, MaxFrames);
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
}

void OnFatalSignal(int sig) {
    if (!g_handling) {
        g_handling = 1;
        WriteReport(sig);
    }
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    // Blocked until this handler returns, then the default action ends the process. A fault
    // would come back by itself on return; a raised signal would not.
    raise(sig);
}
#endif  // ZORBEL_SANITIZED

}  // namespace

bool CrashReporter::Install() {
#ifdef ZORBEL_SANITIZED
    Log::Info("crash reports: left to the sanitizers in this build");
    return false;
#else
    if (g_installed) return true;
    std::string prefix = (Paths::DataFolder() / "crash-").string();
    if (prefix.size() >= PathBytes) {
        Log::Error("crash reports: the data folder path is too long");
        return false;
    }
    std::memcpy(g_pathPrefix, prefix.c_str(), prefix.size() + 1);
    g_pathPrefixLength = prefix.size();
    std::string header = Str("zorbel-coloring ", ZORBEL_VERSION, " crashed\npid: ", getpid(), "\n");
    g_headerLength = std::min(header.size(), sizeof g_header);
    std::memcpy(g_header, header.data(), g_headerLength);

    // The first backtrace() loads the unwinder, which allocates: never let that happen in the handler.
    void* warm[2];
    backtrace(warm, 2);

    // A stack overflow leaves no stack to run the handler on.
    stack_t alt{};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    sigaltstack(&alt, nullptr);

    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    for (int i = 0; i < SignalCount; ++i) sigaction(Signals[i], &action, &g_previous[i]);
    g_installed = true;
    return true;
#endif
}

bool CrashReporter::IsInstalled() { return g_installed; }

void CrashReporter::Uninstall() {
#ifndef ZORBEL_SANITIZED
    if (!g_installed) return;
    for (int i = 0; i < SignalCount; ++i) sigaction(Signals[i], &g_previous[i], nullptr);
    g_installed = false;
#endif
}
// The report file lies in the data folder of the run that installed it.
namespace { const ResetEntry reset{"device.crash-reports", ResetPhase::Services, &CrashReporter::Uninstall}; }

}  // namespace engine::device
