#include "engine/storage/AtomicFile.h"
#include <gtest/gtest.h>
#include "StorageFixtures.h"
#include "engine/core/Log.h"

using storage_test::ReadText;
using storage_test::TempDir;
namespace fs = std::filesystem;

namespace {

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
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("")));
    EXPECT_EQ(ReadText(file), "");
    EXPECT_EQ(FilesIn(tmp.path()), 1u);
}

TEST(AtomicFile, BinaryBytesRoundTripAndParentsAreCreated) {
    TempDir tmp;
    std::vector<uint8_t> bytes(200000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
    bytes[5] = 0;
    fs::path file = tmp / "a/b/pixels.bin";
    ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));
    std::vector<uint8_t> back = {1, 2, 3};
    ASSERT_TRUE(engine::ReadFile(file, back));
    EXPECT_EQ(back, bytes);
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
        engine::LogCapture log;
        EXPECT_FALSE(engine::WriteFileAtomic(c.target, std::string_view("new"))) << c.why;
        EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty()) << c.why;
    }
    EXPECT_EQ(ReadText(blocker), "old content");
    EXPECT_TRUE(fs::is_directory(folderTarget));
    EXPECT_EQ(FilesIn(tmp.path()), 2u);  // no temporary left behind
}

TEST(AtomicFile, ReadingMissingIsQuietOtherFailuresAreLogged) {
    TempDir tmp;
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
        EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
    }
}

}  // namespace
