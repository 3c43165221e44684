/*
 * Sets the icon of a hidden window from good, missing, broken and forbidden files, and checks the
 * result together with what was logged. The files lie in a content folder made for this process,
 * which the engine is pointed to through the environment. A failed icon must leave the program
 * running.
 */
#include "engine/host/window/WindowIcon.h"
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(WindowIcon, TakesTheBakedPngAndShrugsOffABadOne) {
    fs::path content = fs::temp_directory_path() / ("zorbel-window-icon-" + std::to_string(::getpid()));
    fs::create_directories(content / "icons");
    std::vector<Color32> pixels(16 * 8, Color32(79, 195, 247, 255));
    // Receives the reason if saving fails, for the assertion's message.
    std::string error;
    ASSERT_TRUE(png::SaveFile((content / "icons/Good.png").string(), pixels.data(), 16, 8, true, error)) << error;
    std::ofstream(content / "icons/Garbage.png") << "not a picture";
    test_support::ScopedEnv contentDir("ZORBEL_CONTENT_DIR", content.string());

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("icon", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    struct Case { const char* file; bool set; int warnings; };
    for (const Case& c : std::vector<Case>{
             {"icons/Good.png", true, 0},
             {"icons/Missing.png", false, 1},
             {"icons/Garbage.png", false, 1},
             {"../outside.png", false, 0},  // refused as a path, with an error
         }) {
        // A new capture for each case, so lines from earlier files are not counted.
        LogCapture log;
        EXPECT_EQ(SetWindowIcon(window, c.file), c.set) << c.file;
        EXPECT_EQ(log.Lines(LogLevel::Warning).size(), size_t(c.warnings)) << c.file;
        if (!c.set) {
            // One line per failure, whatever its level: the path outside the folder gives no
            // warning, so its single line is the error.
            EXPECT_EQ(log.Lines().size(), 1u) << c.file;
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fs::remove_all(content);
}
