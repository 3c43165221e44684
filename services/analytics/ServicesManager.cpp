// services/analytics/ServicesManager.cpp
#include "services/analytics/ServicesManager.h"
#include <chrono>
#include <ctime>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Analytics.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/RemoteConfig.h"

namespace AppServices {

using engine::device::RemoteConfig;

namespace {
// Starts the analytics, crash reporting and remote configuration services in order and wraps their
// calls. The surviving instance initialises analytics on its first frame, and that callback
// installs the crash reporter, sets the configuration defaults and starts a fetch. A successful
// fetch is activated and its lab-games string is then copied into a static. Two flags gate the
// public calls: one lets events out, the other lets the getters read the configuration.
constexpr const char* LabGamesKey = "ZorbelLabGames";
constexpr const char* EventPrefix = "Analytics Event :: ";

// Fetched in the run that asked for it.
const engine::ResetEntry reset{"services.services-manager", engine::ResetPhase::Services,
                               [] { ServicesManager::zorbelLabGamesString.reset(); }};

const char* SourceName(RemoteConfig::Source s) {
    switch (s) {
        case RemoteConfig::Source::Static: return "Static";
        case RemoteConfig::Source::Default: return "Default";
        case RemoteConfig::Source::Remote: return "Remote";
    }
    // Reached only for a value outside the three enumerators.
    return "Static";
}

std::string FormatTime(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    // gmtime_r breaks the time down in UTC, which the literal suffix below relies on; localtime_r
    // would make that label wrong.
    gmtime_r(&tt, &tm);
    char buf[32];
    // A four-digit year gives 23 characters and the terminator, well inside the 32 bytes.
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}
}  // namespace

void ServicesManager::OnCreated() {
    if (Instance && Instance.get() != this) {
        // Destroys the whole entity, so anything else placed on a duplicate goes with it.
        engine::Destroy(entity());
        return;
    }
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(entity());
}

void ServicesManager::OnFirstFrame() {
    // Keeps a duplicate from initialising the services a second time should its first frame still
    // run.
    if (Instance.get() != this) return;
    m_ServicesInitialized = false;
    engine::Ref<ServicesManager> self = this;
    engine::device::Analytics::Initialize([self] {
        if (!self) return;
        // Asking again (the service answers every call) must not start everything twice.
        if (self->m_ServicesInitialized) return;
        engine::Log::Info("Services dependencies available");
        // Set before the components start, so a repeated answer finds the flag and stops at the
        // test above.
        self->m_ServicesInitialized = true;
        engine::device::CrashReporter::Install();
        self->InitializeServiceComponents();
    });
}

void ServicesManager::InitializeServiceComponents() {
    engine::Log::Info("InitializeServiceComponents");
    InitializeRemoteConfig();
    // Ready once the defaults are in and the fetch has started, before it has finished:
    // getters in between answer from the defaults.
    m_RemoteConfigIsReady = true;
}

void ServicesManager::InitializeRemoteConfig() {
    engine::Log::Info("InitializeRemoteConfig called");
    engine::Log::Info("Setting remote config defaults");
    // The defaults go in before the fetch so that a getter has something to answer with while the
    // fetch runs or after it fails.
    RemoteConfig::SetDefaults({{LabGamesKey, ""}});
    engine::Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void ServicesManager::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    engine::Ref<ServicesManager> self = this;
    RemoteConfig::FetchAsync([self](bool success) {
        if (self) self->FetchComplete(success);
    });
}

void ServicesManager::FetchComplete(bool success) {
    engine::Log::Info(success ? "Fetch completed successfully!" : "Fetch encountered an error.");
    // The service's recorded status picks the branch; the success argument only chooses the log
    // line above. Every status but Success leaves zorbelLabGamesString as it was.
    switch (RemoteConfig::LastFetchStatus()) {
        case RemoteConfig::FetchStatus::Success: {
            engine::Ref<ServicesManager> self = this;
            RemoteConfig::ActivateAsync([self](bool) {
                engine::Log::Info(engine::Str("Remote data loaded and ready (last fetch time ",
                                              FormatTime(RemoteConfig::LastFetchTime()), ")."));
                if (self) self->Data();
            });
            break;
        }
        case RemoteConfig::FetchStatus::Failure: engine::Log::Info("Fetch failed for unknown reason"); break;
        case RemoteConfig::FetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
        case RemoteConfig::FetchStatus::NoFetchYet: break;
    }
}

void ServicesManager::Data() {
    // Reads through the getter, so it depends on m_RemoteConfigIsReady: called before that is set,
    // it would store an empty optional.
    zorbelLabGamesString = GetStringValue(LabGamesKey);
    engine::Log::Info(engine::Str("zorbelLabGamesString", zorbelLabGamesString.value_or("")));
}

void ServicesManager::SendEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) {
    engine::Log::Info(engine::Str(EventPrefix, eventName, " : ", parameterName, " : ", value));
    // An event sent before the services start is logged and dropped; it is not queued for later.
    if (!m_ServicesInitialized) return;
    engine::device::Analytics::LogEvent(eventName, {{parameterName, value}});
}

bool ServicesManager::GetBoolValue(const std::string& key) {
    if (!m_RemoteConfigIsReady) return false;
    RemoteConfig::Value v = RemoteConfig::GetValue(key);
    // Logs the value itself, where the other getters log which source it came from.
    engine::Log::Info(engine::Str(key, " :", v.value));
    return v.AsBool();
}

int64_t ServicesManager::GetIntValue(const std::string& key) {
    if (!m_RemoteConfigIsReady) return 0;
    RemoteConfig::Value v = RemoteConfig::GetValue(key);
    engine::Log::Info(engine::Str("The Source of value is ", SourceName(v.source)));
    return v.AsLong();
}

double ServicesManager::GetDoubleValue(const std::string& key) {
    if (!m_RemoteConfigIsReady) return 0.0;
    RemoteConfig::Value v = RemoteConfig::GetValue(key);
    engine::Log::Info(engine::Str("The Source of value is ", SourceName(v.source)));
    return v.AsDouble();
}

std::optional<std::string> ServicesManager::GetStringValue(const std::string& key) {
    // An empty optional means not ready yet. Once ready, the result always holds a string, even
    // for a key whose value is empty.
    if (!m_RemoteConfigIsReady) return std::nullopt;
    RemoteConfig::Value v = RemoteConfig::GetValue(key);
    engine::Log::Info(engine::Str("The Source of value is ", SourceName(v.source)));
    return v.value;
}

}  // namespace AppServices
