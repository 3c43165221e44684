// The loader scene in front of a coloring scene: choice, the two halves of the bar, and the end
// of the wait, ready or not.
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/GameLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

using VoskBase::Core::GameTemplates::Coloring::GameLoader;

namespace {

/// The coloring scene's manager as the loader sees it: writes "SceneLoaded" when told to, or on
/// its first frame.
class FakePage : public engine::Behaviour {
public:
    static inline std::optional<int> writeOnFirstFrame;

protected:
    void OnFirstFrame() override {
        if (writeOnFirstFrame) engine::Prefs::SetInt(GameLoader::SceneLoadedKey, *writeOnFirstFrame);
    }
};

class GameLoaderTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        FakePage::writeOnFirstFrame.reset();
        engine::SceneManager::Register("Page", [] { engine::Entity::Create("Page")->AddComponent<FakePage>(); });
        engine::SceneManager::Register("Loader", [this] {
            engine::Entity* e = engine::Entity::Create<engine::RectTransform>("Loader");
            slider = e->AddComponent<engine::Slider>();
            slider->maxValue = 100;
            loader = e->AddComponent<GameLoader>();
            loader->progressSlider = slider;
            loader->sceneToLoad = "Page";
        });
        engine::Prefs::SetInt(GameLoader::SceneLoadedKey, 100);  // a page opened before left it at 100
        ASSERT_TRUE(engine::SceneManager::LoadScene("Loader"));
        StepFrames(2);
    }
    static bool LoaderOpen() { return engine::SceneManager::GetSceneByName("Loader").isLoaded(); }
    static bool PageOpen() { return engine::SceneManager::GetSceneByName("Page").isLoaded(); }
    static void SetLoaded(int v) { engine::Prefs::SetInt(GameLoader::SceneLoadedKey, v); }

    engine::Ref<GameLoader> loader;
    engine::Ref<engine::Slider> slider;
};

}  // namespace

TEST_F(GameLoaderTest, NothingLoadsBeforeTheChoiceAndTheChoiceIsStored) {
    RunSeconds(3);
    EXPECT_FALSE(PageOpen());
    EXPECT_EQ(slider->value(), 0);
    for (bool isNew : {true, false}) {
        loader->isNew(isNew);
        EXPECT_EQ(engine::Prefs::GetInt(GameLoader::NewOrLoadKey, -1), isNew ? 0 : 1);
    }
}

TEST_F(GameLoaderTest, BarFollowsThePreparationAndTheLoaderLeavesAtHundred) {
    loader->isNew(true);
    StepFrames(1);
    // The old page's 100 is cleared before the load, so the loader waits for the new page.
    EXPECT_EQ(engine::Prefs::GetInt(GameLoader::SceneLoadedKey), 0);
    EXPECT_FALSE(PageOpen());
    StepFrames(2);
    ASSERT_TRUE(PageOpen());
    struct Case { int loaded; float bar; };
    for (const Case& c : std::vector<Case>{{0, 50}, {33, 66}, {66, 83}, {99, 99}}) {
        SetLoaded(c.loaded);
        StepFrames(1);
        EXPECT_EQ(slider->value(), c.bar) << c.loaded;
        EXPECT_TRUE(LoaderOpen());
    }
    SetLoaded(100);
    StepFrames(3);
    EXPECT_FALSE(LoaderOpen());
    EXPECT_TRUE(PageOpen());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Page");
}

// A page with nothing to prepare writes 100 on its first frame, before the load has completed.
TEST_F(GameLoaderTest, APageReadyOnItsFirstFrameStillEndsTheWait) {
    FakePage::writeOnFirstFrame = 100;
    loader->isNew(false);
    StepFrames(5);
    EXPECT_TRUE(PageOpen());
    EXPECT_FALSE(LoaderOpen());
}

TEST_F(GameLoaderTest, APageThatNeverGetsReadyIsShownAfterTheLimit) {
    engine::LogCapture log;
    loader->isNew(true);
    StepFrames(3);
    SetLoaded(40);
    RunSeconds(GameLoader::MaxWaitSeconds - 0.5f);
    EXPECT_TRUE(LoaderOpen());
    EXPECT_EQ(slider->value(), 70);
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
    RunSeconds(1);
    EXPECT_FALSE(LoaderOpen());
    EXPECT_TRUE(PageOpen());
    ASSERT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogLevel::Error)[0].find("SceneLoaded 40"), std::string::npos);
}
