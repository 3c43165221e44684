#include "DeviceTest.h"
#include <stdlib.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include "engine/core/MainThread.h"
#include "engine/device/Ads.h"
#include "engine/device/Analytics.h"
#include "engine/device/Consent.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/RemoteConfig.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"

namespace fs = std::filesystem;

void DeviceTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "zorbel-device-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    fs::create_directories(DataDir());
    fs::create_directories(ContentDir());
    fs::create_directories(_root / "home" / ".config");
    SetEnv("ZORBEL_DATA_DIR", DataDir().string());
    SetEnv("ZORBEL_CONTENT_DIR", ContentDir().string());
    SetEnv("HOME", (_root / "home").string());
    SetEnv("XDG_CONFIG_HOME", (_root / "home" / ".config").string());
    engine::Settings::Clear();
    engine::MainThread::BindToCurrentThread();
    engine::MainThread::Clear();
    engine::Http::SetOffline(false);
    engine::device::Ads::Reset();
    engine::device::Analytics::Reset();
    engine::device::Consent::Reset();
    engine::device::RemoteConfig::Reset();
    engine::device::DeviceInfo::SetSafeArea(std::nullopt);
    engine::device::DeviceInfo::SetScreenSleepHook(nullptr);
}

void DeviceTest::TearDown() {
    engine::MainThread::Clear();
    engine::Settings::Clear();
    for (auto it = _savedEnv.rbegin(); it != _savedEnv.rend(); ++it) {
        if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else ::unsetenv(it->first.c_str());
    }
    std::error_code ec;
    if (!_root.empty()) fs::remove_all(_root, ec);
}

void DeviceTest::SetEnv(const char* name, const std::string& value) {
    const char* old = ::getenv(name);
    _savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
}

void DeviceTest::WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string DeviceTest::ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> DeviceTest::FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}
