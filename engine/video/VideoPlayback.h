// Plays one video on the frame clock: what a video player component drives.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ScreenSaver.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

/// Main thread only. Time moves with Update(dt) while playing; the picture is the newest frame due
/// at that time. Rules:
/// - Prepare opens the file in the background; onPrepared fires from Update once the first frame
///   is decoded (isPrepared from then on). Play and Pause prepare first when needed.
/// - isPlaying is true from Play until Pause, Stop, an error or the end of a clip that does not
///   loop; while it is still preparing, time stays at 0.
/// - A clip that ends without looping keeps its last picture and releases its decoder.
/// - onLoopPointReached fires at the end of every pass. Looping: time wraps to the start and play
///   goes on. Not looping: play stops on the last frame; the next Play starts from the beginning.
/// - A missing file or one that cannot be decoded fires onError (once) and leaves it stopped.
/// - Stop releases the file: not prepared, time 0, no frame.
/// The soundtrack plays on a mixer channel of its own (audioChannel(), for volume and mute).
/// Callbacks may call back into this object; exceptions they throw are logged.
class VideoPlayback {
public:
    /// mixer may be null: no sound. It must outlive this object.
    explicit VideoPlayback(Mixer* mixer = nullptr);
    ~VideoPlayback();
    VideoPlayback(const VideoPlayback&) = delete;
    VideoPlayback& operator=(const VideoPlayback&) = delete;

    /// A file path; changing it stops what plays.
    void SetSource(const std::string& path);
    const std::string& source() const { return _source; }
    void SetLooping(bool on);
    bool isLooping() const { return _looping; }

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    void Update(double deltaSeconds);

    bool isPrepared() const { return _prepared; }
    bool isPlaying() const { return _playing; }
    /// Seconds into the current pass.
    double time() const { return _time; }
    /// Seconds; the container's figure until the first pass has been read to its end.
    double length() const;
    int width() const { return _info.width; }
    int height() const { return _info.height; }

    /// The picture to show; null until the first frame and after Stop.
    const VideoFrame* frame() const { return _hasFrame ? &_frame : nullptr; }
    /// Changes whenever frame() does, so a texture is refilled only then.
    uint64_t frameSerial() const { return _serial; }
    ChannelId audioChannel() const { return _channel; }
    /// False while idle and once a clip has ended without looping.
    bool holdsDecoder() const { return _decoder != nullptr; }

    std::function<void()> onPrepared;
    std::function<void()> onLoopPointReached;
    std::function<void(const std::string&)> onError;

private:
    enum class Phase { Idle, Preparing, Prepared };

    bool Fire(const std::function<void()>& fn);
    void Fail(const std::string& message);
    void Release();
    void Open();
    void StartSound();
    bool TakeFrame();
    bool AtEnd();

    Mixer* _mixer;
    ChannelId _channel = NoChannel;
    std::shared_ptr<AudioStream> _stream;
    std::unique_ptr<VideoDecoder> _decoder;
    std::string _source;
    bool _looping = false;

    Phase _phase = Phase::Idle;
    bool _prepared = false;
    ScreenSaver::Hold _playing;  // a playing video keeps the display awake
    bool _ended = false;        // stopped on the last frame of a clip that does not loop
    bool _soundAttached = false;
    bool _reopening = false;    // opened again after its end: prepared already, told no more
    double _time = 0;
    int _pass = 0;
    VideoInfo _info;
    VideoFrame _frame;
    bool _hasFrame = false;
    uint64_t _serial = 0;
    uint64_t _epoch = 0;        // bumped when a callback or call replaces the playback state
};

}  // namespace engine
