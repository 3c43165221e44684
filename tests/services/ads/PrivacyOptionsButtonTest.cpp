/*
 * Checks when the privacy options button can be pressed and how it opens the form and reacts to
 * the answer. Settings describe what the consent service will report, Consent::Update makes that
 * report current, and the button reads it when it starts, when its form closes or when the ads
 * handler refreshes it. Between those moments it keeps its old state, so the order of settings,
 * update, button creation and world step decides each result. Form presenters that store their
 * callback let a test change things while the form is open.
 */
#include "services/ads/PrivacyOptionsButton.h"
#include <functional>
#include <optional>
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/services/ads/AdsFixture.h"

using namespace AppServices;

using engine::device::Consent;
using namespace adstest;

namespace {

// The engine button is added first because PrivacyOptionsButton picks it up from its own entity;
// the first test checks that link before any frame has run.
PrivacyOptionsButton* MakeButton() {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>("ConsentButton");
    e->AddComponent<engine::Button>();
    return e->AddComponent<PrivacyOptionsButton>();
}

// Settings alone change nothing for the button until an update has run. The step gives the update
// a frame to complete before the caller goes on.
void UpdateConsent() {
    Consent::Update(false, nullptr);
    engine::World::Step(Dt);
}

// Matches part of a line, and searches error lines alone, so the same text logged at another level
// does not count.
bool ErrorLogged(const engine::LogCapture& log, const std::string& text) {
    for (const std::string& l : log.Lines(engine::LogLevel::Error))
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(AdsTest, PrivacyButtonIsPressableOnlyWhenPrivacyOptionsAreRequired) {
    struct Case {
        const char* name;
        const char* privacyOptions;  // nullptr: follows consent.required
        const char* required;
        bool updated;
        bool interactable;
    };
    // The first row has both settings on but runs no update, so the button stays off: an unknown
    // requirement counts as not required.
    for (const Case& c : std::vector<Case>{{"before any update", "true", "true", false, false},
                                           {"required", "true", "false", true, true},
                                           {"follows a required consent", nullptr, "true", true, true},
                                           {"not required", "false", "true", true, false},
                                           {"nothing required", nullptr, "false", true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.privacyOptions) engine::Settings::Set("consent.privacyOptions", c.privacyOptions);
        engine::Settings::Set("consent.required", c.required);
        if (c.updated) UpdateConsent();
        PrivacyOptionsButton* b = MakeButton();
        EXPECT_EQ(b->privacyButton.get(), b->entity()->GetComponent<engine::Button>());
        // The button sets its pressable state when it starts, which takes a frame after it is
        // added.
        engine::World::Step(Dt);
        EXPECT_EQ(b->privacyButton->interactable(), c.interactable);
    }
}

TEST_F(AdsTest, PrivacyButtonOpensTheFormAndChecksAgainWhenItCloses) {
    engine::Settings::Set("consent.privacyOptions", "true");
    UpdateConsent();
    std::optional<Consent::Form> shown;
    std::function<void(std::optional<bool>)> answer;
    Consent::SetFormPresenter([&](Consent::Form f, std::function<void(std::optional<bool>)> a) {
        shown = f;
        answer = std::move(a);
    });
    PrivacyOptionsButton* b = MakeButton();
    engine::World::Step(Dt);
    engine::LogCapture log;
    b->privacyButton->onClick.Raise();
    EXPECT_EQ(log.Count("Showing privacy options form using button."), 1);
    ASSERT_EQ(shown, Consent::Form::PrivacyOptions);

    // The requirement goes away while the form is open: the button follows when it closes.
    engine::Settings::Set("consent.privacyOptions", "false");
    UpdateConsent();
    // The update has already withdrawn the requirement, yet the button is still pressable, since
    // it does not watch the consent state while its form is open.
    EXPECT_TRUE(b->privacyButton->interactable());
    answer(true);
    engine::World::Step(Dt);
    EXPECT_FALSE(b->privacyButton->interactable());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());

    // Asked again while not required: the service refuses, the error is logged, the state kept.
    b->ShowPrivacyOptionsForm();
    engine::World::Step(Dt);
    EXPECT_TRUE(ErrorLogged(log, "Error showing privacy options form with error: privacy options are not required"));
    EXPECT_FALSE(b->privacyButton->interactable());
}

TEST_F(AdsTest, PrivacyButtonGoneWhileTheFormIsOpenIsLeftAlone) {
    engine::Settings::Set("consent.privacyOptions", "true");
    UpdateConsent();
    std::function<void(std::optional<bool>)> answer;
    Consent::SetFormPresenter([&](Consent::Form, std::function<void(std::optional<bool>)> a) { answer = std::move(a); });
    PrivacyOptionsButton* b = MakeButton();
    engine::World::Step(Dt);
    b->ShowPrivacyOptionsForm();
    engine::Destroy(b->entity());
    // The step completes the destruction, so the answer below arrives with no button left to
    // update.
    engine::World::Step(Dt);
    engine::LogCapture log;
    answer(std::nullopt);  // the form could not be shown
    engine::World::Step(Dt);
    EXPECT_TRUE(ErrorLogged(log, "Error showing privacy options form with error: "));
    // A callback that still reached for the destroyed button could log an error of its own; a
    // count of one rules that out.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);  // the form error alone
}

TEST_F(AdsTest, ClosedConsentFormRefreshesThePrivacyButton) {
    struct Case {
        const char* name;
        bool withHandler;
        const char* consentError;
        bool interactable;
    };
    // The button starts before the consent answer is in, so it starts not pressable.
    for (const Case& c : std::vector<Case>{{"handler refreshes it", true, "", true},
                                           {"nobody refreshes it", false, "", false},
                                           {"update fails", true, "consent server down", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::Settings::Set("consent.required", "true");
        engine::Settings::Set("consent.error", c.consentError);
        PrivacyOptionsButton* b = MakeButton();
        if (c.withHandler) MakeHandler(false);
        engine::World::Step(Dt);
        EXPECT_FALSE(b->privacyButton->interactable());
        // Without a handler the test runs the update itself. The button still stays off
        // afterwards, which shows that the refresh comes from the handler and not from the update.
        if (!c.withHandler) Consent::Update(false, nullptr);
        Run(0.5f);
        EXPECT_EQ(b->privacyButton->interactable(), c.interactable);
    }
}
