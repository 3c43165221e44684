/*
 * Checks how Gallery stores pictures under the Pictures folder of the test's home: which file name
 * a save ends up with, what happens to awkward or repeated names, and when permission blocks a
 * save. Answers arrive through the main thread's queue, so a test has to drain it before it looks
 * at a result. Most tests go through the Save helper, which does this; the threaded one calls
 * Gallery itself and drains once after joining its threads. Permission is driven through Settings,
 * while the files on disk stay for the whole test.
 */
#include <atomic>
#include <optional>
#include <set>
#include <thread>
#include "DeviceTest.h"
#include "engine/core/MainThread.h"
#include "engine/device/Gallery.h"
#include "engine/storage/Settings.h"

using namespace engine;
using namespace engine::device;
namespace fs = std::filesystem;

namespace {

// What one save answered. The defaults double as the result when no answer came at all.
struct Saved {
    bool ok = false;
    std::string path;
};

class GalleryTest : public DeviceTest {
protected:
    // Saves and drains; the callback must not have run inside the call.
    Saved Save(const std::string& bytes, const std::string& album, const std::string& name) {
        // Stays empty until the callback runs, which keeps "no answer" apart from "answered with a
        // failure".
        std::optional<Saved> got;
        Gallery::SaveImageToGallery({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, album, name,
                                    [&](bool ok, std::string path) { got = Saved{ok, std::move(path)}; });
        EXPECT_FALSE(got.has_value()) << "answered inside the call";
        MainThread::Drain();
        EXPECT_TRUE(got.has_value());
        // Without an answer the caller gets a failed Saved, so its own checks can still run after
        // the failed expectation above.
        return got.value_or(Saved{});
    }
};

TEST_F(GalleryTest, TakenNamesGetANumberAndAreNeverOverwritten) {
    fs::path album = PicturesDir() / "My Art";
    struct Case { std::string name, bytes, expect; };
    // The order matters, since each case meets the files of the earlier ones: the third flower.png
    // finds both flower.png and flower (1).png taken and gets (2). The number goes before the last
    // extension, so a.b.png turns into a.b (1).png, and a name without an extension gets it at the
    // end.
    for (const Case& c : std::vector<Case>{{"flower.png", "one", "flower.png"},
                                           {"flower.png", "two", "flower (1).png"},
                                           {"flower.png", "three", "flower (2).png"},
                                           {"sketch", "four", "sketch"},
                                           {"sketch", "five", "sketch (1)"},
                                           {"a.b.png", "six", "a.b.png"},
                                           {"a.b.png", "seven", "a.b (1).png"}}) {
        Saved s = Save(c.bytes, "My Art", c.name);
        EXPECT_TRUE(s.ok) << c.name;
        EXPECT_EQ(fs::path(s.path), album / c.expect);
    }
    EXPECT_EQ(ReadText(album / "flower.png"), "one");
    EXPECT_EQ(ReadText(album / "flower (2).png"), "three");
    // An empty prefix lists the whole folder, so seven saves must leave exactly seven entries.
    EXPECT_EQ(FilesStartingWith(album, "").size(), 7u) << "temporary files left behind";
}

// Two saves at once (two windows of the app, or a save during a save) used to find the same
// free name and replace each other's picture.
TEST_F(GalleryTest, SavesAtOnceNeverOverwriteEachOther) {
    constexpr int Threads = 8, Each = 6;
    std::vector<std::thread> savers;
    std::atomic<int> failed{0};
    for (int t = 0; t < Threads; ++t)
        savers.emplace_back([t, &failed] {
            for (int i = 0; i < Each; ++i) {
                // Gives every save its own text from 0 to 47: thread 2 with i = 3 writes "15". A
                // replaced picture then shows up as a missing text.
                std::string bytes = std::to_string(t * Each + i);
                Gallery::SaveImageToGallery({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, "Race",
                                            "same.png", [&failed](bool ok, std::string) { failed += !ok; });
            }
        });
    // Every save has to be made before the single Drain, or late answers would go uncounted.
    for (std::thread& s : savers) s.join();
    MainThread::Drain();
    EXPECT_EQ(failed, 0);
    std::set<std::string> contents;
    for (const std::string& name : FilesStartingWith(PicturesDir() / "Race", ""))
        contents.insert(ReadText(PicturesDir() / "Race" / name));
    // The set counts different contents and the next check counts files, so together they show 48
    // files with 48 different texts.
    EXPECT_EQ(contents.size(), size_t{Threads * Each}) << "a picture was replaced by another";
    EXPECT_EQ(FilesStartingWith(PicturesDir() / "Race", "").size(), size_t{Threads * Each});
}

TEST_F(GalleryTest, CallerNamesCannotLeaveThePicturesFolder) {
    struct Case { std::string album, name, expect; };
    // Separators and line breaks become underscores, leading dots go, and so do the spaces around
    // an album. For "../.." that is first ".._.." and then "_..". A name with nothing left becomes
    // picture.png, and an album with nothing left means the Pictures folder itself. The last case
    // therefore meets the file of the third and gets picture (1).png.
    for (const Case& c : std::vector<Case>{{"../..", "x.png", "_../x.png"},
                                           {"a/b", "../../evil.png", "a_b/_.._evil.png"},
                                           {"", "", "picture.png"},
                                           {".hidden", "/etc/passwd", "hidden/_etc_passwd"},
                                           {"  Album  ", "line\nbreak.png", "Album/line_break.png"},
                                           {"..", "..", "picture (1).png"}}) {
        Saved s = Save("x", c.album, c.name);
        EXPECT_TRUE(s.ok) << c.album << " | " << c.name;
        EXPECT_EQ(fs::path(s.path), PicturesDir() / c.expect) << c.album << " | " << c.name;
        EXPECT_TRUE(fs::is_regular_file(s.path));
    }
    EXPECT_FALSE(fs::exists(PicturesDir().parent_path() / "evil.png"));
}

TEST_F(GalleryTest, LongNamesKeepTheirExtension) {
    // 304 characters in all. The cut has to come out of the stem, because the extension must
    // survive it.
    Saved s = Save("x", "", std::string(300, 'n') + ".png");
    ASSERT_TRUE(s.ok);
    std::string name = fs::path(s.path).filename().string();
    EXPECT_LE(name.size(), 120u);
    EXPECT_EQ(fs::path(name).extension(), ".png");
}

TEST_F(GalleryTest, PermissionStatesComeFromSettings) {
    struct Case { const char* setting; const char* answer; Permission before, after; bool saves; };
    // A setting of granted or denied decides alone, whatever the answer says. Only "ask" looks at
    // the answer, and without one the request is granted. No setting at all counts as granted.
    for (const Case& c : std::vector<Case>{{nullptr, nullptr, Permission::Granted, Permission::Granted, true},
                                           {"granted", "denied", Permission::Granted, Permission::Granted, true},
                                           {"denied", "granted", Permission::Denied, Permission::Denied, false},
                                           {"ask", nullptr, Permission::ShouldAsk, Permission::Granted, true},
                                           {"ask", "denied", Permission::ShouldAsk, Permission::Denied, false}}) {
        // Also drops the answer that the previous case's request left behind.
        Settings::Clear();
        if (c.setting) Settings::Set("gallery.permission", c.setting);
        if (c.answer) Settings::Set("gallery.permissionAnswer", c.answer);
        SCOPED_TRACE(std::string(c.setting ? c.setting : "-") + " / " + (c.answer ? c.answer : "-"));
        EXPECT_EQ(Gallery::CheckPermission(), c.before);
        std::optional<Permission> answered;
        Gallery::RequestPermission([&](Permission p) { answered = p; });
        MainThread::Drain();
        // An empty optional never equals a value, so this fails as well if the callback did not
        // run.
        EXPECT_EQ(answered, c.after);
        EXPECT_EQ(Gallery::CheckPermission(), c.after) << "the answer is kept";
        Saved s = Save("x", "P", "p.png");
        EXPECT_EQ(s.ok, c.saves);
        if (!c.saves) {
            EXPECT_TRUE(s.path.empty());
        }
    }
    // Settings::Clear leaves files alone, so the three cases that may save add up to three files,
    // and the two denied ones add none.
    EXPECT_EQ(FilesStartingWith(PicturesDir() / "P", "p").size(), 3u);
}

}  // namespace
