/*
 * Checks the rule that a window size must fit on one display as a whole, first with made-up lists
 * of modes and then through SDL's dummy driver, whose display sets no limit.
 */
#include "engine/host/window/DisplayFit.h"
#include <gtest/gtest.h>
#include <SDL.h>

using namespace engine;

TEST(DisplayFit, ASizeMustFitOneDisplayWhole) {
    const std::vector<DisplayMode> one{{1920, 1080}};
    const std::vector<DisplayMode> turned{{1920, 1080}, {1080, 1920}};
    const std::vector<DisplayMode> two{{1920, 1080}, {2560, 1440}};
    // An empty message means that the size fits; otherwise the text must occur somewhere in the
    // answer. For 1920x1920 the two turned modes are equally large, and the first one is named.
    struct Case { int w, h; std::vector<DisplayMode> modes; std::string message; };
    for (const Case& c : std::vector<Case>{
             {1920, 1080, one, ""},
             {1921, 1080, one, "--size 1921x1080 is larger than every display: the largest display mode is 1920x1080"},
             {1024, 1081, one, "the largest display mode is 1920x1080"},
             {1080, 1900, turned, ""},
             // Each side fits some display, but no display takes both.
             {1920, 1920, turned, "the largest display mode is 1920x1080"},
             {2560, 1200, two, ""},
             {3000, 1000, two, "the largest display mode is 2560x1440"},
             {8192, 8192, {}, ""},  // no display known: the command line's limits hold alone
         }) {
        std::string got = WindowFitMessage(c.w, c.h, c.modes);
        if (c.message.empty()) EXPECT_EQ(got, "") << c.w << "x" << c.h;
        else EXPECT_NE(got.find(c.message), std::string::npos) << c.w << "x" << c.h << ": " << got;
    }
}

TEST(DisplayFit, AMadeUpDisplayHoldsNoSizeBack) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the tests' dummy driver
    EXPECT_TRUE(LargestDisplayModes().empty());
    HostOptions given;
    // Far larger than common displays, so this passes only because the list of modes is empty.
    given.width = given.height = 8192;
    given.sizeGiven = true;
    EXPECT_TRUE(SizeFitsDisplays(given));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
