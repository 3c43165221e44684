// HTTP client: requests run on one network thread, results come back on the main thread.
#pragma once
#include <string>
#include "engine/net/HttpRequest.h"

namespace engine {

/// Only http and https are allowed, redirects included. Each result reaches its callback during
/// MainThread::Drain, never inside the call that started the request.
class Http {
public:
    /// GET; the body is the text as sent.
    static HttpHandle GetText(std::string url, HttpCallback done, HttpOptions options = {});
    /// GET of a binary body; read it through HttpResult::Bytes().
    static HttpHandle GetBytes(std::string url, HttpCallback done, HttpOptions options = {});
    /// GET asking for an image; gives the encoded bytes, decoding is the caller's.
    static HttpHandle GetImage(std::string url, HttpCallback done, HttpOptions options = {});
    /// POST of url-encoded form fields.
    static HttpHandle PostForm(std::string url, HttpFields fields, HttpCallback done,
                               HttpOptions options = {});

    /// False with the app's --offline flag or when the "network.reachable" setting is false.
    /// Nothing outside is probed to answer this.
    static bool IsReachable();
    static void SetOffline(bool offline);

    /// Stops the network thread and drops transfers in flight (their callbacks never run).
    /// Also runs at exit; a later request starts the thread again.
    static void Shutdown();

private:
    static HttpHandle Start(HttpRequest::Method method, std::string url, HttpFields fields,
                            std::string accept, HttpOptions options, HttpCallback done);
};

}  // namespace engine
