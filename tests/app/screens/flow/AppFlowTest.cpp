// The shipped screens end to end on the headless host: the splash, home and the hubs, with the
// baked content (the build's content folder) and a private data folder.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "app/framework/AudioHandler.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "app/framework/PlayerPrefsHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "app/screens/LabGamesList.h"
#include "content/Content.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/ui/BannerPanel.h"
#include "engine/device/ui/FullscreenAdPanel.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Screenshot.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/analytics/ServicesManager.h"
#include "tests/BakedContent.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

using namespace AppServices;
using namespace AppShell;

namespace fs = std::filesystem;
using VazeDuzOzadiv::PluginManager;

namespace {
class AppFlowTest : public ShippedAppFixture {
protected:
    // A content folder like the shipped one, with the splash video swapped for `video`
    // (nothing: no file at all).
    void UseContentWithVideo(const std::vector<uint8_t>* video) {
        const fs::path copy = data.parent_path() / (data.filename().string() + "-content");
        fs::remove_all(copy);
        fs::create_directories(copy / "video");
        for (const auto& entry : fs::directory_iterator(shippedContent)) {
            if (entry.path().filename() == "video" || entry.path().filename() == "Resources") continue;
            fs::create_symlink(entry.path(), copy / entry.path().filename());
        }
        if (video) {
            std::ofstream out(copy / "video" / "Splash.mp4", std::ios::binary);
            out.write(reinterpret_cast<const char*>(video->data()), std::streamsize(video->size()));
        }
        ::setenv("ZORBEL_CONTENT_DIR", copy.c_str(), 1);
        extraFolders.push_back(copy);
    }

    static std::string Music() {
        PluginManager* pm = PluginManager::Instance.get();
        if (!pm || !pm->audioHandler() || !pm->audioHandler()->musicSource()) return "";
        auto clip = pm->audioHandler()->musicSource()->clip();
        return clip ? clip->name() : "";
    }
    static void Press(const std::string& name) {
        engine::Entity* e = engine::FindEntity(name);
        ASSERT_NE(e, nullptr) << name;
        auto* b = e->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    void ReachHome() {
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    }
    // From home to the first hub by a finger, as a child would play (window pixels, origin bottom
    // left); the remote lab list has been read by then.
    void ReachHubByFinger() {
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        engine::InputInjector::Tap(512, 768 - 534);
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), "Scene11_SelectionScene");
        EXPECT_TRUE(PluginManager::Instance->backButton()->entity()->activeInHierarchy());
        ASSERT_TRUE(ServicesManager::zorbelLabGamesString.has_value());
    }
    // On from the first hub, by its buttons, through the second hub to the lab screen.
    void ReachLabFromHub() {
        Press("ColoringStickers");
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), "Scene2_MainSelectionScreen");
        Press("LabGames");
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    }

    std::vector<fs::path> extraFolders;
};

const std::string MainMusic = "ZorbelColoringBgMusic";

}  // namespace

TEST_F(AppFlowTest, SplashEndLeadsHomeWithTheMainMusic) {
    struct Case { const char* name; bool replace; std::vector<uint8_t> video; };
    for (const Case& c : std::vector<Case>{
             {"shipped video", false, {}},
             {"no video file", true, {}},
             {"undecodable video", true, {'n', 'o', 't', ' ', 'a', ' ', 'v', 'i', 'd', 'e', 'o'}},
         }) {
        SCOPED_TRACE(c.name);
        ::setenv("ZORBEL_CONTENT_DIR", shippedContent.c_str(), 1);
        if (c.replace) UseContentWithVideo(c.video.empty() ? nullptr : &c.video);
        for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());  // a first launch
        engine::Prefs::Reset();
        Start();
        host.RunFrames(30);
        EXPECT_EQ(ActiveScene(), content::FirstScene);  // the splash holds while its video plays or labels resolve
        host.RunSeconds(7);
        EXPECT_EQ(ActiveScene(), "Scene1_HomeScreen");
        EXPECT_EQ(Music(), MainMusic);
        EXPECT_EQ(VazeDuzOzadiv::PlayerPrefsHandler::GetAppLaunchCount(), 1);
        ASSERT_TRUE(PluginManager::Instance);
        EXPECT_FALSE(PluginManager::Instance->IsTouchEnabled()) << "home never revealed itself";
        host.Shutdown();
    }
    for (auto& f : extraFolders) fs::remove_all(f);
}

TEST_F(AppFlowTest, HubCardsSwitchWithTheirEventsAndMusic) {
    // A tester's remote values list one lab game, so the hub offers the lab card.
    std::ofstream(data / "remote_config.json") << R"({"ZorbelLabGames": "PixelArt"})";
    Start();
    ReachHome();
    Press("PlayButton");
    host.RunSeconds(2.5f);
    ASSERT_EQ(ActiveScene(), "Scene11_SelectionScene");
    // The hub revealed itself: touch is back and the shared back button shows.
    EXPECT_FALSE(PluginManager::Instance->IsTouchEnabled());
    ASSERT_TRUE(PluginManager::Instance->backButton());
    EXPECT_TRUE(PluginManager::Instance->backButton()->entity()->activeInHierarchy());

    struct Case {
        const char* card;
        const char* scene;       // where the app is afterwards (unbuilt targets leave the hub)
        const char* category;    // "" sends nothing
        bool ownMusic = false;   // the scene has a track of its own: "<scene>.mp3"
    };
    // A built target with a track of its own plays it; the others keep the hub's, and a card whose
    // scene is not built yet leaves the hub, its music included, as it was.
    for (const Case& c : std::vector<Case>{
             {"ColoringStickers", "Scene2_MainSelectionScreen", ""},
             {"ColorByNumber", "Scene13_CBNSelectionScene", "ColorByNumbers", true},
             {"Decoration", "Scene11_SelectionScene", "Decoration"},
             {"GlowDrawing", "Scene10_NeonColoringSelection", "GlowColoring", true},
             {"LearnToDraw", "Scene11_SelectionScene", "LearnToDraw"},
             {"LabGames", "Scene17_LabSelectionScreen", "NewGames"},
             {"WorkBook", "Scene11_SelectionScene", "WorkBook"},
         }) {
        SCOPED_TRACE(c.card);
        if (ActiveScene() != "Scene11_SelectionScene") {
            PluginManager::Instance->SwitchScene("Scene11_SelectionScene", true, 0.5f);
            host.RunSeconds(2.5f);
            ASSERT_EQ(ActiveScene(), "Scene11_SelectionScene");
        }
        const std::string musicBefore = Music();
        engine::LogCapture log;
        Press(c.card);
        host.RunSeconds(3);
        EXPECT_EQ(ActiveScene(), c.scene);
        const std::string event = std::string("Analytics Event :: category_click : category_type : ") + c.category;
        EXPECT_EQ(log.Count("Analytics Event :: category_click"), *c.category ? 1 : 0);
        if (*c.category) {
            EXPECT_TRUE(log.Contains(event));
        }
        ASSERT_FALSE(musicBefore.empty());
        EXPECT_EQ(Music(), c.ownMusic ? std::string(c.scene) : musicBefore);
        EXPECT_EQ(AppErrors(log), std::string(c.scene) == "Scene11_SelectionScene" ? 1u : 0u);
        if (std::string(c.scene) == "Scene17_LabSelectionScreen") {
            auto* list = engine::FindFirst<LabGamesList>();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->games(), std::vector<std::string>{"PixelArt"});
            EXPECT_NE(engine::FindEntity("PixelArt"), nullptr);
        }
    }
}

TEST_F(AppFlowTest, AnEmptyLabListHidesTheLabCardAndTheLabShowsItsEmptyState) {
    std::ofstream(data / "remote_config.json") << R"({"ZorbelLabGames": ""})";
    Start();
    ASSERT_NO_FATAL_FAILURE(ReachHubByFinger());
    EXPECT_EQ(*ServicesManager::zorbelLabGamesString, "");
    EXPECT_EQ(engine::FindEntity("LabGames"), nullptr);  // inactive entities are not found

    ASSERT_NO_FATAL_FAILURE(ReachLabFromHub());
    engine::Entity* empty = engine::FindEntity("EmptyState");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->activeInHierarchy());
}

TEST_F(AppFlowTest, ShippedRemoteConfigShowsTheLabCardAndListsTheLabGames) {
    Start();
    ASSERT_NO_FATAL_FAILURE(ReachHubByFinger());
    // The list the source ships: a bake older than the tree fails here first.
    std::ifstream shipped(SHIPPED_REMOTE_CONFIG);
    const std::string shippedText((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const engine::JsonParseResult parsed = engine::JsonValue::Parse(shippedText);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::string shippedGames = parsed.value["ZorbelLabGames"].AsString();
    EXPECT_EQ(*ServicesManager::zorbelLabGamesString, shippedGames);
    const std::vector<std::string> games = AppShell::LabGamesList::ParseNames(shippedGames);
    EXPECT_GE(games.size(), 6u);

    ASSERT_NO_FATAL_FAILURE(ReachLabFromHub());
    EXPECT_EQ(engine::FindEntity("EmptyState"), nullptr);  // inactive entities are not found
    for (const std::string& game : games) EXPECT_NE(engine::FindEntity(game), nullptr) << game;
}

TEST_F(AppFlowTest, MainRoadByTapsAndBackWalksHome) {
    for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
    engine::Prefs::Reset();
    engine::LogCapture log;
    Start();
    engine::audio::Output().SetCapture(true);
    ReachHome();
    EXPECT_EQ(VazeDuzOzadiv::PlayerPrefsHandler::GetAppLaunchCount(), 1);
    EXPECT_EQ(Music(), MainMusic);

    Tap("PlayButton");
    host.RunSeconds(2);
    ASSERT_EQ(ActiveScene(), "Scene11_SelectionScene");
    Tap("ColoringStickers");
    host.RunSeconds(2);
    ASSERT_EQ(ActiveScene(), "Scene2_MainSelectionScreen");

    // The coloring card opens the coloring selection, which reveals itself once it is built.
    {
        engine::LogCapture tap;
        Tap("Coloring");
        host.RunSeconds(2);
        EXPECT_EQ(ActiveScene(), "Scene3_ColoringSelectionScreen");
        EXPECT_EQ(tap.Count("Analytics Event :: category_click : category_type : Coloring"), 1);
        host.RunSeconds(8);
    }
    EXPECT_TRUE(PluginManager::Instance->IsTouchEnabled() == false) << "touch must stay free";

    for (const char* expected : {"Scene2_MainSelectionScreen", "Scene11_SelectionScene", "Scene1_HomeScreen"}) {
        Tap(PluginManager::Instance->backButton().get());
        host.RunSeconds(2.5f);
        EXPECT_EQ(ActiveScene(), expected);
    }

    // The expected lines, in order.
    std::vector<std::string> lines = log.Lines();
    std::vector<std::string> wanted = {"stack scene is : Scene11_SelectionScene", "Scene Loaded.",
                                       "stack scene is : Scene2_MainSelectionScreen", "Scene Loaded.",
                                       "stack scene is : Scene3_ColoringSelectionScreen",
                                       "category_click : category_type : Coloring", "Scene Loaded.",
                                       "Scene Loaded.", "Scene Loaded.", "Scene Loaded."};
    size_t at = 0;
    for (const std::string& l : lines)
        if (at < wanted.size() && l.find(wanted[at]) != std::string::npos) ++at;
    EXPECT_EQ(at, wanted.size()) << "missing: " << (at < wanted.size() ? wanted[at] : "");

    // Analytics lines land in the data folder in order.
    std::ifstream in(data / "analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("\"Coloring\""), std::string::npos);

    // The music was heard.
    std::vector<float> pcm = engine::audio::Output().TakeCapture();
    engine::audio::Output().SetCapture(false);
    double energy = 0;
    for (float s : pcm) energy += double(s) * s;
    ASSERT_FALSE(pcm.empty());
    EXPECT_GT(energy / double(pcm.size()), 1e-5);
}

// The second hub and the lab reveal themselves while they are built: back from the lab, the back
// button on the second hub takes the next tap.
TEST_F(AppFlowTest, BackFromTheLabThenBackAgainReachesTheMainHub) {
    Start();
    ReachHome();
    Tap("PlayButton");
    host.RunSeconds(2.5f);
    Tap("ColoringStickers");
    host.RunSeconds(2.5f);
    Tap("LabGames");
    host.RunSeconds(2.5f);
    ASSERT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    for (const char* expected : {"Scene2_MainSelectionScreen", "Scene11_SelectionScene", "Scene1_HomeScreen"}) {
        Tap(PluginManager::Instance->backButton().get());
        host.RunSeconds(2.5f);
        EXPECT_EQ(ActiveScene(), expected);
        EXPECT_FALSE(PluginManager::Instance->IsTouchEnabled());
    }
}

// As a family has it, the local ad service fills nothing: no screen shows ad space and nothing
// waits for an ad. With the test ads on, the second hub shows its banner over the backdrop, so
// the checks below do see ad space where there is some.
TEST_F(AppFlowTest, NoAdSpaceWithTheDefaultSettings) {
    struct Case { const char* name; bool testAds; std::vector<std::string> scenesWithAdSpace; };
    for (const Case& c : std::vector<Case>{{"defaults", false, {}},
                                           {"test ads on", true, {"Scene2_MainSelectionScreen"}}}) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.testAds) engine::Settings::Set("ads.testAds", "true");
        ReachHome();
        auto check = [&](const std::string& scene) {
            host.RunSeconds(3);  // the banner is asked for once the screen is revealed
            ASSERT_EQ(ActiveScene(), scene);
            bool adSpace = engine::device::ui::BannerPanel::OpenCount() > 0 || engine::device::ui::FullscreenAdPanel::IsOpen();
            for (engine::Entity* e : engine::World::AllEntities()) {
                if (!e->activeInHierarchy()) continue;
                for (engine::Transform* t = e->transform(); t; t = t->parent())
                    if (t->entity()->name() == "BannerAdLoader" && e->GetComponent<engine::Image>()) adSpace = true;
            }
            const bool expected = std::find(c.scenesWithAdSpace.begin(), c.scenesWithAdSpace.end(), scene) !=
                                  c.scenesWithAdSpace.end();
            EXPECT_EQ(adSpace, expected) << scene;
            EXPECT_FALSE(PluginManager::Instance->IsTouchEnabled()) << scene << ": touch must stay free";
            if (const char* shots = std::getenv("ZORBEL_SHOT_DIR")) {
                std::string err;
                const std::string file = std::string(c.testAds ? "testads-" : "") + scene + ".png";
                EXPECT_TRUE(engine::Screenshot::Save(*frame, (fs::path(shots) / file).string(), err)) << err;
            }
        };
        check("Scene1_HomeScreen");
        Tap("PlayButton");
        check("Scene11_SelectionScene");
        Tap("ColoringStickers");
        check("Scene2_MainSelectionScreen");
        Tap("LabGames");
        check("Scene17_LabSelectionScreen");
        host.Shutdown();
    }
}
