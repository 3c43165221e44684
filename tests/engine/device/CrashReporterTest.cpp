/*
 * Crashes a child process once per signal and checks, from the parent, the report it left in the
 * data directory. Also checks that installing the handlers can be undone.
 */
#include <signal.h>
#include <cstdint>
#include <cstdlib>
#include "DeviceTest.h"
#include "engine/device/CrashReporter.h"

using namespace engine::device;

namespace {

// GoogleTest runs suites whose names end in DeathTest before the others, so keep the suffix.
class CrashReporterDeathTest : public DeviceTest {};

#ifndef ZORBEL_SANITIZED
// Runs only in the child of EXPECT_EXIT, so the handlers installed here never reach the test
// process.
[[noreturn]] void Crash(int sig) {
    CrashReporter::Install();
    if (sig == SIGSEGV) {
        // Volatile keeps the compiler from seeing a constant null address and dropping the write.
        volatile uintptr_t address = 0;
        *reinterpret_cast<volatile int*>(address) = 1;  // a real fault, not a raised signal
    } else if (sig == SIGABRT) {
        std::abort();
    }
    raise(sig);
    // Reached only if the signal did not kill the process; the normal exit then fails
    // KilledBySignal.
    std::_Exit(0);
}
#endif

TEST_F(CrashReporterDeathTest, WritesAReportAndStillDies) {
#ifdef ZORBEL_SANITIZED
    GTEST_SKIP() << "the sanitizers handle crashes in this build";
#else
    struct Case { int sig; const char* name; };
    for (const Case& c : {Case{SIGSEGV, "SIGSEGV"}, Case{SIGABRT, "SIGABRT"}, Case{SIGBUS, "SIGBUS"},
                          Case{SIGFPE, "SIGFPE"}, Case{SIGILL, "SIGILL"}}) {
        EXPECT_EXIT(Crash(c.sig), ::testing::KilledBySignal(c.sig), "") << c.name;
        std::vector<std::string> reports = FilesStartingWith(DataDir(), "crash-");
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0].substr(reports[0].size() - 4), ".txt");
        std::string text = ReadText(DataDir() / reports[0]);
        EXPECT_NE(text.find("zorbel-coloring " ZORBEL_VERSION " crashed"), std::string::npos) << text;
        EXPECT_NE(text.find("signal: " + std::to_string(c.sig) + " (" + c.name + ")"), std::string::npos) << text;
        EXPECT_NE(text.find("stack:\n"), std::string::npos);
        // Each case expects exactly one report, so this one must go before the next crash.
        std::filesystem::remove(DataDir() / reports[0]);
    }
#endif
}

TEST_F(CrashReporterDeathTest, InstallAndUninstall) {
#ifdef ZORBEL_SANITIZED
    EXPECT_FALSE(CrashReporter::Install());
    EXPECT_FALSE(CrashReporter::IsInstalled());
#else
    struct sigaction before {};
    // A null new action only reads the current one.
    sigaction(SIGSEGV, nullptr, &before);
    EXPECT_TRUE(CrashReporter::Install());
    EXPECT_TRUE(CrashReporter::IsInstalled());
    struct sigaction during {};
    sigaction(SIGSEGV, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
    CrashReporter::Uninstall();
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_FALSE(CrashReporter::IsInstalled());
#endif
}

}  // namespace
