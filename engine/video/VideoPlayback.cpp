/*
 * Turns frame deltas into a playback position (_pass, _time) and takes from the decoder the
 * picture due there. Update deals with a failed decoder first, then finishes preparing, then
 * advances time, takes a frame and checks for the end of the pass. Callbacks run inside Update and
 * may stop or replace the playback, so _epoch is compared around them. Release puts everything
 * back to idle and is shared by Stop, Fail and the destructor.
 */
#include "engine/video/VideoPlayback.h"
#include <cmath>
#include <utility>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"

namespace engine {
namespace {
constexpr std::chrono::milliseconds SimulatedClockWait{2000};
}

// Without a mixer _stream stays null, which also tells the decoder not to open the soundtrack.
VideoPlayback::VideoPlayback(Mixer* mixer) : _mixer(mixer) {
    if (_mixer) {
        _channel = _mixer->CreateChannel();
        _stream = std::make_shared<AudioStream>();
    }
}

VideoPlayback::~VideoPlayback() {
    Release();
    if (_mixer) _mixer->DestroyChannel(_channel);
}

void VideoPlayback::SetSource(const std::string& path) {
    if (path == _source) return;
    Stop();
    _source = path;
}

void VideoPlayback::SetLooping(bool on) {
    _looping = on;
    if (_decoder) _decoder->SetLooping(on);
}

void VideoPlayback::Prepare() {
    if (_phase != Phase::Idle) return;
    ++_epoch;
    Open();
}

void VideoPlayback::Open() {
    _decoder = std::make_unique<VideoDecoder>();
    _decoder->SetLooping(_looping);
    if (_stream) _stream->Clear();
    // Pictures come at the size the window shows the app's art at, as its sprites do.
    _decoder->Open(_source, _stream, gfx::ArtLoadScale());
    _phase = Phase::Preparing;
    _time = 0;
    _pass = 0;
    _ended = false;
}

void VideoPlayback::Play() {
    if (_phase == Phase::Idle) Prepare();
    if (_ended && !_decoder) {
        // The decoder went at the end of the pass; the file opens again, already prepared.
        _reopening = true;
        // _prepared and the last picture stay as they are while the file opens again. The phase
        // goes back to Preparing, so the sound starts from Update.
        Open();
    } else if (_ended) {
        // The decoder is still there only when Play comes from the end-of-pass callback. Clearing
        // _ended then keeps Update from releasing it afterwards.
        _decoder->Restart();
        _ended = false;
        _time = 0;
        _pass = 0;
    }
    _playing = true;
    if (_phase == Phase::Prepared) StartSound();
}

void VideoPlayback::Pause() {
    if (_phase == Phase::Idle) Prepare();
    _playing = false;
    if (_mixer) _mixer->Pause(_channel);
}

void VideoPlayback::Stop() {
    ++_epoch;
    Release();
}

void VideoPlayback::Release() {
    // Destroying the decoder joins its worker, so nothing can push sound into the stream after it
    // is cleared.
    _decoder.reset();
    if (_mixer) _mixer->Stop(_channel);
    if (_stream) _stream->Clear();
    _phase = Phase::Idle;
    _prepared = _playing = _ended = _soundAttached = _reopening = false;
    _time = 0;
    _pass = 0;
    _info = {};
    // frame() turns null here, which counts as a change only if there was a picture.
    if (_hasFrame) ++_serial;
    _hasFrame = false;
    _frame = {};
}

void VideoPlayback::StartSound() {
    if (!_mixer || !_info.hasAudio) return;
    if (_soundAttached) {
        _mixer->Resume(_channel);
    } else {
        _mixer->PlayStream(_channel, _stream);
        _soundAttached = true;
    }
}

double VideoPlayback::length() const { return _info.length; }

bool VideoPlayback::Fire(const std::function<void()>& fn) {
    const uint64_t epoch = _epoch;
    Guard("video callback", fn);
    // False tells the caller to leave at once: the callback replaced the playback, or no decoder
    // is left to work with.
    return epoch == _epoch && _decoder != nullptr;
}

void VideoPlayback::Fail(const std::string& message) {
    Log::Error(Str("VideoPlayback: ", message));
    ++_epoch;
    // Release comes before the callback, so onError finds an idle player and may set a new source
    // or play again.
    Release();
    Fire([&] {
        if (onError) onError(message);
    });
}

bool VideoPlayback::TakeFrame() {
    bool got = false;
    if (Time::simulatedClock) {
        // The frames may run far faster than the decoder: wait for it, as a player on the wall
        // clock never needs to. Bounded, so a stuck file cannot hang the run.
        bool timedOut = false;
        got = _decoder->WaitForFrame(_pass, _time, _frame, SimulatedClockWait, timedOut);
        if (timedOut) Log::Warning("VideoPlayback: the decoder cannot keep up with the frame clock");
    } else {
        got = _decoder->TryGetFrame(_pass, _time, _frame);
    }
    if (!got) return false;
    _hasFrame = true;
    ++_serial;
    return true;
}

bool VideoPlayback::AtEnd() {
    auto end = _decoder->PassEnd(_pass);
    if (!end) return false;
    _info.length = *end;
    if (_time < *end) return false;
    if (_looping) {
        // With an end of 10.0, a time of 10.03 becomes 0.03 in the next pass, so the overshoot is
        // not lost.
        _time = *end > 0 ? std::fmod(_time - *end, *end) : 0;
        ++_pass;
    } else {
        _time = *end;
        _playing = false;
        _ended = true;
        if (_mixer) _mixer->Stop(_channel);
        _soundAttached = false;
    }
    return true;
}

void VideoPlayback::Update(double deltaSeconds) {
    if (!_decoder) return;
    if (_decoder->state() == VideoDecoder::State::Failed) {
        Fail(_decoder->error());
        return;
    }
    if (_phase == Phase::Preparing) {
        if (Time::simulatedClock) {
            _decoder->WaitForOpen(SimulatedClockWait);
            if (_decoder->state() == VideoDecoder::State::Failed) {
                Fail(_decoder->error());
                return;
            }
        }
        if (_decoder->state() != VideoDecoder::State::Ready) return;
        _info = _decoder->info();
        _phase = Phase::Prepared;
        _prepared = true;
        // Runs even when paused, so a prepared clip can show its picture at time 0.
        TakeFrame();
        if (_playing) StartSound();
        if (std::exchange(_reopening, false)) return;
        Fire([&] {
            if (onPrepared) onPrepared();
        });
        return;
    }
    if (!_playing) return;
    if (std::isfinite(deltaSeconds) && deltaSeconds > 0) _time += deltaSeconds;
    TakeFrame();
    const bool looped = _looping;
    if (!AtEnd()) return;
    if (!Fire([&] {
            if (onLoopPointReached) onLoopPointReached();
        }))
        return;
    // After the wrap the new pass's first picture may already be due; taking it now avoids showing
    // the old one for another frame.
    if (looped && _playing) TakeFrame();
    // A clip that ended holds its last picture: its decoder, threads and queued frames (tens of
    // megabytes for a full-window video) go now, not when the player does.
    if (_ended) _decoder.reset();
}

}  // namespace engine
