// The UI module's frame work.
//
// Install() adds, once (later calls do nothing):
//   Phase::UIEvents, order -100: PrepareFrame (canvas scalers and rects, layouts)
//   Phase::UIEvents, order 0:    the current EventSystem processes input
//   Phase::Render, order 1000:   camera canvases draw, after the cameras
//   Phase::Overlay, order 0:     overlay canvases draw
// Creating a Canvas or an EventSystem installs it.
#pragma once

namespace engine {

struct Ui {
    static void Install();
    static bool installed();
    /// Sizes the root canvases to the screen and runs every layout.
    static void PrepareFrame();
};

}  // namespace engine
