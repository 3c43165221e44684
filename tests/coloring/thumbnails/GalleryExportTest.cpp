// The export of the screen to the photo gallery: the permission answers, what the capture holds,
// the one completion per attempt and what the alert says.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "ThumbnailsFixture.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/NativeAdLoader.h"
#include "tests/app/framework/FrameworkFixture.h"

namespace thumbnails_test {
namespace {

namespace fs = std::filesystem;
using ColoringGames::PaintableScreenshot;

constexpr const char* Album = "ZuzaviVtickerColoring";

// Builds a screen whose parts can be told apart by colour: the back button is red and the camera's
// picture behind it is blue. Each outcome reaches results through the sscompleted event, while
// exported files are looked for in pictures.
class GalleryExportTest : public ThumbnailsTest {
protected:
    void SetUp() override {
        ThumbnailsTest::SetUp();
        // The home folder is placed beside the data folder and both variables point into it before
        // anything is exported, so the pictures land in the test's own tree and not in the album
        // of whoever runs it.
        const fs::path home = dataDir().parent_path() / "home";
        fs::create_directories(home / ".config");
        SetEnv("HOME", home.string());
        SetEnv("XDG_CONFIG_HOME", (home / ".config").string());
        pictures = home / "Pictures" / Album;

        canvas = engine::Entity::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        fw = framework_test::BuildFramework();
        // The shared back button, red over the whole screen, so any of it in a capture shows.
        engine::Entity* back = fw.back->entity();
        back->transform()->SetParent(canvas->transform(), false);
        static_cast<engine::RectTransform*>(back->transform())->StretchToParent();
        backImage = back->AddComponent<engine::Image>();
        backImage->color = {1, 0, 0, 1};
        back->SetActive(true);
        // sscompleted belongs to the class and not to an object, so it outlives this fixture. The
        // handler captures this, which is why the subscription is kept and removed in TearDown.
        completions = PaintableScreenshot::sscompleted.Add([this](bool ok) { results.push_back(ok); });
        StepFrames(2);
    }

    void TearDown() override {
        // Removed before the base fixture is torn down, so a completion raised later cannot push
        // into a results vector that no longer exists.
        completions.Remove();
        ThumbnailsTest::TearDown();
    }

    // A missing album folder, or a plain file standing in its place, gives an empty list. The
    // check matters because directory_iterator throws when the path is not a directory.
    std::vector<fs::path> Exports() const {
        std::vector<fs::path> out;
        std::error_code ec;
        if (fs::is_directory(pictures, ec))
            for (const auto& e : fs::directory_iterator(pictures)) out.push_back(e.path());
        return out;
    }

    // Looks the alert up by name on every call and returns null when no alert is up or the path
    // does not exist in it, so callers never hold on to an alert that has been closed.
    static engine::Entity* AlertPart(const std::string& path) {
        engine::Entity* alert = engine::FindEntity("AlertCanvas");
        engine::Transform* t = alert ? alert->transform()->Find(path) : nullptr;
        return t ? t->entity() : nullptr;
    }
    // Gives empty text when there is no alert, which lets a case expecting no alert use "" for its
    // title and message.
    static std::string AlertText(const std::string& part) {
        engine::Entity* e = AlertPart("Dialog/" + part + "/Text");
        return e ? e->GetComponent<engine::Text>()->text : std::string();
    }
    // Taps through injected touch input, so the alert's real button handling runs. The ASSERT
    // leaves only this helper: the calling test goes on after a missing button, with the failure
    // recorded.
    static void TapAlertButton(int index) {
        engine::Entity* button = AlertPart("Dialog/Button" + std::to_string(index));
        ASSERT_NE(button, nullptr);
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(button->transform())->GetWorldCorners(c);
        // Corners 0 and 2 lie diagonally opposite, so their average is the button's middle. With
        // corners (100, 40) and (300, 100) the touch lands at (200, 70).
        const float x = (c[0].x + c[2].x) / 2, y = (c[0].y + c[2].y) / 2;
        engine::InputInjector::TouchBegin(0, x, y);
        // A frame passes between the press and the release, so the two are seen as separate steps
        // of one tap.
        StepFrames();
        engine::InputInjector::TouchEnd(0, x, y);
        StepFrames(2);
    }

    fs::path pictures;
    engine::Entity* canvas = nullptr;
    framework_test::Framework fw;
    engine::Image* backImage = nullptr;
    std::vector<bool> results;
    engine::Subscription completions;
};

TEST_F(GalleryExportTest, EveryAnswerEndsOnceWithItsResultTheButtonBackAndTheRightWords) {
    struct Case {
        const char* what;
        const char* permission;  // the gallery's state
        const char* answer;      // what the person answers when asked
        bool blockAlbum;         // a file where the album folder goes: the write fails
        bool exported;
        const char* title;       // the alert shown, "" for none
        const char* message;
        int tap;                 // the alert button then tapped, -1 for none
        bool opensSettings;
    };
    const Case cases[] = {
        {"granted", "granted", "granted", false, true, PaintableScreenshot::SavedTitle, PaintableScreenshot::SavedMessage,
         0, false},
        {"asked and given", "ask", "granted", false, true, PaintableScreenshot::SavedTitle,
         PaintableScreenshot::SavedMessage, 0, false},
        {"asked and refused", "ask", "denied", false, false, "", "", -1, false},
        {"denied, to the settings", "denied", "granted", false, false, PaintableScreenshot::PermissionTitle,
         PaintableScreenshot::PermissionMessage, 0, true},
        {"denied, cancelled", "denied", "granted", false, false, PaintableScreenshot::PermissionTitle,
         PaintableScreenshot::PermissionMessage, 1, false},
        {"the write fails", "granted", "granted", true, false, PaintableScreenshot::SavedTitle,
         PaintableScreenshot::NotSavedMessage, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the exports of the case before, and also a blocking file, so the count below
        // belongs to this attempt alone.
        fs::remove_all(pictures);
        if (c.blockAlbum) WriteBytes(pictures, "not a folder");
        // Both settings are written before CheckPermission is called: the first is the state it
        // starts from, the second the reply that counts when that state is "ask".
        engine::Settings::Set("gallery.permission", c.permission);
        engine::Settings::Set("gallery.permissionAnswer", c.answer);
        results.clear();
        engine::LogCapture log;

        PaintableScreenshot::CheckPermission(Album, "Character");
        // Checked before any frame is stepped. With "granted" and "ask" the button must already be
        // hidden, even when the request is then refused; with "denied" it must still be visible.
        EXPECT_EQ(backImage->enabled(), std::string(c.permission) == "denied")
            << "hidden until the capture is read; at once back when nothing is captured";
        // Long enough for the capture, the answer, the write and the completion to be over before
        // results and files are read.
        RunSeconds(1.5f);

        EXPECT_EQ(results, std::vector<bool>{c.exported});
        EXPECT_TRUE(backImage->enabled());
        const std::vector<fs::path> files = c.blockAlbum ? std::vector<fs::path>{} : Exports();
        ASSERT_EQ(files.size(), c.exported ? 1u : 0u);
        if (c.exported) {
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test; what follows "Character_" in the name is left open.
            EXPECT_EQ(files[0].filename().string().rfind("Character_", 0), 0u) << files[0];
            EXPECT_EQ(files[0].extension(), ".png");
            Picture p = ReadPicture(files[0]);
            ASSERT_TRUE(p.ok);
            EXPECT_EQ(p.width, ScreenWidth);
            EXPECT_EQ(p.height, ScreenHeight);
            EXPECT_EQ(p.Count(IsRed), 0) << "the back button is in the capture";
            EXPECT_EQ(p.at(5, 5), engine::Color32(0, 0, 255, 255)) << "the screen as the camera drew it";
        }
        EXPECT_EQ(AlertText("Title"), c.title);
        EXPECT_EQ(AlertText("Message"), c.message);
        if (c.tap >= 0) TapAlertButton(c.tap);
        EXPECT_EQ(log.Contains("settings page would open"), c.opensSettings);
        // The extra second gives a late second completion the chance to show up, and lets the
        // tapped alert go away before the next case looks for one.
        RunSeconds(1);
        EXPECT_EQ(results.size(), 1u) << "raised once per attempt";
        EXPECT_EQ(engine::FindEntity("AlertCanvas"), nullptr);
    }
}

// The native ad is not in the capture, and comes back only when it was showing before.
TEST_F(GalleryExportTest, TheNativeAdLeavesTheCaptureAndComesBackOnlyIfItWasShown) {
    // Made transparent so that the canvas has only the green of the ad to add to the picture.
    backImage->color = {0, 0, 0, 0};
    engine::Entity* holder = engine::Entity::Create<engine::RectTransform>("AdHolder", canvas->transform());
    static_cast<engine::RectTransform*>(holder->transform())->StretchToParent();
    holder->AddComponent<engine::Image>()->color = {0, 1, 0, 1};
    auto* loader = engine::Entity::Create("NativeAd")->AddComponent<AppServices::NativeAdLoader>();
    loader->AdHolder = holder;
    loader->enableNativeAd = true;
    StepFrames(2);
    // Shown comes first and hidden second on the same loader, so a state remembered from the first
    // round would wrongly bring the ad back in the second.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        fs::remove_all(pictures);
        holder->SetActive(shown);
        PaintableScreenshot::CheckPermission(Album, "Character");
        RunSeconds(1.5f);
        const std::vector<fs::path> files = Exports();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(ReadPicture(files[0]).Count(IsGreen), 0);
        EXPECT_EQ(holder->activeSelf(), shown);
        // Closes the saved alert, so the next round does not start with it still on the screen.
        TapAlertButton(0);
    }
}

}  // namespace
}  // namespace thumbnails_test
