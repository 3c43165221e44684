/*
 * Exercises atomic replacing writes, create-only writes, reads, and writes queued to a worker,
 * with each test working in its own temporary folder. Results are judged by reading the bytes back
 * and by counting folder entries, so a leftover temporary shows up as one entry too many. Failures
 * are expected as return values plus log lines, and a LogCapture has to be alive before the
 * failing call to hear them. The queued-write test also needs the worker finished before the main
 * thread is drained, since that is where completions are heard.
 */
#include "engine/storage/AtomicFile.h"
#include <gtest/gtest.h>
#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <vector>
#include "StorageFixtures.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

using storage_test::ReadText;
using storage_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Counts direct entries of any kind, not just regular files: a folder counts as one whatever it
// holds, and a dangling symlink counts too.
size_t FilesIn(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicFile, WritesReplacesAndLeavesNoTemporary) {
    TempDir tmp;
    fs::path file = tmp / "record.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("first")));
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("second, longer")));
    EXPECT_EQ(ReadText(file), "second, longer");
    // An empty write is a real write: it must leave a file of zero bytes, neither keeping the old
    // text nor removing the file.
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("")));
    EXPECT_EQ(ReadText(file), "");
    EXPECT_EQ(FilesIn(tmp.path()), 1u);
}

TEST(AtomicFile, BinaryBytesRoundTripAndParentsAreCreated) {
    TempDir tmp;
    std::vector<uint8_t> bytes(200000);
    // The shifted term makes neighbouring 256-byte blocks differ: byte 0 is 0, while byte 256 is
    // 7936 + 1, which is 1 after the cast. A repeated or swapped block would therefore show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
    // A zero near the start catches any handling of the data as a C string, which would stop here.
    bytes[5] = 0;
    fs::path file = tmp / "a/b/pixels.bin";
    ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));
    // Starts filled, so a read that appended instead of replacing would give 200003 bytes and fail
    // the comparison.
    std::vector<uint8_t> back = {1, 2, 3};
    ASSERT_TRUE(engine::ReadFile(file, back));
    EXPECT_EQ(back, bytes);
}

TEST(AtomicFile, CreateTakesTheFirstFreeNameAndNeverReplaces) {
    TempDir tmp;
    storage_test::WriteText(tmp / "a.png", "old a");
    storage_test::WriteText(tmp / "a-1.png", "old a-1");
    fs::create_symlink(tmp / "nowhere", tmp / "a-2.png");  // a dangling link still holds its name
    // Maps the attempt number to a name: 0 gives a.png, 1 gives a-1.png. Returning nullopt above 3
    // is what ends the search.
    auto names = [&](int n) -> std::optional<fs::path> {
        if (n > 3) return std::nullopt;
        return tmp / (n == 0 ? std::string("a.png") : "a-" + std::to_string(n) + ".png");
    };
    std::string_view text = "new";
    std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_EQ(engine::CreateFileAtomic(bytes, names), tmp / "a-3.png");
    EXPECT_EQ(ReadText(tmp / "a-3.png"), "new");
    EXPECT_EQ(ReadText(tmp / "a.png"), "old a");
    EXPECT_EQ(ReadText(tmp / "a-1.png"), "old a-1");
    EXPECT_TRUE(fs::is_symlink(tmp / "a-2.png"));
    engine::LogCapture log;
    // The first call took a-3.png, so attempts 0 to 3 all collide now and attempt 4 yields no
    // name.
    EXPECT_EQ(engine::CreateFileAtomic(bytes, names), std::nullopt) << "every name taken";
    EXPECT_TRUE(log.Contains("AtomicFile: create failed"));
    // This callback never runs out of names, so the call itself has to stop when the second name
    // lies in another folder.
    auto elsewhere = [&](int n) -> std::optional<fs::path> {
        return n == 0 ? tmp / "a.png" : tmp / "sub" / "a.png";
    };
    EXPECT_EQ(engine::CreateFileAtomic(bytes, elsewhere), std::nullopt) << "only names in the first folder";
    EXPECT_FALSE(fs::exists(tmp / "sub" / "a.png"));
    // The four entries are a.png, a-1.png, the link a-2.png and the new a-3.png.
    EXPECT_EQ(FilesIn(tmp.path()), 4u) << "temporary files left behind";
}

TEST(AtomicFile, FailedWriteIsReportedAndKeepsTheOldFile) {
    TempDir tmp;
    fs::path blocker = tmp / "plain-file";
    ASSERT_TRUE(engine::WriteFileAtomic(blocker, std::string_view("old content")));
    fs::path folderTarget = tmp / "folder";
    fs::create_directory(folderTarget);
    struct Case { fs::path target; const char* why; };
    for (const Case& c : std::vector<Case>{
             {blocker / "child.json", "the parent is a regular file"},
             {blocker / "deeper" / "child.json", "a parent up the chain is a regular file"},
             {folderTarget, "the target is a folder"},
             {tmp / "", "no file name"},
         }) {
        // A new capture for each case, so an error logged by an earlier one cannot satisfy this
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::WriteFileAtomic(c.target, std::string_view("new"))) << c.why;
        EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty()) << c.why;
    }
    EXPECT_EQ(ReadText(blocker), "old content");
    EXPECT_TRUE(fs::is_directory(folderTarget));
    // The two entries are plain-file and folder.
    EXPECT_EQ(FilesIn(tmp.path()), 2u);  // no temporary left behind
}

TEST(AtomicFile, ReadingMissingIsQuietOtherFailuresAreLogged) {
    TempDir tmp;
    // Starts filled so that the empty check below proves a failed read clears the buffer.
    std::vector<uint8_t> out = {9};
    {
        engine::LogCapture log;
        EXPECT_FALSE(engine::ReadFile(tmp / "missing", out));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(engine::ReadTextFile(tmp / "missing").has_value());
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        engine::LogCapture log;
        EXPECT_FALSE(engine::ReadFile(tmp.path(), out));  // a folder
        storage_test::WriteText(tmp / "f", "x");
        EXPECT_FALSE(engine::ReadFile(tmp / "f" / "under", out));  // a path through a file
        // One error for reading the folder and one for the path through a file; the setup write in
        // between must log nothing.
        EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
    }
}

// A write handed to the worker: the call returns before the bytes are made, a read of the path
// waits for every write of it asked so far, writes land in the order asked, a failed encode
// writes nothing, and each write's end is heard on the main thread.
TEST(AtomicFile, LaterWriteLeavesTheCallerAndAReadWaitsForIt) {
    TempDir tmp;
    const fs::path file = tmp / "pages/page.png";
    // Holds the first encode back until go is set, so the test can look at the state before any
    // bytes exist.
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    std::atomic<bool> made{false};
    std::vector<std::string> heard;
    using Bytes = std::optional<std::vector<uint8_t>>;
    auto bytes = [](std::string s) { return Bytes(std::vector<uint8_t>(s.begin(), s.end())); };
    // An encode run on the calling thread would block here for good, because go is set only
    // further down.
    engine::WriteFileAtomicLater(
        file, [&] { gate.wait(); made = true; return bytes("old"); }, [&](bool ok) { heard.push_back(ok ? "old" : "old failed"); });
    engine::WriteFileAtomicLater(file, [&] { return bytes("new"); }, [&](bool ok) { heard.push_back(ok ? "new" : "new failed"); });
    engine::WriteFileAtomicLater(tmp / "none", [] { return Bytes(); }, [&](bool ok) { heard.push_back(ok ? "none" : "none failed"); });
    EXPECT_FALSE(made) << "the call waited for the encode";
    go.set_value();
    std::vector<uint8_t> back;
    // Reads before WaitAll, so it is the read itself that must wait, and for both writes: stopping
    // after the first would give "old".
    ASSERT_TRUE(engine::ReadFile(file, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "new");
    EXPECT_TRUE(heard.empty()) << "the ends are heard on the main thread's next frame, not on the worker";
    // The order matters: WaitAll lets the worker finish, then Drain runs the callbacks. Drained
    // first, a write still in progress could not be heard yet.
    engine::Background::WaitAll();
    engine::MainThread::Drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"old", "new", "none failed"}));
    EXPECT_FALSE(fs::exists(tmp / "none"));
}

}  // namespace
