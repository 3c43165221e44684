/*
 * Checks the orthographic size that CameraOrtho gives a camera on screens of different shapes, and
 * that it gives it once. A test sets the screen size, builds a camera with the component beside
 * it, then steps a frame, because the size is worked out on the first frame and not when the
 * component is added. Expected sizes are half the view height, taken from a reference area of
 * 20.48 by 15.36 units.
 */
#include <gtest/gtest.h>
#include "app/foundation/safearea/CameraOrtho.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using AppShell::CameraOrtho;
using AppShell::ScreenMatchType;

namespace {

class CameraOrthoTest : public engine::testing::AppFixture {
protected:
    CameraOrthoTest() : AppFixture(Content::Empty, DevicePanels::Answered) {}

    static Camera* Build(ScreenMatchType type) {
        Entity* e = Entity::Create("Main Camera");
        auto* cam = e->AddComponent<Camera>();
        cam->orthographic = true;
        e->AddComponent<CameraOrtho>()->_screenMatchType = type;
        return cam;
    }
};

// Matching the height gives 15.36 / 2 = 7.68 on any screen; matching the width at 1920 x 1080
// gives 20.48 * 1080 / 1920 / 2 = 5.76. Both takes the larger of the two, and a value outside the
// enum leaves the camera's 5 alone.
TEST_F(CameraOrthoTest, SizeFromTheReferenceByMatchType) {
    struct Case { const char* what; int w, h; ScreenMatchType type; float size; };
    const Case cases[] = {
        {"16:9, both", 1920, 1080, ScreenMatchType::Both, 7.68f},
        {"4:3, both", 1024, 768, ScreenMatchType::Both, 7.68f},
        {"16:9, height", 1920, 1080, ScreenMatchType::OnlyHeight, 7.68f},
        {"16:9, width", 1920, 1080, ScreenMatchType::OnlyWidth, 20.48f * 1080 / 1920 / 2},
        // A 3:2 tablet held upright: 20.48 units of width still fit.
        {"2:3 portrait, both", 1000, 1500, ScreenMatchType::Both, 20.48f / (1000.0f / 1500.0f) / 2},
        {"2:3 portrait, height", 1000, 1500, ScreenMatchType::OnlyHeight, 7.68f},
        {"2:3 portrait, width", 1000, 1500, ScreenMatchType::OnlyWidth, 15.36f},
        {"no such match", 1920, 1080, static_cast<ScreenMatchType>(7), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest runs SetUp once per test, so each row calls it again before building its own
        // camera.
        SetUp();
        Screen::width = c.w;
        Screen::height = c.h;
        Camera* cam = Build(c.type);
        EXPECT_FLOAT_EQ(cam->orthographicSize, 5);  // not before its first frame
        StepFrames();
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f);
        const float viewW = cam->orthographicSize * 2 * c.w / c.h, viewH = cam->orthographicSize * 2;
        if (c.type == ScreenMatchType::OnlyWidth) {  // the reference width exactly
            EXPECT_NEAR(viewW, 20.48f, 1e-3f);
        }
        if (c.type == ScreenMatchType::Both) {  // the whole reference area in view
            EXPECT_GE(viewW, 20.48f - 1e-3f);
            EXPECT_GE(viewH, 15.36f - 1e-3f);
        }
    }
}

TEST_F(CameraOrthoTest, SizedOnceOnTheFirstFrame) {
    Screen::width = 1920;
    Screen::height = 1080;
    Camera* cam = Build(ScreenMatchType::OnlyWidth);
    StepFrames();
    const float first = cam->orthographicSize;
    Screen::width = 1080;
    Screen::height = 1920;
    StepFrames(3);
    // Fitting the width again on the turned screen would give 20.48 * 1920 / 1080 / 2, about 18.2,
    // so an unchanged size proves that later frames leave it alone.
    EXPECT_FLOAT_EQ(cam->orthographicSize, first);

    LogCapture log;
    Entity::Create("No Camera")->AddComponent<CameraOrtho>();
    StepFrames();
    EXPECT_TRUE(log.Contains("no camera"));
}

}  // namespace
