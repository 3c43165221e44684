// The headless host a page benchmark runs in: a private data folder, no sound, a window of the
// given size and the pages' orthographic main camera (7.68 units half height), one frame stepped.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/host/HeadlessHost.h"

namespace bench {

class PageHost {
public:
    PageHost(const std::string& name, int width, int height, std::function<void()> registerContent = [] {})
        : _data(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_data);
        engine::HostOptions options;
        options.dataDir = _data.string();
        options.width = width;
        options.height = height;
        options.nosound = true;
        options.quiet = true;
        host.Start(options, std::move(registerContent), "");
        engine::Entity* cam = engine::Entity::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 7.68f;
        host.StepFrame();
    }
    ~PageHost() {
        host.Shutdown();
        engine::World::Reset();
        std::filesystem::remove_all(_data);
    }
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    engine::HeadlessHost host;
    engine::Camera* camera = nullptr;

private:
    std::filesystem::path _data;
};

}  // namespace bench
