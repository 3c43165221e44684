#include "app/screens/HomeScreenHandler.h"
#include <optional>
#include <vector>
#include "engine/core/Log.h"
#include "engine/device/Consent.h"
#include "tests/app/framework/FrameworkFixture.h"

using namespace AppShell;

using namespace framework_test;
using engine::device::Consent;

namespace {
class HomeScreenTest : public FrameworkTest {
protected:
    void TearDown() override {
        Consent::Reset();
        FrameworkTest::TearDown();
    }
};
}  // namespace

// The consent button is offered only online and when the privacy options are not known to be
// unneeded; the rule is decided once, at creation, and toggling a button that went does nothing.
TEST_F(HomeScreenTest, ConsentButtonOnlyOnlineAndWhenPrivacyOptionsMayBeNeeded) {
    struct Case {
        bool online;
        std::optional<bool> privacyOptions;  // none: the consent state was never updated (Unknown)
        const char* status;
        bool kept;
    };
    for (const Case& c : std::vector<Case>{
             {true, std::nullopt, "Unknown", true},
             {true, true, "Required", true},
             {true, false, "NotRequired", false},
             {false, true, "Required", false},
             {false, std::nullopt, "Unknown", false},
         }) {
        SCOPED_TRACE(std::string(c.online ? "online, " : "offline, ") + c.status);
        TearDown();
        SetUp();
        Consent::Reset();
        engine::Settings::Set("network.reachable", c.online ? "true" : "false");
        if (c.privacyOptions) {
            engine::Settings::Set("consent.privacyOptions", *c.privacyOptions ? "true" : "false");
            Consent::Update(false, {});
        }
        StartAtHome();
        fw.pm->BlockTouch(true);

        engine::LogCapture log;
        engine::Entity* screen = engine::Entity::Create("HomeScreen");
        screen->SetActive(false);
        auto* home = screen->AddComponent<HomeScreenHandler>();
        engine::Ref<engine::Entity> consent = engine::Entity::Create("ConsentButton", screen->transform());
        home->consentButton = consent->AddComponent<engine::Button>();
        screen->SetActive(true);
        EXPECT_EQ(log.Count(std::string("TESTING :: CONSENT :: ") + c.status), 1);
        Step();
        EXPECT_EQ(static_cast<bool>(consent), c.kept);

        home->ToggleConsentButton(false);
        if (c.kept) {
            EXPECT_FALSE(consent->activeSelf());
        }
        home->ToggleConsentButton(true);
        if (c.kept) {
            EXPECT_TRUE(consent->activeSelf());
        }
        // Home reveals itself whichever way the rule went.
        RunFor(1);
        EXPECT_FALSE(TouchBlocked());
    }
}
