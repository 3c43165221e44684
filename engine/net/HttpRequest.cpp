#include "engine/net/HttpRequest.h"
#include "engine/net/HttpWorker.h"

namespace engine {

HttpRequest::HttpRequest(Method method, std::string url, HttpFields fields, std::string accept,
                         HttpOptions options, HttpCallback callback)
    : _method(method),
      _url(std::move(url)),
      _fields(std::move(fields)),
      _accept(std::move(accept)),
      _options(options),
      _callback(std::move(callback)) {}

void HttpRequest::Abort() {
    if (_aborted.exchange(true)) return;
    _done = true;
    _callback = nullptr;  // it may hold the last reference to whoever owns this handle
    HttpWorker::Instance().Wake();
}

void HttpRequest::Complete(HttpResult result) {
    if (_aborted || _done) return;
    _result = std::move(result);
    _done = true;
    // Moved out first so a callback that drops the handle does not destroy itself while running.
    HttpCallback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(_result);
}

}  // namespace engine
