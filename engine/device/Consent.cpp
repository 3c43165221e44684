/*
 * Keeps the user's consent answer and decides whether a form must be shown and whether ads may be
 * requested. Update reads the requirements from settings, and the two form calls check them before
 * handing over to Present. Present runs one form at a time through the presenter, stores the
 * answer on disk and reports back. Results reach the caller through Answer, which posts them to
 * the main thread. The status functions combine this run's requirements with the stored answer.
 */
#include "engine/device/Consent.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

namespace engine::device {
namespace {

constexpr const char* FileName = "consent.json";
constexpr int InternalErrorCode = 1;
constexpr int FormUnavailableCode = 2;
constexpr int NotRequiredCode = 3;

struct State {
    bool updated = false;
    bool required = false;
    bool privacyOptions = false;
    bool underAge = false;
    bool showing = false;
    std::optional<bool> answer;  // read from disk on first use
    bool answerLoaded = false;
    Consent::FormPresenter presenter;
};

State& S() {
    static State state;
    return state;
}

std::optional<bool> StoredAnswer() {
    State& s = S();
    if (!s.answerLoaded) {
        // Set before reading, so the file is tried once per run, and a bad one logs its error once
        // instead of at every status query.
        s.answerLoaded = true;
        if (std::optional<std::string> text = ReadTextFile(Paths::DataFolder() / FileName)) {
            JsonParseResult parsed = JsonValue::Parse(*text);
            const JsonValue* accepted = parsed.ok ? parsed.value.Find("accepted") : nullptr;
            if (accepted && accepted->IsBool()) s.answer = accepted->AsBool();
            else Log::Error("consent: the stored answer is unreadable; asking again");
        }
    }
    return s.answer;
}

void StoreAnswer(bool accepted) {
    State& s = S();
    // The copy in memory is replaced along with the file, so status queries see the new answer at
    // once without reading the disk again.
    s.answer = accepted;
    s.answerLoaded = true;
    JsonValue record = JsonValue::Object();
    record.Set("accepted", accepted);
    record.Set("underAge", s.underAge);
    WriteFileAtomic(Paths::DataFolder() / FileName, record.Dump());
}

// Posts done instead of calling it, so it does not run inside the call that caused it. An empty
// done is skipped.
void Answer(Consent::Done done, std::optional<ConsentError> error) {
    if (done) MainThread::Post([done = std::move(done), error = std::move(error)] { done(error); });
}

// The setting's text is both the switch and the message: any non-empty value makes the call fail
// with that text.
std::optional<ConsentError> SettingError(const char* key, int code) {
    std::string message = Settings::GetString(key, "");
    if (message.empty()) return std::nullopt;
    return ConsentError{code, message};
}

void DefaultPresenter(Consent::Form form, std::function<void(std::optional<bool>)> answer) {
    bool accepted = Settings::GetBool("consent.accept", true);
    Log::Info(Str("consent: ", form == Consent::Form::Consent ? "consent" : "privacy options",
                  " form answered ", accepted ? "accept" : "decline"));
    answer(accepted);
}

void Present(Consent::Form form, Consent::Done done) {
    State& s = S();
    if (auto error = SettingError("consent.formError", FormUnavailableCode)) return Answer(std::move(done), error);
    if (s.showing) return Answer(std::move(done), ConsentError{InternalErrorCode, "a form is already showing"});
    // Must come before the presenter is called: the default one answers at once, and its answer
    // clears the flag. Set afterwards, the flag would stay true and block each later form.
    s.showing = true;
    // A copy, so a presenter that calls SetFormPresenter while running does not destroy itself.
    auto presenter = s.presenter ? s.presenter : Consent::FormPresenter(&DefaultPresenter);
    // Shared through a pointer because std::function can be copied; every copy of the answer
    // callback then sees the same flag.
    auto answered = std::make_shared<bool>(false);
    presenter(form, [done = std::move(done), answered](std::optional<bool> accepted) mutable {
        if (*answered) return;  // a presenter that answers twice is ignored the second time
        *answered = true;
        S().showing = false;
        // No value means the form was not answered. Nothing is stored, so an earlier answer stays
        // in force.
        if (!accepted) return Answer(std::move(done), ConsentError{FormUnavailableCode, "the form could not be shown"});
        StoreAnswer(*accepted);
        Answer(std::move(done), std::nullopt);
    });
}

}  // namespace

void Consent::Update(bool tagForUnderAgeOfConsent, Done done) {
    State& s = S();
    s.underAge = tagForUnderAgeOfConsent;
    // On failure the tag above is already kept, but updated and the requirements stay as they
    // were: Unknown before a first success, the last good values after it.
    if (auto error = SettingError("consent.error", InternalErrorCode)) {
        Log::Warning(Str("consent: update failed: ", error->message));
        return Answer(std::move(done), error);
    }
    s.updated = true;
    s.required = Settings::GetBool("consent.required", false);
    // Falls back to the value just read: with consent.required true and no setting of its own,
    // privacy options are required too.
    s.privacyOptions = Settings::GetBool("consent.privacyOptions", s.required);
    Answer(std::move(done), std::nullopt);
}

void Consent::LoadAndShowIfRequired(Done done) {
    // Before a successful Update the status is Unknown or Obtained, never Required, so this then
    // reports success without showing a form. Call Update first and wait for its answer.
    if (ConsentStatus() != Status::Required) return Answer(std::move(done), std::nullopt);
    Present(Form::Consent, std::move(done));
}

void Consent::ShowPrivacyOptionsForm(Done done) {
    if (PrivacyOptionsStatus() != PrivacyOptionsRequirementStatus::Required)
        return Answer(std::move(done), ConsentError{NotRequiredCode, "privacy options are not required"});
    Present(Form::PrivacyOptions, std::move(done));
}

// After an update that does not require consent, the result is NotRequired even if an answer is
// stored. Otherwise the stored answer decides, and a decline counts as Obtained just like an
// acceptance.
Consent::Status Consent::ConsentStatus() {
    const State& s = S();
    // An answer from an earlier run counts before this run's update, so ads can start early.
    if (!s.updated) return StoredAnswer().has_value() ? Status::Obtained : Status::Unknown;
    if (!s.required) return Status::NotRequired;
    return StoredAnswer().has_value() ? Status::Obtained : Status::Required;
}

Consent::PrivacyOptionsRequirementStatus Consent::PrivacyOptionsStatus() {
    const State& s = S();
    if (!s.updated) return PrivacyOptionsRequirementStatus::Unknown;
    return s.privacyOptions ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

// True after a decline as well, since it asks only whether the question is settled; IsAccepted
// tells which answer was given.
bool Consent::CanRequestAds() {
    Status status = ConsentStatus();
    return status == Status::NotRequired || status == Status::Obtained;
}

bool Consent::IsAccepted() { return StoredAnswer().value_or(false); }
bool Consent::IsTaggedUnderAge() { return S().underAge; }
void Consent::SetFormPresenter(FormPresenter presenter) { S().presenter = std::move(presenter); }

// Clears the copy in memory but not the file, so the next status query can read the stored answer
// again.
void Consent::Reset() { S() = State{}; }
namespace { const ResetEntry reset{"device.consent", ResetPhase::Services, &Consent::Reset}; }

}  // namespace engine::device
