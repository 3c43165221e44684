/*
 * Demuxes and decodes a media file with FFmpeg, handing RGBA pictures and interleaved stereo float
 * sound to the caller's sinks. Open sets up the demuxer and decoders; after that each call to Next
 * reads one packet, sends it to its decoder and passes on whatever frames come out, all before it
 * returns. Video frames go through ToRgba, audio frames through EmitAudio, and the two share one
 * packet, one frame and one start time. When reading ends, Next drains the decoders and the
 * resampler once; Rewind flushes them to play again.
 */
#include "engine/video/MediaReader.h"
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>
#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Checked on opening and again for each frame, since a stream may change size midway. It also
// keeps a row's byte count small: 8192 * 4 = 32768.
constexpr int MaxSide = 8192;
constexpr int64_t FullSizePixels = int64_t(1) << 20;  // about a 1280 x 800 picture

std::string ErrorText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// FFmpeg's own messages go to our log, and only the ones that matter.
void ForwardLog(void* avcl, int level, const char* fmt, va_list args) {
    // FFmpeg's level numbers rise as messages get less serious, so this keeps errors and anything
    // worse.
    if (level > AV_LOG_ERROR) return;
    char line[512];
    int prefix = 1;
    av_log_format_line2(avcl, level, fmt, args, line, sizeof line, &prefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) Log::Warning("video: " + text);
}

void InstallLogOnce() {
    // The callback is global to the process, so one installation serves every reader, and
    // call_once allows readers to be opened on several threads.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(ForwardLog); });
}

// Returns a context the caller must free, or nullptr with error filled in. Only the failure paths
// touch error.
AVCodecContext* OpenDecoder(AVStream* stream, int threads, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = Str("no decoder for ", avcodec_get_name(stream->codecpar->codec_id));
        return nullptr;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) {
        error = "out of memory";
        return nullptr;
    }
    int r = avcodec_parameters_to_context(ctx, stream->codecpar);
    ctx->thread_count = threads;
    // Tells the decoder the unit of the packets' timestamps.
    ctx->pkt_timebase = stream->time_base;
    if (r >= 0) r = avcodec_open2(ctx, codec, nullptr);
    if (r < 0) {
        error = Str("cannot open the ", codec->name, " decoder: ", ErrorText(r));
        // Also sets ctx to nullptr, so the return below reports the failure.
        avcodec_free_context(&ctx);
    }
    return ctx;
}

}  // namespace

// Owns the FFmpeg objects of one open file. A null fmt means nothing is open, and a null audio
// means the file plays without sound.
struct MediaReader::Impl {
    std::string path;
    bool withAudio = false;
    VideoInfo info;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1, audioIndex = -1;
    SwsContext* sws = nullptr;
    const SwsContext* swsFor = nullptr;   // the context the colour details below were set on
    int swsSpace = -1, swsRange = -1;
    SwrContext* swr = nullptr;
    bool mono = false;                    // the resampler's output is mono, widened here
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    double start = 0;          // seconds subtracted from every timestamp
    // Open replaces this with the file's own rate; ReceiveVideo uses it to step over missing
    // timestamps.
    double frameDuration = 0.04;
    // -1 until a first frame has been received.
    double lastVideoTime = -1;
    bool draining = false;
    bool warnedBadPacket = false;
    // Reused between calls: the audio sink gets a pointer into it that the next EmitAudio
    // overwrites, so a sink must copy what it wants to keep.
    std::vector<float> audioOut;

    ~Impl() { Free(); }

    // Works on a half-opened reader too, since each of these calls accepts null. The others null
    // the pointer themselves; sws_freeContext takes it by value, so it is cleared by hand.
    void Free() {
        sws_freeContext(sws);
        sws = nullptr;
        swsFor = nullptr;
        swr_free(&swr);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&fmt);
        av_packet_free(&packet);
        av_frame_free(&frame);
        videoIndex = audioIndex = -1;
    }

    // Converts a stream timestamp to seconds from the start: 180000 in units of 1/90000 with start
    // = 0.5 gives 1.5. Negative means no timestamp, or one that lies before the start.
    double Seconds(int64_t ts, AVRational base) const {
        return ts == AV_NOPTS_VALUE ? -1 : double(ts) * av_q2d(base) - start;
    }

    bool Open(std::string& error);
    void Send(AVCodecContext* ctx, const AVPacket* pkt);
    void ReceiveVideo(const VideoSink& sink);
    void ReceiveAudio(const AudioSink& sink);
    bool ToRgba(const AVFrame* f, VideoFrame& out);
    float pictureScale = 1;
    void EmitAudio(const AVFrame* f, const AudioSink& sink);
};

// Leaves whatever it has created in place on failure; MediaReader::Open frees it.
bool MediaReader::Impl::Open(std::string& error) {
    InstallLogOnce();
    // Local files only: a crafted playlist must not reach out to the network.
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    int r = avformat_open_input(&fmt, path.c_str(), nullptr, &opts);
    // avformat_open_input leaves the options it did not use in the dictionary, so it has to be
    // freed on success and failure alike.
    av_dict_free(&opts);
    if (r < 0) {
        error = Str("cannot open ", path, ": ", ErrorText(r));
        return false;
    }
    if ((r = avformat_find_stream_info(fmt, nullptr)) < 0) {
        error = Str(path, " is not a video we can read: ", ErrorText(r));
        return false;
    }
    videoIndex = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) {
        error = Str(path, " has no picture");
        return false;
    }
    AVStream* vs = fmt->streams[videoIndex];
    // Each frame thread holds a decoder's worth of pictures, several frames of 5 MB each at
    // 2048 x 1536: a full-window clip decodes on one thread, still over four times real time
    // with its colour conversion. Small clips keep the threads, so they keep pace with their sound
    // even in a slow (sanitized) build.
    const int64_t pixels = int64_t(vs->codecpar->width) * vs->codecpar->height;
    const unsigned most = pixels >= FullSizePixels ? 1u : 4u;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1. A
    // small clip on 16 cores gets 4.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, most));
    if (!(video = OpenDecoder(vs, threads, error))) return false;
    if (video->width < 1 || video->height < 1 || video->width > MaxSide ||
        video->height > MaxSide) {
        error = Str(path, " has an unusable size ", video->width, " x ", video->height);
        return false;
    }

    if (withAudio) {
        // Passing videoIndex makes FFmpeg prefer sound that belongs to the same programme as the
        // chosen picture.
        audioIndex = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
        if (audioIndex >= 0) {
            std::string audioError;
            audio = OpenDecoder(fmt->streams[audioIndex], 1, audioError);
            if (!audio) {
                Log::Warning(Str("video: ", path, " plays without sound: ", audioError));
                // Missing sound does not fail the open. No packet has stream index -1, so Next
                // passes over the audio packets.
                audioIndex = -1;
            }
        }
    }

    // The picture's start is taken off the audio times as well, which keeps the two in step: sound
    // that begins 0.2 s after the picture is still reported at 0.2.
    if (vs->start_time != AV_NOPTS_VALUE)
        start = double(vs->start_time) * av_q2d(vs->time_base);
    else if (fmt->start_time != AV_NOPTS_VALUE)
        start = double(fmt->start_time) / AV_TIME_BASE;
    AVRational rate = av_guess_frame_rate(fmt, vs, nullptr);
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    // A missing or implausible rate counts as 25 frames per second, 0.04 s each.
    if (fps <= 0 || fps > 1000) fps = 25;
    frameDuration = 1.0 / fps;

    info.width = video->width;
    info.height = video->height;
    info.frameRate = fps;
    info.hasAudio = audio != nullptr;
    if (fmt->duration > 0)
        info.length = double(fmt->duration) / AV_TIME_BASE;
    else if (vs->duration > 0)
        info.length = double(vs->duration) * av_q2d(vs->time_base);

    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (!packet || !frame) {
        error = "out of memory";
        return false;
    }
    return true;
}

// A null packet tells the decoder that no more input follows, so it gives out the frames it was
// holding back.
void MediaReader::Impl::Send(AVCodecContext* ctx, const AVPacket* pkt) {
    int r = avcodec_send_packet(ctx, pkt);
    // AVERROR_EOF and EAGAIN describe the decoder's state, not the data, so they are not reported
    // as damage.
    if (r < 0 && r != AVERROR_EOF && r != AVERROR(EAGAIN) && !warnedBadPacket) {
        warnedBadPacket = true;  // once per file: a damaged stream would repeat it every packet
        Log::Warning(Str("video: damaged data in ", path, ": ", ErrorText(r)));
    }
}

// Returns false when the picture cannot be converted, and ReceiveVideo then drops that frame and
// goes on.
bool MediaReader::Impl::ToRgba(const AVFrame* f, VideoFrame& out) {
    if (f->width < 1 || f->height < 1 || f->width > MaxSide || f->height > MaxSide) return false;
    // Scaled in the one pass that converts the colours: a full-screen clip shown in a small window
    // queues frames of the window's size, not megabytes more each.
    const int w = std::max(1, int(std::lround(f->width * pictureScale)));
    const int h = std::max(1, int(std::lround(f->height * pictureScale)));
    // Gives back the same context while sizes and format stay the same and otherwise replaces it.
    // Area averaging is used for shrinking, as bilinear sampling would skip source pixels at
    // strong reductions.
    sws = sws_getCachedContext(sws, f->width, f->height, AVPixelFormat(f->format), w, h, AV_PIX_FMT_RGBA,
                               w < f->width ? SWS_AREA : SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws) return false;
    // The stream says which matrix and range its colours use; the default is SD video's.
    int space = f->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : int(f->colorspace);
    int fullRange = f->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    // The details are left alone while context, matrix and range all match the last ones set.
    if (sws != swsFor || space != swsSpace || fullRange != swsRange) {
        int *inv, *tbl, srcRange, dstRange, brightness, contrast, saturation;
        if (sws_getColorspaceDetails(sws, &inv, &srcRange, &tbl, &dstRange, &brightness,
                                     &contrast, &saturation) >= 0) {
            // The 1 after the tables asks for full-range output, so RGB spans 0 to 255.
            sws_setColorspaceDetails(sws, sws_getCoefficients(space), fullRange, tbl, 1,
                                     brightness, contrast, saturation);
        }
        swsFor = sws;
        swsSpace = space;
        swsRange = fullRange;
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * h);
    // Write the last row first: texture rows run bottom-up.
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(&out.pixels[size_t(h - 1) * w]), nullptr, nullptr, nullptr};
    // A negative stride makes each row land before the last one: with w = 4 and h = 3 the rows
    // start at pixels 8, 4 and 0.
    int stride[4] = {-w * 4, 0, 0, 0};
    return sws_scale(sws, f->data, f->linesize, 0, f->height, dst, stride) == h;
}

// One packet may yield no frame or several, so this loops until the decoder has nothing more to
// give.
void MediaReader::Impl::ReceiveVideo(const VideoSink& sink) {
    while (avcodec_receive_frame(video, frame) == 0) {
        VideoFrame out;
        double t = Seconds(frame->best_effort_timestamp, fmt->streams[videoIndex]->time_base);
        // Continues from the previous frame: after 1.00 s at 25 frames per second, one without a
        // timestamp gets 1.04. A first frame without one falls to 0 below.
        if (t < 0 && lastVideoTime >= 0) t = lastVideoTime + frameDuration;
        out.time = std::max(0.0, t);
        // Set before the conversion, so a dropped picture still moves the clock on.
        lastVideoTime = out.time;
        bool ok = ToRgba(frame, out);
        av_frame_unref(frame);
        if (ok) sink(std::move(out));
    }
}

// A null f flushes the resampler's tail and is only passed once swr exists, because the setup
// below reads the frame.
void MediaReader::Impl::EmitAudio(const AVFrame* f, const AudioSink& sink) {
    // Created from the first decoded frame, whose format, rate and layout are those of the actual
    // samples.
    if (!swr) {
        AVChannelLayout inLayout{};
        if (f->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || f->ch_layout.nb_channels == 0)
            av_channel_layout_default(&inLayout, std::max(1, f->ch_layout.nb_channels));
        else
            av_channel_layout_copy(&inLayout, &f->ch_layout);
        // Mono is copied to both sides below, at full level; the resampler's own mono-to-stereo
        // mix would make it 3 dB quieter than the same sound played as a clip.
        mono = inLayout.nb_channels == 1;
        AVChannelLayout outLayout{};
        av_channel_layout_default(&outLayout, mono ? 1 : 2);
        int r = swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_FLT, MixRate, &inLayout,
                                    AVSampleFormat(f->format), f->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&inLayout);
        if (r < 0 || swr_init(swr) < 0) {
            // Resets swr to null, so this frame is silent and the next one tries the setup again.
            swr_free(&swr);
            return;
        }
    }
    // Upper bound on the output, counting samples the resampler kept from earlier calls.
    int room = swr_get_out_samples(swr, f ? f->nb_samples : 0);
    if (room <= 0) return;
    // Two floats per sample even for mono, which leaves room for the widening below.
    audioOut.resize(size_t(room) * 2);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(audioOut.data())};
    auto in = f ? const_cast<const uint8_t**>(f->extended_data) : nullptr;
    int got = swr_convert(swr, out, room, in, f ? f->nb_samples : 0);
    if (got <= 0) return;
    // With got = 3, a b c becomes a a b b c c, written from index 5 down to 0.
    if (mono) {
        // Widen in place from the back, so no sample is overwritten before it is read.
        for (size_t i = size_t(got); i-- > 0;) audioOut[2 * i] = audioOut[2 * i + 1] = audioOut[i];
    }
    // The flushed tail has no frame to take a time from, so the sink gets -1 and has to carry on
    // from the sound before it.
    double t = f ? Seconds(f->best_effort_timestamp, fmt->streams[audioIndex]->time_base) : -1;
    // got counts stereo pairs, so the buffer holds 2 * got floats.
    sink(audioOut.data(), got, t);
}

void MediaReader::Impl::ReceiveAudio(const AudioSink& sink) {
    while (avcodec_receive_frame(audio, frame) == 0) {
        EmitAudio(frame, sink);
        av_frame_unref(frame);
    }
}

MediaReader::MediaReader() : _impl(std::make_unique<Impl>()) {}
MediaReader::~MediaReader() = default;

// Closes the current file first, even if the new one then fails to open.
bool MediaReader::Open(const std::string& path, bool withAudio, std::string& error, float pictureScale) {
    _impl->Free();
    _impl->path = path;
    _impl->withAudio = withAudio;
    // Only shrinks: zero, negative, NaN and anything from 1 up mean full size.
    _impl->pictureScale = pictureScale > 0 && pictureScale < 1 ? pictureScale : 1.0f;
    _impl->info = {};
    if (_impl->Open(error)) return true;
    // Leaves fmt null, so Next and Rewind return false after a failed open.
    _impl->Free();
    return false;
}

const VideoInfo& MediaReader::info() const { return _impl->info; }

// True means there may be more to read, even if this packet gave no frame. The call that returns
// false at the end can still deliver the last frames to both sinks.
bool MediaReader::Next(const VideoSink& video, const AudioSink& audio) {
    Impl& m = *_impl;
    if (!m.fmt || m.draining) return false;
    int r = av_read_frame(m.fmt, m.packet);
    if (r < 0) {
        if (r != AVERROR_EOF) Log::Warning(Str("video: ", m.path, " ends early: ", ErrorText(r)));
        // Any read error ends the file the same way as its real end. Later calls return false at
        // once, so the drain below runs only once.
        m.draining = true;
        m.Send(m.video, nullptr);
        m.ReceiveVideo(video);
        if (m.audio) {
            m.Send(m.audio, nullptr);
            m.ReceiveAudio(audio);
            if (m.swr) m.EmitAudio(nullptr, audio);   // what the resampler still holds
        }
        return false;
    }
    if (m.packet->stream_index == m.videoIndex) {
        m.Send(m.video, m.packet);
        m.ReceiveVideo(video);
    } else if (m.packet->stream_index == m.audioIndex) {
        m.Send(m.audio, m.packet);
        m.ReceiveAudio(audio);
    }
    // Also releases packets of streams that are not played, before the packet is used again.
    av_packet_unref(m.packet);
    return true;
}

bool MediaReader::Rewind() {
    Impl& m = *_impl;
    if (!m.fmt) return false;
    int64_t to = m.fmt->start_time != AV_NOPTS_VALUE ? m.fmt->start_time : 0;
    // Stream -1 puts the times in AV_TIME_BASE units, and using the target as the upper limit too
    // keeps the seek from landing after the start.
    if (avformat_seek_file(m.fmt, -1, INT64_MIN, to, to, 0) < 0) {
        // Some files cannot seek; reading them again from the top does the same.
        std::string error;
        std::string path = m.path;
        bool ok = Open(path, m.withAudio, error);
        if (!ok) Log::Warning(Str("video: cannot go back to the start of ", path, ": ", error));
        return ok;
    }
    // Drops frames from the old position and lets a drained decoder accept packets again.
    avcodec_flush_buffers(m.video);
    if (m.audio) avcodec_flush_buffers(m.audio);
    // Throws away samples held from before the seek; EmitAudio builds a new resampler with the
    // next audio frame.
    swr_free(&m.swr);
    m.draining = false;
    m.lastVideoTime = -1;
    return true;
}

}  // namespace engine
