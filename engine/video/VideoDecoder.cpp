/*
 * A worker thread runs the whole decode loop in Run, while the owner's thread steers it through
 * flags and takes pictures out of _queue. The state both sides use sits behind _m, and one
 * condition variable carries news both ways: room in the queue, a new frame, a pass end, a restart
 * or a stop. Restart raises _generation, and the worker compares its own copy before it hands
 * anything over. Open stops an earlier worker first, and Close joins it before the shared state is
 * dropped.
 */
#include "engine/video/VideoDecoder.h"
#include <algorithm>
#include <vector>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/video/MediaReader.h"

namespace engine {
namespace {
constexpr double Epsilon = 1e-6;

// A frame of an earlier pass is due whatever its time: at pass 1, time 0.02, a frame of pass 0 at
// 9.9 still counts. Epsilon absorbs rounding in a clock summed from small steps.
bool Due(const VideoFrame& f, int pass, double time) { return f.pass < pass || (f.pass == pass && f.time <= time + Epsilon); }
constexpr double MaxLeadingSilence = 1.0;   // seconds
constexpr size_t KeptPassEnds = 4;
}  // namespace

VideoDecoder::~VideoDecoder() { Close(); }

void VideoDecoder::Open(const std::string& path, std::shared_ptr<AudioStream> audio, float pictureScale) {
    Close();
    std::lock_guard lock(_m);
    _state = State::Opening;
    _error.clear();
    _info = {};
    _stop = false;
    _restart = false;
    _generation = 0;
    _audio = audio;
    // Whatever decoding throws becomes the video's error, which the player reports on the main
    // thread; nothing reaches std::terminate.
    _worker = std::thread([this, path, audio, pictureScale] {
        if (std::exception_ptr error = Capture([&] { Run(path, audio, pictureScale); })) {
            std::lock_guard l(_m);
            _state = State::Failed;
            _error = Str("decoding ", path, " failed: ", ErrorText(error));
        }
    });
}

void VideoDecoder::Close() {
    {
        std::lock_guard lock(_m);
        _stop = true;
    }
    // The worker may be asleep on a full queue or at the end of a clip and has to wake to see
    // _stop. The join runs without _m because the worker needs that lock to get out.
    _cv.notify_all();
    if (_worker.joinable()) _worker.join();
    std::lock_guard lock(_m);
    _state = State::Idle;
    _queue.clear();
    _passEnds.clear();
    _audio.reset();
}

VideoDecoder::State VideoDecoder::state() const {
    std::lock_guard lock(_m);
    return _state;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(_m);
    return _error;
}

VideoInfo VideoDecoder::info() const {
    std::lock_guard lock(_m);
    return _info;
}

void VideoDecoder::SetLooping(bool on) {
    {
        std::lock_guard lock(_m);
        _looping = on;
    }
    _cv.notify_all();
}

void VideoDecoder::Restart() {
    {
        std::lock_guard lock(_m);
        // The new generation makes a sink that is blocked or about to push give up, and _restart
        // makes the loop rewind. Sinks push under the same lock, so no old frame or sound can land
        // after these clears.
        ++_generation;
        _restart = true;
        _queue.clear();
        _passEnds.clear();
        if (_audio) _audio->Clear();
    }
    _cv.notify_all();
}

bool VideoDecoder::TryGetFrame(int pass, double time, VideoFrame& out) {
    bool got = false;
    {
        std::lock_guard lock(_m);
        while (!_queue.empty() && Due(_queue.front(), pass, time)) {
            out = std::move(_queue.front());
            _queue.pop_front();
            got = true;
        }
    }
    if (got) _cv.notify_all();
    return got;
}

void VideoDecoder::WaitForOpen(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_m);
    _cv.wait_for(lock, timeout, [&] { return _state != State::Opening || _stop; });
}

bool VideoDecoder::WaitForFrame(int pass, double time, VideoFrame& out, std::chrono::milliseconds timeout,
                                bool& timedOut) {
    timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool got = false;
    std::unique_lock lock(_m);
    // A frame taken in one round stays in out while the loop waits for a newer one, so the call
    // can return true and still report timedOut.
    while (true) {
        bool took = false;
        while (!_queue.empty() && Due(_queue.front(), pass, time)) {
            out = std::move(_queue.front());
            _queue.pop_front();
            got = took = true;
        }
        if (took) _cv.notify_all();  // room for the worker
        if (_state == State::Idle || _state == State::Failed || _stop) break;
        // What is left in the queue is not due yet: the decoder is ahead of the clock.
        if (_state == State::Ready && (!_queue.empty() || _passEnds.count(pass))) break;
        if (_cv.wait_until(lock, deadline) == std::cv_status::timeout) {
            timedOut = true;
            break;
        }
    }
    return got;
}

std::optional<double> VideoDecoder::PassEnd(int pass) const {
    std::lock_guard lock(_m);
    auto it = _passEnds.find(pass);
    if (it == _passEnds.end()) return std::nullopt;
    return it->second;
}

void VideoDecoder::Run(std::string path, std::shared_ptr<AudioStream> audio, float pictureScale) {
    MediaReader reader;
    std::string error;
    if (!reader.Open(path, audio != nullptr, error, pictureScale)) {
        std::lock_guard lock(_m);
        _state = State::Failed;
        _error = error;
        _cv.notify_all();
        return;
    }
    const VideoInfo info = reader.info();
    int generation = 0;
    {
        std::lock_guard lock(_m);
        _info = info;
        generation = _generation;
    }

    // Per pass: where it ends so far, the soundtrack's clock, frames handed over.
    int pass = 0;
    double end = 0, audioClock = 0;
    bool audioStarted = false;
    int passFrames = 0, totalFrames = 0;
    const std::vector<float> silence(size_t(MixRate) * 2 / 10, 0.0f);

    auto onVideo = [&](VideoFrame&& f) {
        f.pass = pass;
        // The last frame stays up for one frame time: at 25 fps a frame at 9.96 puts the end at
        // 10.0.
        end = std::max(end, f.time + 1.0 / info.frameRate);
        const size_t frameBytes = std::max<size_t>(1, f.pixels.size() * sizeof(Color32));
        // At four bytes a pixel, 1920x1080 takes 8294400 bytes and gives a depth of 3; 640x360
        // would give 27 and is held to 8, 3840x2160 would give 0 and is raised to 2.
        const size_t depth = std::clamp<size_t>(QueueBytes / frameBytes, MinQueueFrames, QueueFrames);
        std::unique_lock lock(_m);
        _cv.wait(lock, [&] {
            return _stop || generation != _generation || _queue.size() < depth;
        });
        if (_stop || generation != _generation) return;
        _queue.push_back(std::move(f));
        ++passFrames;
        ++totalFrames;
        if (_state == State::Opening) _state = State::Ready;
        _cv.notify_all();  // a fixed-step host may be waiting for it
    };
    auto onAudio = [&](const float* frames, int count, double time) {
        std::lock_guard lock(_m);
        if (_stop || generation != _generation) return;
        if (!audioStarted) {
            // A soundtrack that starts late gets the silence before it, so it stays in step.
            audioStarted = true;
            // With a MixRate of 48000, say, a first sound at 0.25 s needs 12000 frames of silence,
            // pushed as 4800, 4800 and 2400. A start later than one second still gets one second.
            auto lead = int64_t(std::min(std::max(0.0, time), MaxLeadingSilence) * MixRate);
            for (int64_t done = 0; done < lead;) {
                int n = int(std::min<int64_t>(lead - done, int64_t(silence.size() / 2)));
                audio->Push(silence.data(), n);
                done += n;
            }
        }
        if (time >= 0) audioClock = time;
        audioClock += double(count) / MixRate;
        end = std::max(end, audioClock);
        audio->Push(frames, count);
    };
    auto newPass = [&] {
        reader.Rewind();
        end = audioClock = 0;
        audioStarted = false;
        passFrames = 0;
    };

    while (true) {
        bool restart = false;
        {
            std::lock_guard lock(_m);
            if (_stop) return;
            if (_restart) {
                _restart = false;
                restart = true;
                // Several restarts made before the worker gets here collapse into one rewind,
                // since the latest generation is taken.
                generation = _generation;
                pass = 0;
            }
        }
        if (restart) {
            newPass();
            continue;
        }
        if (reader.Next(onVideo, onAudio)) continue;

        // The lock is held from the generation check to the write, so a restart cannot slip
        // between them and find the old pass's end filed under its new pass 0.
        std::unique_lock lock(_m);
        if (generation != _generation) continue;   // restarted while reading: handled above
        // A pass without a picture ends the worker; with looping on it would otherwise rewind and
        // read forever.
        if (passFrames == 0) {
            _state = State::Failed;
            _error = totalFrames == 0 ? Str(path, ": no picture could be decoded")
                                      : Str(path, ": cannot play it again from the start");
            _cv.notify_all();
            return;
        }
        _passEnds[pass] = end;
        while (_passEnds.size() > KeptPassEnds) _passEnds.erase(_passEnds.begin());
        _cv.notify_all();
        // Without looping the worker parks here with the file open, so a later Restart or
        // SetLooping(true) can carry on from it.
        _cv.wait(lock, [&] { return _stop || _looping || generation != _generation; });
        if (_stop) return;
        if (generation != _generation) continue;
        lock.unlock();
        ++pass;
        newPass();
    }
}

}  // namespace engine
