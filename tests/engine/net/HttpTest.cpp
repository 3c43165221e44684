/*
 * Runs the HTTP client against a server inside the test process and checks its results, limits,
 * aborts and shutdown. A request returns a handle at once, and its result waits in the MainThread
 * queue until the test drains it, so a callback runs only inside a drain. Most tests therefore go
 * through Fetch or RunUntil, which drain in a loop with a time limit. The offline switch, the
 * settings and the queue are shared by the whole process, so they are set back around each test.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include "LocalHttpServer.h"
#include "engine/core/MainThread.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Proxy settings taken from the environment could send requests for the local server
        // somewhere else.
        ClearProxyEnvironment();
        // The thread running the test takes the role of the main thread, the one that drains the
        // queue and runs the callbacks.
        MainThread::BindToCurrentThread();
        MainThread::Clear();
        Http::SetOffline(false);
        Settings::Set("network.reachable", "true");
    }
    void TearDown() override {
        // Transfers are stopped before the queue is cleared, so none of them can add a result
        // afterwards. The server is a member and is destroyed later still, once the client has let
        // go.
        Http::Shutdown();
        MainThread::Clear();
    }

    // Drains the main-thread queue until done() or the time is up; false on time-out.
    static bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            MainThread::Drain();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Runs a request to completion and gives its result.
    template <class Start>
    static HttpResult Fetch(Start start) {
        std::optional<HttpResult> got;
        start([&](const HttpResult& r) { got = r; });
        // EXPECT is used because the ASSERT macros return without a value and can't be used here.
        // After a time-out the caller gets an empty result, whose own checks then run.
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); })) << "no answer";
        return got.value_or(HttpResult{});
    }

    LocalHttpServer server;
};

// The callback must not run inside GetText, even if the answer is quick. Callers can rely on
// having the handle stored before the result arrives.
TEST_F(HttpTest, TextArrivesOnTheMainThreadAfterTheCall) {
    bool called = false, onMain = false;
    HttpResult got;
    auto handle = Http::GetText(server.Url("/text"), [&](const HttpResult& r) {
        called = true;
        onMain = MainThread::IsMainThread();
        got = r;
    });
    EXPECT_FALSE(called);
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(handle->isDone());
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.Text(), "hello, world");
    EXPECT_TRUE(got.error.empty());
    EXPECT_EQ(handle->Result().body, "hello, world");
}

// A status such as 404 is a failed request, but the server did answer, so its status and body
// remain readable beside the error text.
TEST_F(HttpTest, ErrorStatusesFailButKeepStatusAndBody) {
    for (int status : {404, 500, 503}) {
        HttpResult r = Fetch([&](auto cb) { Http::GetText(server.Url("/status/" + std::to_string(status)), cb); });
        EXPECT_FALSE(r.success) << status;
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.error, "HTTP " + std::to_string(status));
        EXPECT_EQ(r.body, "status " + std::to_string(status));
    }
}

TEST_F(HttpTest, StalledServerHitsTheTotalTimeOut) {
    HttpOptions options;
    options.totalTimeoutSeconds = 0.4;
    auto start = std::chrono::steady_clock::now();
    HttpResult r = Fetch([&](auto cb) { Http::GetText(server.Url("/stall"), cb, options); });
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.success);
    // No response came, so there is no status to report. That sets this apart from an error sent
    // by the server.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    // The lower bound sits a little under the 400 ms limit to allow for timer differences. The
    // upper one shows that the request's own limit ended it, with room for a slow machine.
    EXPECT_GE(took, 350ms);
    EXPECT_LT(took, 3s);
}

TEST_F(HttpTest, BodiesAreCappedInSize) {
    struct Case { std::string path; size_t cap; bool ok; };
    const size_t MiB = 1u << 20;
    // The limit is inclusive: a body of exactly 1 MiB passes. Bodies with and without an announced
    // length are both tried, as they are stopped at different points.
    for (const Case& c : std::vector<Case>{
             {"/garbage/" + std::to_string(4 * MiB), MiB, false},   // no length: caught while reading
             {"/declared/" + std::to_string(4 * MiB), MiB, false},  // announced length: refused up front
             {"/garbage/" + std::to_string(MiB / 2), MiB, true},
             {"/declared/" + std::to_string(MiB), MiB, true}}) {
        HttpOptions options;
        options.maxResponseBytes = c.cap;
        HttpResult r = Fetch([&](auto cb) { Http::GetBytes(server.Url(c.path), cb, options); });
        EXPECT_EQ(r.success, c.ok) << c.path << ": " << r.error;
        if (c.ok) {
            // The size is read back from the end of the path, 524288 for half a MiB, and the same
            // bytes are generated again, so damaged content fails as well as a wrong length.
            EXPECT_EQ(r.body, LocalHttpServer::Garbage(std::stoul(c.path.substr(c.path.rfind('/') + 1)))) << c.path;
        } else {
            EXPECT_NE(r.error.find("larger than"), std::string::npos) << c.path << ": " << r.error;
            // Whatever was read before the limit is dropped, so no caller mistakes a cut-off body
            // for a whole one.
            EXPECT_TRUE(r.body.empty());
        }
    }
}

// Names and values are both encoded byte by byte: the two UTF-8 bytes C3 AB become %C3%AB, a space
// becomes %20 and not a plus, and a + in a name becomes %2B. Fields keep their order, and an empty
// value still sends its name.
TEST_F(HttpTest, PostSendsUrlEncodedFields) {
    HttpFields fields{{"name", "Zo\xc3\xab & co"}, {"a+b", "1=2"}, {"empty", ""}};
    HttpResult r = Fetch([&](auto cb) { Http::PostForm(server.Url("/echo"), fields, cb); });
    ASSERT_TRUE(r.success) << r.error;
    EXPECT_EQ(r.body, "name=Zo%C3%AB%20%26%20co&a%2Bb=1%3D2&empty=");
    auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].headers["content-type"], "application/x-www-form-urlencoded");
}

// An address without a scheme and an empty one are refused like a foreign scheme. The same rule
// has to hold for redirect targets, or a server could point the client at a local file.
TEST_F(HttpTest, OnlyWebSchemesAreFetchedRedirectsIncluded) {
    for (std::string url : {"ftp://127.0.0.1/x", "file:///etc/hostname", "gopher://127.0.0.1/", "127.0.0.1/text", ""}) {
        HttpResult r = Fetch([&](auto cb) { Http::GetText(url, cb); });
        EXPECT_FALSE(r.success) << url;
        EXPECT_EQ(r.error, "unsupported scheme") << url;
    }
    for (std::string target : {"file:///etc/hostname", "ftp://127.0.0.1/x"}) {
        HttpResult r = Fetch([&](auto cb) { Http::GetText(server.Url("/redirect?to=" + target), cb); });
        EXPECT_FALSE(r.success) << target;
        EXPECT_TRUE(r.body.empty()) << target;
    }
    // Just the two redirect requests reached the server.
    EXPECT_EQ(server.Received().size(), 2u);  // the refused ones never left
}

// The limit counts the hops taken: three are fine with a limit of 3, and the fourth fails the
// request.
TEST_F(HttpTest, RedirectsAreFollowedUpToTheLimit) {
    HttpOptions options;
    options.maxRedirects = 3;
    HttpResult ok = Fetch([&](auto cb) { Http::GetText(server.Url("/hops/3"), cb, options); });
    EXPECT_TRUE(ok.success) << ok.error;
    EXPECT_EQ(ok.body, "hello, world");
    HttpResult tooMany = Fetch([&](auto cb) { Http::GetText(server.Url("/hops/4"), cb, options); });
    EXPECT_FALSE(tooMany.success);
}

TEST_F(HttpTest, OfflineFailsOnTheNextDrainWithoutTraffic) {
    // Each pass uses one cause alone. First the switch is on while the setting says reachable,
    // then the other way round; either is enough to be offline.
    for (bool flag : {true, false}) {
        Http::SetOffline(flag);
        Settings::Set("network.reachable", flag ? "true" : "false");
        EXPECT_FALSE(Http::IsReachable());
        bool called = false;
        HttpResult got;
        Http::GetText(server.Url("/text"), [&](const HttpResult& r) { called = true, got = r; });
        EXPECT_FALSE(called);
        // A single drain must do, with no waiting, because the failure is queued by the call
        // itself.
        MainThread::Drain();
        ASSERT_TRUE(called);
        EXPECT_FALSE(got.success);
        EXPECT_EQ(got.error, "offline");
    }
    Http::SetOffline(false);
    Settings::Set("network.reachable", "true");
    EXPECT_TRUE(Http::IsReachable());
    // A request sent by mistake gets time to reach the server before the count is checked.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpTest, AbortedRequestsNeverCallBack) {
    int calls = 0;
    auto stalled = Http::GetText(server.Url("/stall"), [&](const HttpResult&) { ++calls; });
    // Waiting until the server has the request makes sure that the abort hits a running transfer
    // and not one still to be sent.
    ASSERT_TRUE(RunUntil([&] { return server.Received().size() == 1; }));
    stalled->Abort();
    EXPECT_TRUE(stalled->isDone());
    // Aborting must also close the connection, which the server sees as a dropped stall.
    EXPECT_TRUE(RunUntil([&] { return server.StallsDropped() == 1; })) << "connection left open";

    // Already answered but not yet drained.
    Http::SetOffline(true);
    auto queued = Http::GetText(server.Url("/text"), [&](const HttpResult&) { ++calls; });
    queued->Abort();
    queued->Abort();
    MainThread::Drain();
    std::this_thread::sleep_for(50ms);
    MainThread::Drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, OneStalledTransferDoesNotHoldUpOthers) {
    // The stalled request may last 10 s and the others get 4 s, so they can't pass by simply
    // waiting for it to time out.
    HttpOptions slow;
    slow.totalTimeoutSeconds = 10;
    bool stallDone = false;
    Http::GetText(server.Url("/stall"), [&](const HttpResult&) { stallDone = true; }, slow);
    int ok = 0;
    for (int i = 0; i < 8; ++i)
        Http::GetText(server.Url("/text"), [&](const HttpResult& r) { ok += r.success; });
    ASSERT_TRUE(RunUntil([&] { return ok == 8; }, 4000ms));
    EXPECT_FALSE(stallDone);
}

TEST_F(HttpTest, ShutdownDropsTransfersAndLaterRequestsWork) {
    int calls = 0;
    Http::GetText(server.Url("/stall"), [&](const HttpResult&) { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return server.Received().size() == 1; }));
    auto start = std::chrono::steady_clock::now();
    // Shutdown has to cut the stalled transfer short rather than wait for it, and its callback
    // must not turn up in a later drain.
    Http::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    MainThread::Drain();
    EXPECT_EQ(calls, 0);

    // The first request after a shutdown starts the client again. The text reply still counts as
    // success: GetImage asks for images in its Accept header but doesn't reject other content.
    HttpResult r = Fetch([&](auto cb) { Http::GetImage(server.Url("/text"), cb); });
    EXPECT_TRUE(r.success) << r.error;
    EXPECT_NE(server.Received().back().headers["accept"].find("image/"), std::string::npos);
}

}  // namespace
