/*
 * Walks the consent flow from update to form to stored answer, and checks when ads may be
 * requested. Settings play the service's side (whether consent is required, which errors occur),
 * and a presenter plays the user. Answers arrive through MainThread::Drain, which Run performs for
 * every call. The user's answer is kept in consent.json, so Consent::Reset stands for a new run of
 * the program that still finds it.
 */
#include "DeviceTest.h"
#include "engine/core/MainThread.h"
#include "engine/device/Consent.h"
#include "engine/storage/Settings.h"

using namespace engine;
using namespace engine::device;
using Status = Consent::Status;
using Privacy = Consent::PrivacyOptionsRequirementStatus;

namespace {

class ConsentTest : public DeviceTest {
protected:
    // Runs a consent call to its answer; the answer never comes inside the call.
    template <class Call>
    static std::optional<ConsentError> Run(Call call) {
        bool called = false;
        std::optional<ConsentError> error;
        // Writes to locals by reference, so the drain that delivers the answer has to happen
        // before Run returns.
        call([&](std::optional<ConsentError> e) { called = true, error = std::move(e); });
        EXPECT_FALSE(called);
        MainThread::Drain();
        EXPECT_TRUE(called);
        return error;
    }
    static std::optional<ConsentError> Update(bool underAge = false) {
        return Run([&](Consent::Done d) { Consent::Update(underAge, d); });
    }
    static std::optional<ConsentError> LoadAndShow() { return Run(&Consent::LoadAndShowIfRequired); }

    // A presenter that records what it was asked to show and answers as told.
    void UsePresenter(std::optional<bool> answer) {
        // The answer is true for accepted, false for declined and nullopt when the form could not
        // be shown.
        Consent::SetFormPresenter([this, answer](Consent::Form form, auto done) {
            shown.push_back(form);
            done(answer);
        });
    }
    std::vector<Consent::Form> shown;
};

TEST_F(ConsentTest, NotRequiredAllowsAdsWithoutAForm) {
    UsePresenter(true);
    EXPECT_EQ(Consent::ConsentStatus(), Status::Unknown);
    EXPECT_FALSE(Consent::CanRequestAds());
    EXPECT_EQ(Update(true), std::nullopt);
    EXPECT_TRUE(Consent::IsTaggedUnderAge());
    EXPECT_EQ(Consent::ConsentStatus(), Status::NotRequired);
    EXPECT_EQ(Consent::PrivacyOptionsStatus(), Privacy::NotRequired);
    EXPECT_TRUE(Consent::CanRequestAds());
    EXPECT_EQ(LoadAndShow(), std::nullopt);
    // With no consent required there is no privacy form to offer, so asking for it is an error and
    // the presenter is never called.
    auto error = Run(&Consent::ShowPrivacyOptionsForm);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(shown.empty());
}

TEST_F(ConsentTest, RequiredAsksOnceAndRemembersAcrossRuns) {
    Settings::Set("consent.required", "true");
    UsePresenter(false);
    EXPECT_EQ(Update(), std::nullopt);
    EXPECT_EQ(Consent::ConsentStatus(), Status::Required);
    EXPECT_EQ(Consent::PrivacyOptionsStatus(), Privacy::Required);
    EXPECT_FALSE(Consent::CanRequestAds());
    EXPECT_EQ(LoadAndShow(), std::nullopt);
    EXPECT_EQ(shown, std::vector<Consent::Form>{Consent::Form::Consent});
    EXPECT_EQ(Consent::ConsentStatus(), Status::Obtained);
    EXPECT_TRUE(Consent::CanRequestAds()) << "a declined answer is still an answer";
    EXPECT_FALSE(Consent::IsAccepted());

    // The next run: the stored answer counts before the update, and no form comes up again.
    Consent::Reset();
    // This presenter would accept, but it appends to the same list. A count still at 1 after
    // LoadAndShow proves that no second form came up.
    UsePresenter(true);
    EXPECT_EQ(Consent::ConsentStatus(), Status::Obtained);
    EXPECT_TRUE(Consent::CanRequestAds());
    EXPECT_EQ(Update(), std::nullopt);
    EXPECT_EQ(LoadAndShow(), std::nullopt);
    EXPECT_EQ(shown.size(), 1u);

    // The privacy options form changes the answer.
    EXPECT_EQ(Run(&Consent::ShowPrivacyOptionsForm), std::nullopt);
    // The stored answer was a refusal; this form replaces it with the new presenter's acceptance.
    EXPECT_EQ(shown.back(), Consent::Form::PrivacyOptions);
    EXPECT_TRUE(Consent::IsAccepted());
}

TEST_F(ConsentTest, DefaultPresenterAnswersFromTheSetting) {
    Settings::Set("consent.required", "true");
    for (const char* accept : {"false", "true"}) {
        // The file goes first and then the state in memory. Otherwise the "false" answer of the
        // first pass would still count in the second, and no form would ask again.
        std::filesystem::remove(DataDir() / "consent.json");
        Consent::Reset();
        Settings::Set("consent.accept", accept);
        Update();
        EXPECT_EQ(LoadAndShow(), std::nullopt);
        EXPECT_EQ(Consent::IsAccepted(), std::string(accept) == "true");
    }
}

TEST_F(ConsentTest, ErrorsComeFromSettings) {
    Settings::Set("consent.required", "true");
    Settings::Set("consent.error", "no network for consent");
    auto error = Update();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "no network for consent");
    // A failed update leaves the status as it was, so ads stay blocked.
    EXPECT_EQ(Consent::ConsentStatus(), Status::Unknown);

    Settings::Set("consent.error", "");
    // This error strikes before the presenter is reached: the update succeeds, but shown stays
    // empty and ads are still not allowed.
    Settings::Set("consent.formError", "form unavailable");
    UsePresenter(true);
    EXPECT_EQ(Update(), std::nullopt);
    error = LoadAndShow();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "form unavailable");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Consent::CanRequestAds());

    Settings::Set("consent.formError", "");
    UsePresenter(std::nullopt);  // the UI could not show it
    EXPECT_TRUE(LoadAndShow().has_value());
    // A form that could not be shown is not taken as a refusal: the status stays Required, so
    // consent can be asked for again.
    EXPECT_EQ(Consent::ConsentStatus(), Status::Required);
}

TEST_F(ConsentTest, UnreadableStoredAnswerAsksAgain) {
    // The JSON breaks off before its value. It must count as no answer at all, giving Required and
    // not Obtained.
    WriteText(DataDir() / "consent.json", "{\"accepted\": ");
    Settings::Set("consent.required", "true");
    Update();
    EXPECT_EQ(Consent::ConsentStatus(), Status::Required);
}

}  // namespace
