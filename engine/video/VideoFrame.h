// One decoded picture of a video.
#pragma once
#include <vector>
#include "engine/core/Color.h"

namespace engine {

/// Pixels in texture layout: RGBA, rows bottom-up, index x + y * width.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0;   // presentation time in seconds from the start of the clip
    int pass = 0;      // how many times the clip had looped when this frame was decoded
    std::vector<Color32> pixels;
};

/// What the container says about a video once it is open.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double length = 0;      // seconds; 0 when the container does not say
    double frameRate = 0;
    bool hasAudio = false;
};

}  // namespace engine
