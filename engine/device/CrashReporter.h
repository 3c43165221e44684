// Leaves a short report in the data folder when the app dies of a fatal signal.
#pragma once
#include <string>

namespace engine::device {

class CrashReporter {
public:
    /// Hooks SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL. On one of them a file
    /// "crash-<unix time>.txt" is written to the data folder, then the default handler is put
    /// back and the signal raised again, so the process still dies of it (and dumps core if
    /// the system does that). Does nothing in sanitizer builds, whose own handlers report
    /// better. False when not installed.
    static bool Install();
    static bool IsInstalled();
    /// Puts the previous handlers back.
    static void Uninstall();
};

}  // namespace engine::device
