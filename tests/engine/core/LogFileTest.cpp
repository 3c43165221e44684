/*
 * Checks the log file on disk: which lines reach it and when, how it rotates at a size limit, and
 * what happens when it cannot be written. The fixture gives a test its own folder and closes the
 * file before deleting it, because LogFile and Log are process-wide and an open file would carry
 * over into the next test. Tests write through Log, read the files back with ReadLines, and use
 * LogCapture where the message itself is the point. Info lines stay in a buffer until a warning,
 * an error or Close takes them out, so when a file is read matters.
 */
#include "engine/core/LogFile.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads the bytes as they are, without newline translation. A file that cannot be opened gives
// empty text, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(Read(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh folder per test, and the terminal kept out of it: these tests log thousands of lines.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep runs that go on at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("zorbel-logfile-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Log::SetConsole(false);
    }
    void TearDown() override {
        // Has to come before the folder is removed, so that the log is not still holding a file
        // inside it.
        LogFile::Close();
        Log::SetConsole(true);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(LogFileTest, KeepsEveryLevelBuffersInfoAndFlushesProblemsAtOnce) {
    fs::path file = dir / "state" / "app.log";  // the folder is made
    ASSERT_TRUE(LogFile::Open(file));
    EXPECT_EQ(LogFile::Current(), file);
    Log::Info("first info");
    EXPECT_EQ(Read(file).find("first info"), std::string::npos) << "an info line waits in the buffer";
    Log::Warning("a warning");
    std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u) << "the warning takes the lines before it out";
    Log::Error("an error");
    Log::Info("last info");
    LogFile::Close();
    lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    // The leading space belongs to the match: it is the one after the timestamp, which makes the
    // position checked below equal to the timestamp's length.
    const char* tails[] = {" info: first info", " warning: a warning", " error: an error", " info: last info"};
    for (size_t i = 0; i < 4; ++i) {
        // "2026-12-30 20:41:15.123 info: ..."
        EXPECT_EQ(lines[i].substr(lines[i].size() - std::string(tails[i]).size()), tails[i]) << lines[i];
        // A stamp such as "2026-12-30 20:41:15.123" takes 10 characters for the date, 1 for the
        // space and 12 for the time: 23.
        EXPECT_EQ(lines[i].find(tails[i]), 23u) << lines[i];
    }
    Log::Info("after close");
    EXPECT_EQ(ReadLines(file).size(), 4u);

    // The next run adds to what is there.
    ASSERT_TRUE(LogFile::Open(file));
    Log::Warning("second run");
    EXPECT_EQ(ReadLines(file).size(), 5u);
}

TEST_F(LogFileTest, RotatesBeforeTheLimitKeepingTheNewestFiles) {
    constexpr size_t Limit = 300;
    for (int keep : {0, 1, 2}) {
        SCOPED_TRACE(keep);
        fs::remove_all(dir);
        fs::path file = dir / "app.log";
        ASSERT_TRUE(LogFile::Open(file, Limit, keep));
        const int lines = 40;  // about 50 bytes each: some seven files' worth
        // Counting from 100 keeps the numbers at three digits, so the lines have equal length.
        // Warnings are flushed as they come, so rotation is met line by line.
        for (int i = 0; i < lines; ++i) Log::Warning(Str("line ", 100 + i));
        LogFile::Close();

        std::vector<fs::path> files{file};
        for (int n = 1; n <= keep; ++n) files.push_back(fs::path(file.string() + "." + std::to_string(n)));
        for (const fs::path& f : files) {
            ASSERT_TRUE(fs::exists(f)) << f;
            EXPECT_LE(fs::file_size(f), Limit) << f;
        }
        // With keep = 1 there may be app.log and app.log.1, but app.log.2 must have been dropped.
        EXPECT_FALSE(fs::exists(file.string() + "." + std::to_string(keep + 1)));
        // Oldest file first, the lines run on without a gap up to the last one written.
        std::vector<std::string> all;
        // The highest suffix is the oldest file, so walking the list backwards puts the lines in
        // the order they were written.
        for (auto f = files.rbegin(); f != files.rend(); ++f)
            for (const std::string& l : ReadLines(*f)) all.push_back(l);
        ASSERT_FALSE(all.empty());
        // The last line is number 139, so with n lines left the first must be 140 - n. If 12 were
        // left, they would run from 128 to 139.
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_NE(all[i].find(Str("warning: line ", 100 + lines - all.size() + i)), std::string::npos) << all[i];
    }
}

TEST_F(LogFileTest, UnwritableFolderWarnsOnceAndTheLogGoesOn) {
    fs::create_directories(dir);
    // A plain file where a folder is needed makes creating the path below it fail, whatever rights
    // the user running the test has.
    std::ofstream(dir / "plain-file") << "x";
    LogCapture log;
    EXPECT_FALSE(LogFile::Open(dir / "plain-file" / "logs" / "app.log"));
    EXPECT_EQ(log.Count("cannot write"), 1);
    EXPECT_TRUE(LogFile::Current().empty());
    Log::Error("still logged");
    EXPECT_TRUE(log.Contains("still logged"));

    // A file that takes no bytes (a full disk): the first flush fails, says so once, and stops.
    log.Clear();
    // This Linux device opens normally but refuses every write with "no space left", so Open
    // succeeds and the failure shows only at the first flush.
    ASSERT_TRUE(LogFile::Open("/dev/full"));
    for (int i = 0; i < 5; ++i) Log::Warning(Str("warning ", i));
    EXPECT_EQ(log.Count("cannot write /dev/full"), 1);
    EXPECT_TRUE(log.Contains("warning 4"));
}

TEST_F(LogFileTest, LinesFromManyThreadsStayWhole) {
    fs::path file = dir / "app.log";
    ASSERT_TRUE(LogFile::Open(file, 16 * 1024, 1));  // small enough to rotate under the threads
    constexpr int Threads = 4, Lines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < Lines; ++i) {
                // One warning in a hundred forces a flush while the other threads are adding
                // buffered info lines, so buffering, flushing and rotation get mixed.
                if (i % 100 == 0) Log::Warning(Str("thread ", t, " line ", i, " end"));
                else Log::Info(Str("thread ", t, " line ", i, " end"));
            }
        });
    for (auto& th : threads) th.join();
    LogFile::Close();
    // The 8000 lines take far more room than two files of 16 KiB, so the oldest are gone by
    // design. The check is therefore on the shape of the lines that remain, not on their number.
    for (const fs::path& f : {file, fs::path(file.string() + ".1")})
        for (const std::string& l : ReadLines(f)) {
            EXPECT_NE(l.find(" thread "), std::string::npos) << l;
            EXPECT_EQ(l.substr(l.size() - 4), " end") << l;
        }
}

}  // namespace
