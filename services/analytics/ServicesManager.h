// services/analytics/ServicesManager.h
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace AppServices {

/// The app's one door to analytics, remote configuration and crash reports. Lives on an entity
/// kept across scene loads; the first one wins and later copies destroy their entity.
class ServicesManager : public engine::Behaviour {
public:
    static constexpr const char* Category_Click = "category_click";
    static constexpr const char* SubCategory_Click = "sub_category_click";
    static constexpr const char* Category_Type = "category_type";
    static constexpr const char* SubCategory_Type = "sub_category_type";

    static inline engine::Ref<ServicesManager> Instance;

    /// The last activated "ZorbelLabGames": comma-separated lab-game names. Empty optional
    /// until a fetch has been activated.
    static inline std::optional<std::string> zorbelLabGamesString;

    /// Always logs; sends the event only once the services have started.
    void SendEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);

    // Before the remote configuration is ready these answer false, 0, 0.0 and nothing.
    bool GetBoolValue(const std::string& key);
    int64_t GetIntValue(const std::string& key);
    double GetDoubleValue(const std::string& key);
    std::optional<std::string> GetStringValue(const std::string& key);

    void Data();

    bool servicesInitialized() const { return m_ServicesInitialized; }
    bool remoteConfigIsReady() const { return m_RemoteConfigIsReady; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void InitializeServiceComponents();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(bool success);

    bool m_ServicesInitialized = false;
    bool m_RemoteConfigIsReady = false;
};

}  // namespace AppServices
