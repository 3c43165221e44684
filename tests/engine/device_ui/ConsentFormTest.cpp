/*
 * Puts the consent form on screen through Consent, taps it by screen position or by entity, and
 * reads the outcome back from Consent rather than from the form. SetUp makes consent required and
 * refreshes it before a test body runs. The callbacks write to local flags captured by reference,
 * so each request is followed by a drain or a step before its flag is read.
 */
#include "engine/device/ui/ConsentForm.h"
#include "DeviceUiTest.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

using device::Consent;
using device::ConsentError;
using device::ui::ConsentForm;

class ConsentFormTest : public DeviceUiTest {
protected:
    void SetUp() override {
        DeviceUiTest::SetUp();
        Settings::Set("consent.required", "true");
        Refresh();
    }
    // The drain has to come before the return: the callback holds a reference to the local flag,
    // and the assertion needs it to have run. An error leaves the flag false, so a failed update
    // is reported here rather than as a missing form later.
    static void Refresh() {
        bool updated = false;
        Consent::Update(false, [&](std::optional<ConsentError> e) { updated = !e; });
        MainThread::Drain();
        ASSERT_TRUE(updated);
    }
};

TEST_F(ConsentFormTest, TheTappedAnswerGoesBackToConsent) {
    struct Case {
        const char* button;
        bool accepted;
    };
    for (const Case& c : {Case{"Agree", true}, Case{"Disagree", false}}) {
        // Each case asks afresh: no stored answer, no state.
        std::filesystem::remove(DataDir() / "consent.json");
        Consent::Reset();
        device::ui::Install();
        Refresh();
        bool done = false;
        Consent::LoadAndShowIfRequired([&](std::optional<ConsentError> e) { done = !e; });
        Step();
        Entity* form = Overlay(ConsentForm::CanvasName);
        ASSERT_NE(form, nullptr) << c.button;
        EXPECT_TRUE(ConsentForm::IsOpen());
        EXPECT_FALSE(done);
        EXPECT_EQ(Child(form, "Panel/Title/Text")->GetComponent<Text>()->text, "Before we play");

        Tap({20, 20});  // the backdrop is no answer
        EXPECT_FALSE(done) << c.button;
        EXPECT_TRUE(ConsentForm::IsOpen());

        // The button's entity name is the case's label, so "Agree" resolves to "Panel/Agree" and
        // one path serves both answers.
        Tap(Child(form, std::string("Panel/") + c.button));
        Step();
        EXPECT_TRUE(done) << c.button;
        EXPECT_EQ(Consent::ConsentStatus(), Consent::Status::Obtained) << c.button;
        EXPECT_EQ(Consent::IsAccepted(), c.accepted) << c.button;
        EXPECT_FALSE(ConsentForm::IsOpen()) << c.button;
        EXPECT_EQ(FindEntity(ConsentForm::CanvasName), nullptr) << c.button;
    }
}

// The callback ignores its error argument, so the flag only shows that it ran; the accepted state
// is checked separately.
TEST_F(ConsentFormTest, PrivacyOptionsFormHasItsOwnTitle) {
    bool done = false;
    Consent::ShowPrivacyOptionsForm([&](std::optional<ConsentError>) { done = true; });
    Step();
    Entity* form = Overlay(ConsentForm::CanvasName);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child(form, "Panel/Title/Text")->GetComponent<Text>()->text, "Your privacy choices");
    Tap(Child(form, "Panel/Agree"));
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Consent::IsAccepted());
    EXPECT_FALSE(ConsentForm::IsOpen());
}

}  // namespace
}  // namespace engine::testing
