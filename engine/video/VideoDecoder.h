// Decodes one video file on its own thread, a few frames ahead of the picture on screen.
#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include "engine/audio/AudioStream.h"
#include "engine/video/VideoFrame.h"

namespace engine {

/// The worker owns the file and everything FFmpeg; the main thread only takes finished frames
/// out of a bounded queue, so neither touches the other's data. When the clip ends and looping
/// is on, the worker goes straight on with the next pass (frames carry their pass number), so a
/// loop has no gap. The soundtrack, if a stream is given, is pushed into it as it is decoded.
class VideoDecoder {
public:
    enum class State { Idle, Opening, Ready, Failed };
    static constexpr size_t QueueFrames = 8;
    /// Large pictures queue fewer frames, down to MinQueueFrames: eight full-screen frames at the
    /// reference size would be a hundred megabytes. Two full-screen frames are 66 ms of a 30 fps
    /// clip, and one core decodes such a clip at over four times real time.
    static constexpr size_t QueueBytes = 24u << 20;
    static constexpr size_t MinQueueFrames = 2;

    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Starts the worker on the file; the state moves on to Ready (first frame decoded) or Failed.
    /// pictureScale as MediaReader::Open takes it.
    void Open(const std::string& path, std::shared_ptr<AudioStream> audio = nullptr, float pictureScale = 1);
    /// Stops the worker and drops everything. Open may be called again.
    void Close();

    State state() const;
    /// Why it failed.
    std::string error() const;
    /// Valid from Ready on.
    VideoInfo info() const;

    void SetLooping(bool on);
    /// Back to the first frame as pass 0; drops the queued frames and sound.
    void Restart();

    /// Takes the newest frame due at (pass, time), dropping older ones. False when there is no new
    /// frame due yet.
    bool TryGetFrame(int pass, double time, VideoFrame& out);
    /// The end time of a pass, known once the worker has read to its end: the end of the last
    /// frame or sound, whichever is later.
    std::optional<double> PassEnd(int pass) const;
    /// For a simulated clock: waits, at most timeout, until opening is over (Ready or Failed).
    void WaitForOpen(std::chrono::milliseconds timeout);
    /// TryGetFrame for a simulated clock: first waits, at most timeout, until everything due at
    /// (pass, time) is decoded (a later frame is queued, the pass's end is known, or the decoder
    /// failed or stopped). timedOut tells whether it gave up waiting.
    bool WaitForFrame(int pass, double time, VideoFrame& out, std::chrono::milliseconds timeout, bool& timedOut);

private:
    void Run(std::string path, std::shared_ptr<AudioStream> audio, float pictureScale);

    mutable std::mutex _m;
    std::condition_variable _cv;
    std::thread _worker;
    State _state = State::Idle;
    std::string _error;
    VideoInfo _info;
    std::deque<VideoFrame> _queue;
    std::map<int, double> _passEnds;
    int _generation = 0;       // bumped by Restart; the worker drops output of an older one
    bool _restart = false;
    bool _looping = false;
    bool _stop = false;
    std::shared_ptr<AudioStream> _audio;
};

}  // namespace engine
