// The one reset reaches every module's state: a sample of modules, each left dirty by one run,
// reads as a new run would find it after World::Reset.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include "engine/anim/Tweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(Reset, ModuleStateDoesNotSurviveIntoTheNextRun) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-reset-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X characters, so pattern is the actual path
    // from here on.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    ::setenv("ZORBEL_DATA_DIR", pattern.c_str(), 1);
    // Starts from a clean state, with the data folder already pointed at the temporary one.
    World::Reset();

    InputInjector::Tap(10, 10);
    Settings::Set("reset.left", "over");
    Prefs::SetInt("reset.left", 1);
    AssetLocation loc;
    loc.address = "reset/left-over";
    Catalog::Add(loc);
    Entity::Create("Box")->AddComponent<BoxCollider2D>();
    Physics2D::StepTriggers();
    float value = 0;
    // The tween refers to the local value, which must outlive it. No frame is run, so it is still
    // active when it is counted.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
    Text::defaultFontName = "Nowhere";
    AudioListener::volume = 0.25f;
    // Proves that the state really is dirty; otherwise the checks after the reset could pass
    // without it doing anything.
    ASSERT_FALSE(InputInjector::Idle());
    ASSERT_EQ(Physics2D::colliderCount(), 1);
    ASSERT_EQ(TweenManager::ActiveCount(), 1);

    World::Reset();
    EXPECT_TRUE(InputInjector::Idle());
    EXPECT_EQ(Settings::GetString("reset.left"), "");
    EXPECT_FALSE(Prefs::HasKey("reset.left"));
    for (const AssetLocation& l : Catalog::All()) EXPECT_NE(l.address, "reset/left-over");
    EXPECT_EQ(Physics2D::colliderCount(), 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    // A reset restores starting values, which need not be empty or zero: the volume goes back to
    // 1.
    EXPECT_EQ(Text::defaultFontName, Text::StartFontName);
    EXPECT_EQ(AudioListener::volume, 1.0f);

    ::unsetenv("ZORBEL_DATA_DIR");
    std::filesystem::remove_all(pattern);
}
