/*
 * Checks how folders are chosen from environment variables, from a folder set in code and from the
 * home folder, and how a relative path is kept inside a root. The folder set in code is shared
 * state in Paths that outlives a test, so the tests that set one pass an empty path to clear it
 * again. ScopedEnv changes a variable for one scope, and the answers are expected to follow at the
 * next call, so a cached folder would break these tests.
 */
#include "engine/storage/Paths.h"
#include <gtest/gtest.h>
#include "StorageFixtures.h"
#include "engine/core/Log.h"

using engine::Paths;
using storage_test::ScopedEnv;
using storage_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Walks the order of precedence from the bottom up: the home folder, then XDG_DATA_HOME, then the
// folder set in code, and ZORBEL_DATA_DIR above them all.
TEST(Paths, DataFolderOrderAndCreation) {
    // Declared before the variables so that it is destroyed after them: HOME is put back before
    // the folder it named goes away.
    TempDir tmp;
    ScopedEnv home("HOME", tmp.path().string());
    ScopedEnv noEnv("ZORBEL_DATA_DIR", std::nullopt);
    ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    // Clears whatever an earlier test may have set, since it would outrank the home folder.
    Paths::SetDataFolder({});

    // Plain XDG default under the home folder, created on first use.
    fs::path byHome = tmp.path() / ".local/share/zorbel-coloring";
    EXPECT_EQ(Paths::DataFolder(), byHome);
    EXPECT_TRUE(fs::is_directory(byHome));

    {
        ScopedEnv xdg("XDG_DATA_HOME", (tmp.path() / "xdg").string());
        EXPECT_EQ(Paths::DataFolder(), tmp.path() / "xdg/zorbel-coloring");
        // Hides the absolute value set just above. A relative one is ignored, so the answer falls
        // back to the home folder and not to the working directory.
        ScopedEnv relative("XDG_DATA_HOME", "relative/dir");  // invalid by the XDG rules
        EXPECT_EQ(Paths::DataFolder(), byHome);
    }

    Paths::SetDataFolder(tmp.path() / "flag");
    EXPECT_EQ(Paths::DataFolder(), tmp.path() / "flag");
    {
        ScopedEnv env("ZORBEL_DATA_DIR", (tmp.path() / "env").string());
        // The folder set in code is still in force here, so this shows the variable winning over
        // it.
        EXPECT_EQ(Paths::DataFolder(), tmp.path() / "env");
        EXPECT_TRUE(fs::is_directory(tmp.path() / "env"));
    }
    Paths::SetDataFolder({});
    EXPECT_EQ(Paths::DataFolder(), byHome);
}

// Without a move the log goes by XDG_STATE_HOME, not by XDG_DATA_HOME. A move means either
// SetDataFolder or ZORBEL_DATA_DIR, and both are tried.
TEST(Paths, LogFolderIsTheStateFolderUnlessTheDataFolderMoved) {
    TempDir tmp;
    ScopedEnv home("HOME", tmp.path().string());
    ScopedEnv noEnv("ZORBEL_DATA_DIR", std::nullopt);
    ScopedEnv noXdg("XDG_STATE_HOME", std::nullopt);
    Paths::SetDataFolder({});

    fs::path byHome = tmp.path() / ".local/state/zorbel-coloring";
    EXPECT_EQ(Paths::LogFolder(), byHome);
    EXPECT_FALSE(fs::exists(byHome));  // the log file makes it
    {
        ScopedEnv xdg("XDG_STATE_HOME", (tmp.path() / "state").string());
        EXPECT_EQ(Paths::LogFolder(), tmp.path() / "state/zorbel-coloring");
        ScopedEnv relative("XDG_STATE_HOME", "relative/dir");
        EXPECT_EQ(Paths::LogFolder(), byHome);
    }
    // A moved data folder takes the log with it, whichever way it moved.
    Paths::SetDataFolder(tmp.path() / "flag");
    // The moved folder is returned as it stands, with no program folder added below it as in the
    // XDG cases.
    EXPECT_EQ(Paths::LogFolder(), tmp.path() / "flag");
    {
        ScopedEnv env("ZORBEL_DATA_DIR", (tmp.path() / "env").string());
        EXPECT_EQ(Paths::LogFolder(), tmp.path() / "env");
    }
    Paths::SetDataFolder({});
}

TEST(Paths, DataFolderThatCannotBeMadeIsLogged) {
    TempDir tmp;
    storage_test::WriteText(tmp / "file", "x");
    // The parent is a regular file, so creating the folder has to fail.
    ScopedEnv env("ZORBEL_DATA_DIR", (tmp / "file" / "data").string());
    engine::LogCapture log;
    // The path is still returned after the failure, so the log line is the sign that the folder is
    // not there.
    EXPECT_EQ(Paths::DataFolder(), tmp / "file" / "data");
    EXPECT_TRUE(log.Contains("cannot create the data folder"));
}

TEST(Paths, ContentFolderOrder) {
    ScopedEnv noEnv("ZORBEL_CONTENT_DIR", std::nullopt);
    Paths::SetContentFolder({});
    // With nothing set it is found next to the running program.
    fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path fallback = Paths::ContentFolder();
    // Two layouts are accepted, and the one found is kept to compare with after the overrides are
    // cleared.
    EXPECT_TRUE(fallback == (exeDir / "../content").lexically_normal() ||
                fallback == (exeDir / "../share/zorbel-coloring/content").lexically_normal())
        << fallback;

    Paths::SetContentFolder("/opt/set");
    // Only the returned path is compared; the test creates neither of the /opt folders.
    EXPECT_EQ(Paths::ContentFolder(), "/opt/set");
    {
        ScopedEnv env("ZORBEL_CONTENT_DIR", "/opt/env");
        EXPECT_EQ(Paths::ContentFolder(), "/opt/env");
    }
    Paths::SetContentFolder({});
    EXPECT_EQ(Paths::ContentFolder(), fallback);
}

TEST(Paths, PicturesFolderFromUserDirs) {
    struct Case { std::string file; std::string expect; };  // expect relative to HOME unless absolute
    // Spaces around the equals sign are accepted, a trailing slash is dropped, and the last
    // assignment wins. A value that is neither absolute nor under $HOME falls back to Pictures.
    for (const Case& c : std::vector<Case>{
             {"", "Pictures"},
             {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
             {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"$HOME/Images/\"\n", "Images"},
             {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
             {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", "Pictures"},  // another variable, not $HOME
             {"XDG_PICTURES_DIR=\"relative\"\n", "Pictures"},
             {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "B"},
         }) {
        TempDir tmp;
        ScopedEnv home("HOME", tmp.path().string());
        ScopedEnv config("XDG_CONFIG_HOME", (tmp / "cfg").string());
        // The empty case writes nothing, so it stands for a missing file rather than an empty one.
        if (!c.file.empty()) storage_test::WriteText(tmp / "cfg" / "user-dirs.dirs", c.file);
        fs::path expect = fs::path(c.expect).is_absolute() ? fs::path(c.expect) : tmp.path() / c.expect;
        EXPECT_EQ(Paths::PicturesFolder(), expect) << c.file;
    }
}

TEST(Paths, PicturesFolderDefaultConfigIsUnderHome) {
    TempDir tmp;
    ScopedEnv home("HOME", tmp.path().string());
    // With the variable unset the file is looked for in .config under HOME.
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    storage_test::WriteText(tmp / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(Paths::PicturesFolder(), tmp.path() / "Fotos");
}

TEST(Paths, ResolveInsideKeepsToTheRoot) {
    struct Case { std::string relative; std::optional<std::string> expect; };
    // Depth is followed step by step: a/b/../../../root/x goes 1, 2, 1, 0 and then above the root,
    // so it is refused although it would end at /root/x. pics/../a.png only returns to 0 and is
    // accepted. The string with a zero byte is built with its length, or it would end after the a.
    for (const Case& c : std::vector<Case>{
             {"a.png", "/root/a.png"},
             {"pics/a.png", "/root/pics/a.png"},
             {"pics/../a.png", "/root/a.png"},
             {"./pics/./a.png", "/root/pics/a.png"},
             {"pics/", "/root/pics"},
             {"", "/root"},
             {".", "/root"},
             {"..", std::nullopt},
             {"../x", std::nullopt},
             {"pics/../../x", std::nullopt},
             {"a/b/../../../root/x", std::nullopt},  // comes back by name, but left on the way
             {"/etc/passwd", std::nullopt},
             {"//x", std::nullopt},
             {std::string("a\0b", 3), std::nullopt},
             {"..file", "/root/..file"},  // dots in a name are just a name
         }) {
        // Captured anew for each case, so an accepted path can be checked for silence after a
        // refused one has logged.
        engine::LogCapture log;
        auto got = Paths::ResolveInside("/root", c.relative);
        if (c.expect) {
            ASSERT_TRUE(got.has_value()) << c.relative;
            EXPECT_EQ(*got, fs::path(*c.expect)) << c.relative;
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // The message is built only when the check fails, so got is not read while it is
            // empty.
            EXPECT_FALSE(got.has_value()) << c.relative << " -> " << got->string();
            EXPECT_TRUE(log.Contains("Paths: refused")) << c.relative;
        }
    }
    // A slash at the end of the root does not change the result.
    EXPECT_EQ(Paths::ResolveInside("/root/", "a"), fs::path("/root/a"));
    // A relative root stays relative and is not resolved against the working directory.
    EXPECT_EQ(Paths::ResolveInside("rel/root", "a/../b"), fs::path("rel/root/b"));
}

}  // namespace
