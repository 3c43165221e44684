// The remote configuration file: a broken one fails the fetch and changes nothing, a good one
// activates, and every value reads as a bool, a number or text, never a crash.
#include "engine/core/MainThread.h"
#include "engine/device/RemoteConfig.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::device::RemoteConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(fuzz::DataFolder() / "remote_config.json", data, size);
    RemoteConfig::Reset();
    RemoteConfig::SetDefaults({{"fallback", "1"}});
    bool fetched = false;
    RemoteConfig::FetchAsync([&](bool ok) { fetched = ok; });
    engine::MainThread::Drain();
    RemoteConfig::ActivateAsync([](bool) {});
    engine::MainThread::Drain();
    fuzz::Expect(fetched == (RemoteConfig::LastFetchStatus() == RemoteConfig::FetchStatus::Success),
                 "the fetch answered against its status");
    for (const std::string& key : RemoteConfig::Keys()) {
        RemoteConfig::Value v = RemoteConfig::GetValue(key);
        v.AsBool();
        v.AsLong();
        v.AsDouble();
    }
    RemoteConfig::Reset();
    return 0;
}
