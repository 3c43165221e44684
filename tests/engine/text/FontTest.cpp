/*
 * Tests looking fonts up by name, loading them by path, and reporting failures. Find returns a
 * shared font, the same object for the same name, while a font that cannot be had gives null and
 * an error in the log. The tests need the DejaVu Sans regular and bold faces installed, and the
 * last one copies the regular face from a fixed system path.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "engine/core/Log.h"
#include "engine/ui/text/Font.h"

using namespace engine;

TEST(Font, FindsByNameOnce) {
    std::shared_ptr<Font> regular = Font::Find("DejaVuSans");
    std::shared_ptr<Font> bold = Font::Find("DejaVuSans-Bold");
    ASSERT_TRUE(regular);
    ASSERT_TRUE(bold);
    EXPECT_EQ(Font::Find("DejaVuSans"), regular);
    EXPECT_NE(bold, regular);
    EXPECT_EQ(bold->name(), "DejaVuSans-Bold");
    FontMetrics m = regular->Metrics(32);
    EXPECT_GT(m.ascender, 20);
    EXPECT_LT(m.descender, 0);
    // The descender is negative, so subtracting it adds the part below the baseline: 30 and -8
    // would need a line height of at least 38.
    EXPECT_GE(m.lineHeight, m.ascender - m.descender);
}

TEST(Font, MissingAndBrokenFilesLogAndGiveNull) {
    LogCapture log;
    EXPECT_EQ(Font::Find("NoSuchFontAnywhere"), nullptr);
    // The second miss must not log again.
    EXPECT_EQ(Font::Find("NoSuchFontAnywhere"), nullptr);
    EXPECT_EQ(log.Count("NoSuchFontAnywhere"), 1);

    auto path = std::filesystem::temp_directory_path() / "zorbel-text-not-a-font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens it.
    std::ofstream(path) << "this is not a font";
    EXPECT_EQ(Font::Load(path.string()), nullptr);
    EXPECT_EQ(Font::Load((path.parent_path() / "zorbel-text-absent.ttf").string()), nullptr);
    std::filesystem::remove(path);
    // One for the unknown name, one for the file that is no font, one for the absent path.
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 3u);
}

TEST(Font, FoundInAnAddedFolderUnderItsFileName) {
    auto dir = std::filesystem::temp_directory_path() / "zorbel-text-fonts";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "KidsRound.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    {
        LogCapture quiet;
        // Missing on purpose first: this failure must not stick once the folder is added.
        EXPECT_EQ(Font::Find("KidsRound"), nullptr);
    }
    Font::AddSearchFolder(dir.string());
    std::shared_ptr<Font> f = Font::Find("KidsRound");
    ASSERT_TRUE(f);
    // The name comes from the file name, not from the family name stored inside the copied font.
    EXPECT_EQ(f->name(), "KidsRound");
    std::filesystem::remove_all(dir);
}
