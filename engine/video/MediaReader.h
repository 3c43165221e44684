// Reads a video file packet by packet and decodes what it holds; used by the decoder thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "engine/video/VideoFrame.h"

namespace engine {

class MediaReader {
public:
    MediaReader();
    ~MediaReader();
    MediaReader(const MediaReader&) = delete;
    MediaReader& operator=(const MediaReader&) = delete;

    /// False with a reason when the file is missing, is not a video, or has no picture we can
    /// decode. withAudio also opens the soundtrack, if there is one we can decode.
    /// pictureScale (0, 1] sizes the decoded pictures against the file's (a clip shown smaller
    /// than it was made); info() keeps the file's size.
    bool Open(const std::string& path, bool withAudio, std::string& error, float pictureScale = 1);
    const VideoInfo& info() const;

    using VideoSink = std::function<void(VideoFrame&&)>;
    /// Interleaved stereo at MixRate, and the time of its first frame.
    using AudioSink = std::function<void(const float* frames, int count, double time)>;
    /// Reads one packet and hands over whatever it decodes. False once the file is used up (a
    /// read error ends it too: a damaged file plays as far as it goes) and the decoders drained.
    bool Next(const VideoSink& video, const AudioSink& audio);
    /// Back to the first frame.
    bool Rewind();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
