/*
 * Keeps the state of all channels behind one lock and mixes them into stereo float. Control calls
 * find their channel by id and change what the next block will read; an unknown id is ignored or
 * gets a neutral answer. Render works block by block: it clears the output, RenderBlock adds each
 * unpaused channel's stream or clip and then its one-shots, and the limiter runs over the sum. The
 * voices add to the buffer rather than overwrite it, so the clearing has to come first.
 */
#include "engine/audio/Mixer.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Guard.h"

namespace engine {
namespace {

// Mixes one clip voice into out; false once a non-looping voice runs off its end.
bool MixVoice(const AudioClip& clip, ClipReader* reader, double& pos, double step, bool loop, float gain,
              float* out, int frames) {
    const int16_t* s = clip.pcm().data();
    const int c = clip.pcmChannels();
    const int right = c - 1;  // a mono clip reads its one sample for both sides
    constexpr float k = AudioClip::PcmScale;
    const int64_t n = clip.frameCount();
    // An empty clip ends at once even when looping, which also keeps zero out of the fmod below.
    if (n == 0) return false;
    const double end = double(n);
    for (int i = 0; i < frames; ++i) {
        if (pos >= end || pos < 0) {
            if (!loop) return false;
            // Wrapping keeps the fraction, so a loop stays in step at any pitch: in a clip of 100
            // frames 101.5 becomes 1.5, and playing backwards -0.5 becomes 99.5.
            pos = std::fmod(pos, end);
            if (pos < 0) pos += end;
        }
        auto i0 = int64_t(pos);
        float frac = float(pos - double(i0));
        // The last frame blends into frame 0 in a loop and into itself otherwise. At position
        // 2.25, with samples 0.4 and 0.8 in frames 2 and 3, the output before gain is 0.5.
        int64_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        float l0, r0, l1, r1;
        if (reader) {
            // Copied out first: reading i1 may move the reader's window off i0.
            const float* a = reader->Frame(i0);
            l0 = a[0];
            r0 = a[1];
            const float* b = reader->Frame(i1);
            l1 = b[0];
            r1 = b[1];
        } else {
            const int16_t* a = s + c * i0;
            const int16_t* b = s + c * i1;
            l0 = a[0] * k, r0 = a[right] * k, l1 = b[0] * k, r1 = b[right] * k;
        }
        out[2 * i] += (l0 + (l1 - l0) * frac) * gain;
        out[2 * i + 1] += (r0 + (r1 - r0) * frac) * gain;
        pos += step;
    }
    // A voice that lands exactly on its end has finished; let IsPlaying say so now.
    return loop || (pos < end && pos >= 0);
}

std::unique_ptr<ClipReader> ReaderFor(const AudioClipPtr& clip) {
    return clip && clip->streamed() ? std::make_unique<ClipReader>(clip) : nullptr;
}

double StartPosition(const AudioClip& clip, float pitch) {
    // Backwards play starts on the last frame, since from 0 it would run off after one frame. The
    // max keeps an empty clip at 0 instead of -1.
    return pitch < 0 ? std::max<double>(0, double(clip.frameCount() - 1)) : 0.0;
}

}  // namespace

ChannelId Mixer::CreateChannel() {
    std::lock_guard lock(_m);
    ChannelId id = _next++;
    // When the counter wraps round, NoChannel is skipped so that it is not given out as an id.
    if (_next == NoChannel) _next = 1;
    _channels[id].oneShots.reserve(8);
    return id;
}

void Mixer::DestroyChannel(ChannelId id) {
    std::lock_guard lock(_m);
    _channels.erase(id);
}

int Mixer::ChannelCount() const {
    std::lock_guard lock(_m);
    return int(_channels.size());
}

// Call with _m held, and use the pointer only while it is: DestroyChannel can erase the channel
// once the lock is free.
Mixer::Channel* Mixer::Find(ChannelId id) {
    auto it = _channels.find(id);
    return it == _channels.end() ? nullptr : &it->second;
}

const Mixer::Channel* Mixer::Find(ChannelId id) const {
    auto it = _channels.find(id);
    return it == _channels.end() ? nullptr : &it->second;
}

void Mixer::SetClip(ChannelId id, AudioClipPtr clip) {
    std::lock_guard lock(_m);
    Channel* c = Find(id);
    // The same clip again changes nothing, so a playing voice carries on.
    if (!c || c->clip == clip) return;
    c->clip = std::move(clip);
    c->playing = false;
    c->main = {};
    // Negative means no start time was asked for; Play then picks the start from the pitch.
    c->startAt = -1;
}

AudioClipPtr Mixer::Clip(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c ? c->clip : nullptr;
}

bool Mixer::Play(ChannelId id) {
    std::lock_guard lock(_m);
    Channel* c = Find(id);
    if (!c || !c->clip) return false;
    // RenderBlock prefers a stream to the clip, so one left here would keep the clip from being
    // heard.
    c->stream.reset();
    double start = c->startAt >= 0 ? c->startAt : StartPosition(*c->clip, c->pitch);
    // A new voice each time, with its own reader if the clip is streamed, so Play on a playing
    // channel restarts it.
    c->main = {c->clip, start, 1, ReaderFor(c->clip)};
    c->startAt = -1;
    c->playing = true;
    c->paused = false;
    return true;
}

bool Mixer::Play(ChannelId id, AudioClipPtr clip) {
    SetClip(id, std::move(clip));
    return Play(id);
}

void Mixer::PlayOneShot(ChannelId id, AudioClipPtr clip, float volumeScale) {
    if (!clip) return;
    std::lock_guard lock(_m);
    Channel* c = Find(id);
    if (!c) return;
    double start = StartPosition(*clip, c->pitch);
    // Made before clip is moved into the voice below, which leaves it empty.
    auto reader = ReaderFor(clip);
    c->oneShots.push_back({std::move(clip), start, std::max(0.0f, volumeScale), std::move(reader)});
}

void Mixer::PlayStream(ChannelId id, std::shared_ptr<AudioStream> stream) {
    std::lock_guard lock(_m);
    Channel* c = Find(id);
    if (!c) return;
    c->main = {};
    c->stream = std::move(stream);
    // A null stream just leaves the main voice stopped.
    c->playing = c->stream != nullptr;
    c->paused = false;
}

void Mixer::Pause(ChannelId id) {
    std::lock_guard lock(_m);
    // Holds the whole channel, one-shots included. A one-shot added meanwhile waits for Resume,
    // while Play and PlayStream clear the pause themselves.
    if (Channel* c = Find(id)) c->paused = true;
}

void Mixer::Resume(ChannelId id) {
    std::lock_guard lock(_m);
    if (Channel* c = Find(id)) c->paused = false;
}

void Mixer::Stop(ChannelId id) {
    std::lock_guard lock(_m);
    Channel* c = Find(id);
    if (!c) return;
    c->playing = false;
    c->paused = false;
    c->main = {};
    c->startAt = -1;
    c->stream.reset();
    c->oneShots.clear();
}

bool Mixer::IsPlaying(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c && c->playing && !c->paused;
}

bool Mixer::IsPaused(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c && c->paused;
}

int Mixer::OneShotCount(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c ? int(c->oneShots.size()) : 0;
}

double Mixer::Time(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    if (!c) return 0;
    // With no time set startAt is -1, which reads as 0 here.
    if (!c->playing) return std::max(0.0, c->startAt) / MixRate;
    if (c->stream) return double(c->stream->FramesPulled()) / MixRate;
    return c->main.pos / MixRate;
}

void Mixer::SetTime(ChannelId id, double seconds) {
    std::lock_guard lock(_m);
    Channel* c = Find(id);
    if (!c || !c->clip || !std::isfinite(seconds)) return;
    // The position stays on a real frame: 2 seconds into a clip of 48000 frames gives 47999.
    double last = std::max(0.0, double(c->clip->frameCount()) - 1);
    double pos = std::clamp(seconds * MixRate, 0.0, last);
    // A sounding clip jumps at once. A stopped one, or one set aside for a stream, keeps the time
    // for the next Play.
    if (c->playing && c->main.clip)
        c->main.pos = pos;
    else
        c->startAt = pos;
}

void Mixer::SetVolume(ChannelId id, float volume) {
    std::lock_guard lock(_m);
    if (Channel* c = Find(id)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::Volume(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c ? c->volume : 0.0f;
}

void Mixer::SetMute(ChannelId id, bool mute) {
    std::lock_guard lock(_m);
    if (Channel* c = Find(id)) c->mute = mute;
}

bool Mixer::Mute(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c && c->mute;
}

void Mixer::SetLoop(ChannelId id, bool loop) {
    std::lock_guard lock(_m);
    if (Channel* c = Find(id)) c->loop = loop;
}

bool Mixer::Loop(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c && c->loop;
}

void Mixer::SetPitch(ChannelId id, float pitch) {
    // NaN would pass through the clamp and get into the voice's position with the first step.
    if (!std::isfinite(pitch)) return;
    std::lock_guard lock(_m);
    if (Channel* c = Find(id)) c->pitch = std::clamp(pitch, -3.0f, 3.0f);
}

float Mixer::Pitch(ChannelId id) const {
    std::lock_guard lock(_m);
    const Channel* c = Find(id);
    return c ? c->pitch : 1.0f;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_m);
    _master = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::MasterVolume() const {
    std::lock_guard lock(_m);
    return _master;
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard lock(_m);
    _paused = paused;
}

bool Mixer::Paused() const {
    std::lock_guard lock(_m);
    return _paused;
}

int64_t Mixer::FramesRendered() const {
    std::lock_guard lock(_m);
    return _rendered;
}

void Mixer::Render(float* out, int frames) {
    for (int done = 0; done < frames;) {
        // The lock is let go between blocks, so control calls need not wait for a long request to
        // finish.
        int n = std::min(Block, frames - done);
        float* dst = out + size_t(done) * 2;
        std::fill(dst, dst + size_t(n) * 2, 0.0f);
        std::exception_ptr error;
        {
            std::lock_guard lock(_m);
            if (!_paused) error = Capture([&] { RenderBlock(dst, n); });
            // This may be the sound device's thread: a block that failed plays as silence (half
            // a mix would click), and only the first failure is logged, not one line per block.
            if (error) std::fill(dst, dst + size_t(n) * 2, 0.0f);
            // Runs on paused and failed blocks too, so the limiter's envelope goes on releasing
            // through the silence and the frame count keeps up with the output.
            _limiter.Process(dst, n);
            _rendered += n;
        }
        // Reported after the lock is released, so that logging does not hold up the control calls.
        if (error && !_mixFailed.exchange(true)) ReportError("audio mixing", nullptr, error);
        done += n;
    }
}

void Mixer::RenderBlock(float* out, int frames) {
    for (auto& [id, c] : _channels) {
        if (c.paused) continue;
        // A muted channel is still mixed, at gain 0, so its voices move on and unmuting finds them
        // where they would have been.
        const float gain = c.mute ? 0.0f : c.volume * _master;
        if (c.stream) {
            MixStream(c, gain, out, frames);
        } else if (c.playing && c.main.clip) {
            if (!MixVoice(*c.main.clip, c.main.reader.get(), c.main.pos, c.pitch, c.loop, gain, out, frames)) {
                c.playing = false;
                c.main.pos = 0;
            }
        }
        for (size_t i = 0; i < c.oneShots.size();) {
            Voice& v = c.oneShots[i];
            // One-shots do not loop, but they follow the channel's current pitch and volume, even
            // when these change after the start.
            if (MixVoice(*v.clip, v.reader.get(), v.pos, c.pitch, false, gain * v.scale, out, frames)) {
                ++i;
            } else {
                // The last voice takes the finished one's place and i stays put, so the moved
                // voice is mixed next. With three voices and the first one done, the third moves
                // to slot 0. Order does not matter in a sum.
                std::swap(v, c.oneShots.back());
                c.oneShots.pop_back();
            }
        }
    }
}

void Mixer::MixStream(Channel& c, float gain, float* out, int frames) {
    // A stream that runs short gives fewer frames, and it adds nothing to the rest of the block.
    int got = c.stream->Pull(_scratch.data(), frames);
    for (int i = 0; i < got * 2; ++i) out[i] += _scratch[size_t(i)] * gain;
}

}  // namespace engine
