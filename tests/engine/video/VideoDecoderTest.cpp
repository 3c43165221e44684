/*
 * Opens small test videos and checks the frames, times, sound and errors that a VideoDecoder hands
 * out. Decoding runs on a worker, so the tests poll with WaitFor until a state, a frame or a pass
 * end turns up. Frames are asked for by pass number and time within the pass; a request takes the
 * newest frame due and drops older ones. FramesOfPass therefore moves time on by one frame per
 * request when a test wants them all.
 */
#include "engine/video/VideoDecoder.h"
#include <gtest/gtest.h>
#include <cmath>
#include "tests/engine/video/VideoFixtures.h"

using namespace engine;
using namespace videotest;

namespace {

// Takes the frames of one pass one by one, stepping time a frame at a time.
std::vector<VideoFrame> FramesOfPass(VideoDecoder& d, int pass, int count) {
    std::vector<VideoFrame> frames;
    for (int k = 0; k < count; ++k) {
        VideoFrame f;
        // At ten frames a second, frame k is due at k * 0.1, so each request makes just one more
        // frame due. When a frame does not come, the loop ends and the list is short, which is why
        // callers check its size.
        if (!WaitFor([&] { return d.TryGetFrame(pass, k * 0.1, f); })) break;
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace

TEST(VideoDecoder, DecodesEveryFrameRightWayUp) {
    REQUIRE_TEST_VIDEOS();
    VideoDecoder d;
    d.Open(TestVideos().silent);
    ASSERT_TRUE(WaitFor([&] { return d.state() == VideoDecoder::State::Ready; }));
    VideoInfo info = d.info();
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_DOUBLE_EQ(info.frameRate, 10);
    EXPECT_NEAR(info.length, 1.0, 1e-3);
    EXPECT_FALSE(info.hasAudio);

    auto frames = FramesOfPass(d, 0, 10);
    ASSERT_EQ(frames.size(), 10u);
    for (size_t k = 0; k < frames.size(); ++k) {
        EXPECT_EQ(frames[k].width, 64);
        EXPECT_EQ(frames[k].height, 48);
        EXPECT_EQ(frames[k].pixels.size(), 64u * 48u);
        EXPECT_NEAR(frames[k].time, 0.1 * double(k), 1e-6);
        EXPECT_EQ(frames[k].pass, 0);
    }
    // The pass end is an optional that stays empty until the end is known. Ten frames of 0.1 s put
    // it at 1.0.
    ASSERT_TRUE(WaitFor([&] { return d.PassEnd(0).has_value(); }));
    EXPECT_NEAR(*d.PassEnd(0), 1.0, 1e-6);
    VideoFrame more;
    EXPECT_FALSE(d.TryGetFrame(0, 5.0, more));  // the pass is read to its end: no eleventh frame

    // The test picture has a rainbow strip near its bottom and black above it at the left; rows
    // in texture order run bottom-up, so the strip is at low row numbers.
    const VideoFrame& f = frames[0];
    EXPECT_TRUE(Near(FromTop(f, 0, 39), 255, 0, 0)) << "rainbow strip, left end";
    EXPECT_TRUE(Near(FromTop(f, 0, 8), 0, 0, 0));
    EXPECT_TRUE(Near(FromTop(f, 36, 20), 255, 255, 0)) << "yellow bar";
    EXPECT_TRUE(Near(FromTop(f, 12, 20), 0, 255, 255)) << "cyan bar";
    // The same pixel as the first check, by raw index: row 39 from the top of 48 is row 48 - 1 -
    // 39 = 8 from the bottom.
    EXPECT_TRUE(Near(f.pixels[0 + 8 * 64], 255, 0, 0));
}

TEST(VideoDecoder, LoopingGoesOnWithTheNextPass) {
    REQUIRE_TEST_VIDEOS();
    VideoDecoder d;
    d.SetLooping(true);
    d.Open(TestVideos().silent);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        auto frames = FramesOfPass(d, pass, 10);
        ASSERT_EQ(frames.size(), 10u);
        EXPECT_EQ(frames.front().pass, pass);
        // Times start from 0 in each pass, so the tenth frame is at 0.9 whatever the pass number.
        EXPECT_NEAR(frames.back().time, 0.9, 1e-6);
    }
}

TEST(VideoDecoder, TakesTheNewestDueFrameAndDropsOlderOnes) {
    REQUIRE_TEST_VIDEOS();
    VideoDecoder d;
    d.Open(TestVideos().silent);
    VideoFrame f;
    ASSERT_TRUE(WaitFor([&] {
        // The result is ignored on purpose: while the worker is still decoding, a poll may bring
        // an earlier frame such as 0.2, so the loop goes on until the frame at 0.4 has arrived.
        d.TryGetFrame(0, 0.45, f);
        return f.time > 0.35;
    }));
    EXPECT_NEAR(f.time, 0.4, 1e-6);            // never one that is not due yet
    EXPECT_FALSE(d.TryGetFrame(0, 0.45, f));   // nothing new is due
    VideoFrame next;
    ASSERT_TRUE(WaitFor([&] { return d.TryGetFrame(0, 0.5, next); }));
    EXPECT_NEAR(next.time, 0.5, 1e-6);         // the older ones are gone, not queued
}

TEST(VideoDecoder, RestartBeginsAgainFromTheFirstFrame) {
    REQUIRE_TEST_VIDEOS();
    VideoDecoder d;
    d.Open(TestVideos().silent);
    auto first = FramesOfPass(d, 0, 5);
    d.Restart();
    // A restart counts from pass 0 again, and all ten frames must come, not just the five that had
    // not been taken.
    auto again = FramesOfPass(d, 0, 10);
    ASSERT_EQ(again.size(), 10u);
    EXPECT_EQ(again[0].time, 0.0);
    EXPECT_EQ(again[0].pixels, first[0].pixels);
}

TEST(VideoDecoder, SoundtrackGoesToTheStream) {
    REQUIRE_TEST_VIDEOS();
    auto stream = std::make_shared<AudioStream>();
    VideoDecoder d;
    d.Open(TestVideos().clip, stream);
    ASSERT_TRUE(WaitFor([&] { return d.state() == VideoDecoder::State::Ready; }));
    EXPECT_TRUE(d.info().hasAudio);
    auto frames = FramesOfPass(d, 0, 10);
    EXPECT_EQ(frames.size(), 10u);
    ASSERT_TRUE(WaitFor([&] { return d.PassEnd(0).has_value(); }));
    EXPECT_NEAR(*d.PassEnd(0), 1.0, 0.05);

    // Nothing plays the stream, so the second of sound is still buffered: about MixRate samples
    // for each of two channels.
    const int n = stream->Buffered();
    EXPECT_NEAR(n, MixRate, MixRate / 20);
    std::vector<float> s(size_t(n) * 2);
    stream->Pull(s.data(), n);
    double sum = 0, crossings = 0;
    // Only the middle 80% is measured, which keeps the start and end of the sound out of the
    // result. The samples are interleaved, left at 2 * i and right at 2 * i + 1, and both channels
    // must match.
    for (int i = n / 10; i < n * 9 / 10; ++i) {
        sum += double(s[2 * i]) * s[2 * i];
        if (s[2 * (i - 1)] < 0 && s[2 * i] >= 0) ++crossings;
        EXPECT_EQ(s[2 * i], s[2 * i + 1]);
    }
    // The sine source plays at an eighth of full scale.
    EXPECT_NEAR(std::sqrt(sum / (n * 0.8)), 0.125 / std::sqrt(2.0), 0.01);
    // Upward zero crossings count whole cycles. The measured part lasts 0.8 * n / MixRate seconds,
    // so about 352 crossings in 0.8 s give 440 Hz.
    EXPECT_NEAR(crossings / 0.8 * MixRate / n, 440, 5);
}

TEST(VideoDecoder, BadFilesFail) {
    REQUIRE_TEST_VIDEOS();
    struct Case { const char* what; std::string path; const char* reason; };
    const Videos& v = TestVideos();
    const Case cases[] = {
        {"missing", v.missing, "cannot open"},
        {"garbage", v.garbage, ""},
        {"sound only", v.soundOnly, "no picture"},
        {"index lost", v.noIndex, ""},
        {"empty path", "", "cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VideoDecoder d;
        d.Open(c.path);
        // Open reports no result itself; a failure shows up later as a state, with the reason in
        // error().
        ASSERT_TRUE(WaitFor([&] { return d.state() == VideoDecoder::State::Failed; }));
        EXPECT_NE(d.error().find(c.reason), std::string::npos) << d.error();
        VideoFrame f;
        // Even at a time far beyond any frame, a failed decoder has nothing to give.
        EXPECT_FALSE(d.TryGetFrame(0, 100, f));
    }
}

TEST(VideoDecoder, ClosesWhileTheWorkerWaits) {
    REQUIRE_TEST_VIDEOS();
    // Nobody takes frames, so the worker sits on a full queue; closing must still be prompt.
    VideoDecoder d;
    // Looping keeps the worker supplied with frames, so it cannot simply finish the file before
    // the close.
    d.SetLooping(true);
    d.Open(TestVideos().silent);
    ASSERT_TRUE(WaitFor([&] { return d.state() == VideoDecoder::State::Ready; }));
    // Gives the worker time to fill the queue and start waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    d.Close();
    // Checked without WaitFor: the decoder must already be idle when Close returns.
    EXPECT_EQ(d.state(), VideoDecoder::State::Idle);
}
