// tests/content/scenes/lab/LabFlowFixture.h
// The shipped app reached by taps as far as the lab screen, with the lab list the source ships
// (the baked copy may be older than the tree).
#pragma once
#include <filesystem>
#include <string>
#include "app/framework/PluginManager.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

class LabFlowFixture : public ShippedAppFixture {
protected:
    void SetUp() override {
        ShippedAppFixture::SetUp();
        if (!frame) return;
        std::filesystem::copy_file(SHIPPED_REMOTE_CONFIG, data / "remote_config.json",
                                   std::filesystem::copy_options::overwrite_existing);
        Start();
    }

    // Home, the hub and the lab screen, by taps.
    void ReachLab() {
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
        Tap("PlayButton");
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), "Scene11_SelectionScene");
        Tap("LabGames");
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    }
    // The lab screen and on, by its card, into the lab game of that name.
    void OpenLabGame(const std::string& game) {
        ReachLab();
        if (HasFatalFailure()) return;
        Tap(game);
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), game);
    }
    void Back() {
        Tap(VazeDuzOzadiv::PluginManager::Instance->backButton().get());
        host.RunSeconds(2.5f);
    }
};
