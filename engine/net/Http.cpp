/*
 * Builds a request for each kind of call and either passes it to the network worker or refuses it.
 * The public calls differ in method, form fields and Accept header, and all end in Start, which
 * checks the scheme first and reachability second. The caller gets a handle at once in both cases,
 * and the result follows through the main-thread queue.
 */
#include "engine/net/Http.h"
#include <atomic>
#include <cctype>
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"
#include "engine/net/HttpWorker.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

constexpr const char* ReachableKey = "network.reachable";
std::atomic<bool> g_offline{false};

bool HasWebScheme(const std::string& url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

// A request refused before it leaves still answers through the main-thread queue, like any other.
void FailSoon(const HttpHandle& request, std::string error) {
    // The lambda holds the handle, so the request lives until the queue runs even if the caller
    // drops it. If it is aborted before then, Complete does nothing.
    MainThread::Post([request, error = std::move(error)] {
        HttpResult result;
        result.error = error;
        request->Complete(std::move(result));
    });
}

}  // namespace

HttpHandle Http::GetText(std::string url, HttpCallback done, HttpOptions options) {
    return Start(HttpRequest::Method::Get, std::move(url), {}, "text/*, */*;q=0.5", options, std::move(done));
}

HttpHandle Http::GetBytes(std::string url, HttpCallback done, HttpOptions options) {
    return Start(HttpRequest::Method::Get, std::move(url), {}, "*/*", options, std::move(done));
}

HttpHandle Http::GetImage(std::string url, HttpCallback done, HttpOptions options) {
    return Start(HttpRequest::Method::Get, std::move(url), {}, "image/png, image/*;q=0.8", options, std::move(done));
}

HttpHandle Http::PostForm(std::string url, HttpFields fields, HttpCallback done, HttpOptions options) {
    return Start(HttpRequest::Method::PostForm, std::move(url), std::move(fields), "*/*", options, std::move(done));
}

HttpHandle Http::Start(HttpRequest::Method method, std::string url, HttpFields fields, std::string accept,
                       HttpOptions options, HttpCallback done) {
    auto request = std::make_shared<HttpRequest>(method, std::move(url), std::move(fields), std::move(accept),
                                                 options, std::move(done));
    // The url was moved into the request, so it is read back from there.
    if (!HasWebScheme(request->url())) {
        Log::Warning(Str("http: refused ", request->url(), ": only http and https"));
        FailSoon(request, "unsupported scheme");
    } else if (!IsReachable()) {
        FailSoon(request, "offline");
    } else {
        HttpWorker::Instance().Submit(request);
    }
    return request;
}

// Asked when a request starts; transfers already submitted go on after SetOffline(true).
bool Http::IsReachable() { return !g_offline && Settings::GetBool(ReachableKey, true); }
void Http::SetOffline(bool offline) { g_offline = offline; }
namespace { const ResetEntry reset{"net.offline", ResetPhase::Settings, [] { Http::SetOffline(false); }}; }
void Http::Shutdown() { HttpWorker::Instance().Stop(); }

}  // namespace engine
