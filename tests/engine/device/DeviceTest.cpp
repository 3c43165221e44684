/*
 * Prepares the folders and environment that device tests run in and gives them small file helpers.
 * SetUp lets the base fixture go first, because the home folder is placed beside its data folder,
 * then points HOME and XDG_CONFIG_HOME there.
 */
#include "DeviceTest.h"
#include <algorithm>
#include <fstream>
#include <sstream>
#include "engine/device/DeviceInfo.h"

namespace fs = std::filesystem;

void DeviceTest::SetUp() {
    AppFixture::SetUp();
    const fs::path home = dataDir().parent_path() / "home";
    fs::create_directories(home / ".config");
    SetEnv("HOME", home.string());
    SetEnv("XDG_CONFIG_HOME", (home / ".config").string());
    // What the host tells the device layer; none here.
    engine::device::DeviceInfo::SetSafeArea(std::nullopt);
    engine::device::DeviceInfo::SetScreenSleepHook(nullptr);
}

void DeviceTest::WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string DeviceTest::ReadText(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, not as an exception.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> DeviceTest::FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> out;
    // With an error code, a missing folder gives an empty list instead of throwing.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so an empty prefix
        // takes every name.
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    // The directory iterator promises no order.
    std::sort(out.begin(), out.end());
    return out;
}
