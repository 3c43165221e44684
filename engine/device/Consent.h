// The privacy consent flow, standing in for a consent SDK. The answers it would get from the
// network come from settings:
//   consent.required (bool, false)            the user must answer a form before ads
//   consent.privacyOptions (bool, = required) a privacy options entry point must be offered
//   consent.error (string, "")                the info update fails with this message
//   consent.formError (string, "")            showing a form fails with this message
//   consent.accept (bool, true)               what the default form presenter answers
// The user's answer is kept in "consent.json" in the data folder and read back on later runs.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine::device {

struct ConsentError {
    int code = 0;
    std::string message;
};

class Consent {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
    enum class Form { Consent, PrivacyOptions };
    using Done = std::function<void(std::optional<ConsentError>)>;
    /// Shows the form; calls answer(accepted) once the user is done, or answer(nullopt) when it
    /// could not be shown.
    using FormPresenter = std::function<void(Form form, std::function<void(std::optional<bool> accepted)> answer)>;

    /// Refreshes the requirement from the settings. Callbacks run on the main thread.
    static void Update(bool tagForUnderAgeOfConsent, Done done);
    /// Shows the consent form when one is required and not yet answered; else answers at once.
    static void LoadAndShowIfRequired(Done done);
    static void ShowPrivacyOptionsForm(Done done);

    static Status ConsentStatus();
    static PrivacyOptionsRequirementStatus PrivacyOptionsStatus();
    /// True once no consent is required, or the user has answered.
    static bool CanRequestAds();
    /// The stored answer: true when the user accepted personalized ads.
    static bool IsAccepted();
    static bool IsTaggedUnderAge();

    /// The UI sets its own; nullptr puts back the default, which answers at once from
    /// the "consent.accept" setting.
    static void SetFormPresenter(FormPresenter presenter);

    /// Forgets the in-memory state and the presenter, not the stored answer (tests).
    static void Reset();
};

}  // namespace engine::device
