// One HTTP request in flight and the handle its caller keeps.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpResult {
    bool success = false;  // transfer finished and the status is 2xx
    long status = 0;       // HTTP status; 0 when no response came
    std::string body;      // raw bytes, text or not
    std::string error;     // empty on success

    std::string_view Text() const { return body; }
    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
    }
};

struct HttpOptions {
    double connectTimeoutSeconds = 10;  // 0: the library's own limit
    double totalTimeoutSeconds = 30;    // 0: none
    size_t maxResponseBytes = 16u << 20;  // a bigger body fails the request
    int maxRedirects = 5;
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;
using HttpCallback = std::function<void(const HttpResult&)>;

/// Shared between the caller (main thread) and the network worker. The callback runs once, on the
/// main thread, unless the request was aborted first.
class HttpRequest {
public:
    enum class Method { Get, PostForm };

    HttpRequest(Method method, std::string url, HttpFields fields, std::string accept,
                HttpOptions options, HttpCallback callback);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// True once the result was handed over, or after Abort.
    bool isDone() const { return _done; }
    /// Drops the transfer; the callback will not run. Safe to call more than once or when done.
    void Abort();
    bool IsAborted() const { return _aborted.load(); }
    /// The result, once isDone() and not aborted.
    const HttpResult& Result() const { return _result; }

    Method method() const { return _method; }
    const std::string& url() const { return _url; }
    const HttpFields& fields() const { return _fields; }
    const std::string& accept() const { return _accept; }
    const HttpOptions& options() const { return _options; }

    /// Main thread only: stores the result and runs the callback unless aborted.
    void Complete(HttpResult result);

private:
    const Method _method;
    const std::string _url;
    const HttpFields _fields;
    const std::string _accept;
    const HttpOptions _options;
    HttpCallback _callback;
    std::atomic<bool> _aborted{false};
    bool _done = false;
    HttpResult _result;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

}  // namespace engine
