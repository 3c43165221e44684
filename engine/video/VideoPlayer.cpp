/*
 * Puts a playback under an entity's lifecycle: it is built in OnCreated, updated in OnFrame,
 * stopped in OnDisabled and dropped in OnDestroyed. The player keeps its own copy of the settings,
 * so they can be set before the playback exists. After an update ShowFrame copies a changed
 * picture into the target texture and passes it to onFrame. Playback callbacks are raised as
 * events, and _updating marks the time in which their handlers may run.
 */
#include "engine/video/VideoPlayer.h"
#include <algorithm>
#include <cmath>
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Texture2D.h"
#include "engine/video/VideoPlayback.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnCreated() {
    _playback = std::make_unique<VideoPlayback>(&audio::GetMixer());
    _playback->SetLooping(_looping);
    audio::GetMixer().SetVolume(_playback->audioChannel(), _volume);
    ApplySource();
    _playback->onPrepared = [this] { prepareCompleted.Raise(this); };
    _playback->onLoopPointReached = [this] { loopPointReached.Raise(this); };
    _playback->onError = [this](const std::string& message) { errorReceived.Raise(this, message); };
}

void VideoPlayer::OnEnabled() {
    if (_playOnAwake && !sourcePath().empty()) Play();
}

void VideoPlayer::OnFrame() {
    if (!_playback) return;
    _updating = true;
    _playback->Update(Time::deltaTime);
    _updating = false;
    // A handler destroyed the player during Update; only now has the playback's own code returned,
    // so it can be deleted.
    if (_releaseAfterUpdate) {
        _playback.reset();
        return;
    }
    ShowFrame();
}

void VideoPlayer::OnDisabled() {
    if (_playback) _playback->Stop();
}

void VideoPlayer::OnDestroyed() {
    if (!_playback) return;
    // Destroyed from one of its own handlers: the playback is still on the stack.
    if (_updating) {
        _playback->Stop();
        _releaseAfterUpdate = true;
        return;
    }
    _playback.reset();
}

void VideoPlayer::ShowFrame() {
    const VideoFrame* f = _playback->frame();
    // A real picture has a serial of at least 1, so 0 in _shownSerial means not shown yet. After
    // Stop there is no frame, and the target keeps its last pixels.
    if (!f || _playback->frameSerial() == _shownSerial) return;
    _shownSerial = _playback->frameSerial();
    if (_target) {
        if (_target->width() != f->width || _target->height() != f->height)
            _target->Reinitialize(f->width, f->height);
        _target->SetPixels32(f->pixels);
        _target->Apply();
    }
    if (onFrame) Guard("video onFrame", this, [&] { onFrame(*f); });
}

std::string VideoPlayer::sourcePath() const { return _clip ? _clip->file.string() : _url; }

void VideoPlayer::ApplySource() {
    if (_playback) _playback->SetSource(sourcePath());
}

void VideoPlayer::SetUrl(const std::string& path) {
    _url = path;
    // A clip takes precedence in sourcePath, so it has to go for the url to count.
    _clip.reset();
    ApplySource();
}

void VideoPlayer::SetClip(std::shared_ptr<VideoAsset> clip) {
    _clip = std::move(clip);
    // A null clip leaves the url in place, and the player falls back to it.
    if (_clip) _url.clear();
    ApplySource();
}

void VideoPlayer::SetLooping(bool on) {
    _looping = on;
    if (_playback) _playback->SetLooping(on);
}

void VideoPlayer::SetAudioOutputVolume(float volume) {
    // clamp would let NaN through to the mixer; a volume of 1.5 becomes 1.
    if (!std::isfinite(volume)) return;
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_playback) audio::GetMixer().SetVolume(_playback->audioChannel(), _volume);
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture2D> texture) {
    _target = std::move(texture);
    _shownSerial = 0;  // fill the new target with the picture already showing
    // During an update this is left to OnFrame, which calls ShowFrame right after it.
    if (_playback && !_updating) ShowFrame();
}

bool VideoPlayer::Ready(const char* what) {
    if (_playback && isActiveAndEnabled()) return true;
    Log::Warning(Str("VideoPlayer: ", what, " on a disabled or inactive player on '",
                     entity() ? name() : std::string("?"), "' is ignored"));
    return false;
}

void VideoPlayer::Prepare() {
    if (Ready("Prepare")) _playback->Prepare();
}

void VideoPlayer::Play() {
    if (Ready("Play")) _playback->Play();
}

void VideoPlayer::Pause() {
    if (Ready("Pause")) _playback->Pause();
}

void VideoPlayer::Stop() {
    // Skips the Ready check, so stopping a disabled player works without a warning.
    if (_playback) _playback->Stop();
}

// These answer with neutral values while there is no playback.
bool VideoPlayer::isPrepared() const { return _playback && _playback->isPrepared(); }
bool VideoPlayer::isPlaying() const { return _playback && _playback->isPlaying(); }
double VideoPlayer::time() const { return _playback ? _playback->time() : 0.0; }
double VideoPlayer::length() const { return _playback ? _playback->length() : 0.0; }
int VideoPlayer::width() const { return _playback ? _playback->width() : 0; }
int VideoPlayer::height() const { return _playback ? _playback->height() : 0; }
const VideoFrame* VideoPlayer::frame() const { return _playback ? _playback->frame() : nullptr; }

}  // namespace engine
