// A component that plays a video into a texture, with its soundtrack through the mixer.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/video/VideoFrame.h"

namespace engine {

class Texture2D;
class VideoPlayback;
struct VideoAsset;

/// Runs on the frame clock (scaled time: a paused game pauses its videos) on top of
/// VideoPlayback, whose rules it keeps: prepareCompleted once the first frame is decoded,
/// loopPointReached at the end of every pass, errorReceived once for a missing or undecodable
/// file (which leaves it stopped). Handlers may call back into the player.
///
/// The source is a file path (url) or a shipped VideoAsset; setting one replaces the other and
/// stops what plays. Each new picture is copied into targetTexture (resized to the video) and
/// handed to onFrame. Disabling the component or deactivating its entity stops it; with
/// playOnAwake and a source it plays again on being enabled. A copy made by Instantiate keeps the
/// settings and target but starts with no event handlers and no onFrame.
class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& url() const { return _url; }
    void SetUrl(const std::string& path);
    const std::shared_ptr<VideoAsset>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<VideoAsset> clip);
    /// The file that plays: the clip's when there is one, else url.
    std::string sourcePath() const;

    bool isLooping() const { return _looping; }
    void SetLooping(bool on);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }
    /// The soundtrack's volume, 0..1.
    float audioOutputVolume() const { return _volume; }
    void SetAudioOutputVolume(float volume);

    const std::shared_ptr<Texture2D>& targetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture2D> texture);
    /// Called with every new picture, after the texture has been filled.
    Fresh<std::function<void(const VideoFrame&)>> onFrame;

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool isPrepared() const;
    bool isPlaying() const;
    /// Seconds into the current pass.
    double time() const;
    /// Seconds; 0 until prepared.
    double length() const;
    int width() const;
    int height() const;
    /// The picture showing; null until the first frame and after Stop.
    const VideoFrame* frame() const;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, std::string> errorReceived;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool Ready(const char* what);
    void ApplySource();
    void ShowFrame();

    std::string _url;
    std::shared_ptr<VideoAsset> _clip;
    bool _looping = false;
    bool _playOnAwake = true;
    float _volume = 1;
    std::shared_ptr<Texture2D> _target;

    Fresh<std::unique_ptr<VideoPlayback>> _playback;
    Fresh<uint64_t> _shownSerial{0};
    Fresh<bool> _updating{false};        // inside the playback's update, where its handlers run
    Fresh<bool> _releaseAfterUpdate{false};
};

}  // namespace engine
