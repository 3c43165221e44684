/*
 * Runs HTTP transfers on one thread with a single curl multi handle. Submit queues a request and
 * starts or wakes the thread; Run takes the queue over, gives each request an easy handle and a
 * Transfer, lets curl move the data and posts the outcome to the main thread, where Complete hands
 * it to the caller. The mutex covers the queue, the multi handle's pointer and the thread object,
 * while the transfers belong to Run alone and need no lock. Stop has to join the thread before it
 * frees the multi handle.
 */
#include "engine/net/HttpWorker.h"
#include <curl/curl.h>
#include <map>
#include <mutex>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

constexpr const char* WebProtocols = "http,https";

// State of one transfer. curl keeps raw pointers to this struct, its postData and its errorText,
// so it must stay at one address until the easy handle is cleaned up; Run holds it by unique_ptr
// for that.
struct Transfer {
    HttpHandle request;
    CURL* easy = nullptr;
    std::string body;
    std::string postData;
    curl_slist* headers = nullptr;
    bool tooLarge = false;
    std::string failure;  // what the body callback threw
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before appending, so the body never grows past the limit. With a limit of 100 and 90
    // bytes held, a chunk of 10 is kept and one of 11 stops the transfer.
    if (t->body.size() + n > t->request->options().maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    // An exception must not unwind through curl's C frames: the transfer stops with the error.
    if (std::exception_ptr error = Capture([&] { t->body.append(data, n); })) {
        t->failure = ErrorText(error);
        return 0;
    }
    return n;
}

// Joins the escaped pairs: {"a b", "1&2"} and {"c", ""} give "a%20b=1%262&c=".
std::string FormEncode(CURL* easy, const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        for (const std::string* part : {&key, &value}) {
            char* escaped = curl_easy_escape(easy, part->data(), static_cast<int>(part->size()));
            if (escaped) out += escaped;
            curl_free(escaped);
            if (part == &key) out += '=';
        }
    }
    return out;
}

// Rounds to the nearest millisecond, so 1.5 gives 1500; zero and negative values give 0.
long Millis(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }

// Needs t.request set and t at its final address, since curl is given &t. Returns null if curl has
// no handle to give. The header list stays with t, and the caller frees it.
CURL* MakeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    const HttpRequest& r = *t.request;
    const HttpOptions& o = r.options();
    curl_easy_setopt(easy, CURLOPT_URL, r.url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    // With maxRedirects at 0 a redirect is not followed, and Finish reports it as an error such as
    // "HTTP 302".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, o.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(o.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(o.totalTimeoutSeconds));
    // Lets curl refuse a response whose announced size is too big; OnBody counts the bytes that
    // really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxResponseBytes));
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the size cap applies to the decoded body
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zorbel-coloring/" ZORBEL_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    if (!r.accept().empty()) {
        t.headers = curl_slist_append(nullptr, ("Accept: " + r.accept()).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    }
    if (r.method() == HttpRequest::Method::PostForm) {
        t.postData = FormEncode(easy, r.fields());
        // curl does not copy this buffer, so the text lives in the Transfer and not in a local.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.postData.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postData.size()));
    }
    return easy;
}

// The order of the tests matters. When OnBody stops a transfer, curl reports a plain write error,
// so failure and tooLarge are looked at before the code to give the real cause. The status is
// filled in first, so a 200 response that was cut off still shows 200 with success false.
HttpResult Finish(Transfer& t, CURLcode code) {
    HttpResult result;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (!t.failure.empty()) {
        result.error = t.failure;
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = Str("response larger than ", t.request->options().maxResponseBytes, " bytes");
    } else if (code != CURLE_OK) {
        result.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = Str("HTTP ", result.status);
        result.body = std::move(t.body);  // error pages are kept for the caller to log
    } else {
        result.success = true;
        result.body = std::move(t.body);
    }
    return result;
}

}  // namespace

HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::~HttpWorker() { Stop(); }

void HttpWorker::Submit(HttpHandle request) {
    std::lock_guard lock(_mutex);
    _incoming.push_back(std::move(request));
    if (!_thread.joinable()) {
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // Made before the thread starts, so Run can read _multi without the lock.
        _multi = curl_multi_init();
        _stop = false;
        _thread = std::thread([this] { Run(); });
    } else {
        curl_multi_wakeup(static_cast<CURLM*>(_multi));
    }
}

void HttpWorker::Wake() {
    // The lock keeps Stop from freeing the handle during the call. With no handle there is no
    // thread to wake.
    std::lock_guard lock(_mutex);
    if (_multi) curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

void HttpWorker::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        if (!_thread.joinable()) return;
        _stop = true;
        curl_multi_wakeup(static_cast<CURLM*>(_multi));
        // Taken out under the lock but joined outside it: Run locks the same mutex in its passes,
        // so joining with it held could deadlock. The emptied _thread also makes a second Stop
        // return at once.
        thread = std::move(_thread);
    }
    thread.join();
    std::lock_guard lock(_mutex);
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
    _multi = nullptr;
    _incoming.clear();
}

void HttpWorker::Run() {
    CURLM* multi = static_cast<CURLM*>(_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    std::vector<HttpHandle> incoming;
    // curl wants the easy handle out of the multi before cleanup. The Transfer is erased last
    // because the handle points into it.
    auto drop = [&](CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(active.at(easy)->headers);
        active.erase(easy);
    };
    auto pass = [&] {
        {
            std::lock_guard lock(_mutex);
            // The lock is held just for the swap, so Submit never waits for network work.
            incoming.swap(_incoming);
        }
        for (auto& request : incoming) {
            if (request->IsAborted()) continue;
            auto t = std::make_unique<Transfer>();
            t->request = std::move(request);
            t->easy = MakeEasy(*t);
            if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                if (t->easy) curl_easy_cleanup(t->easy);
                curl_slist_free_all(t->headers);
                MainThread::Post([r = t->request] { r->Complete({false, 0, {}, "could not start the transfer"}); });
                continue;
            }
            active.emplace(t->easy, std::move(t));
        }
        incoming.clear();
        // Handles are gathered first because drop erases from the map this loop walks.
        std::vector<CURL*> aborted;
        for (auto& [easy, t] : active)
            if (t->request->IsAborted()) aborted.push_back(easy);
        for (CURL* easy : aborted) drop(easy);

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer& t = *active.at(msg->easy_handle);
            HttpResult result = Finish(t, msg->data.result);
            // The lambda takes its own handle and the result, as drop destroys the Transfer next.
            MainThread::Post([r = t.request, result = std::move(result)]() mutable { r->Complete(std::move(result)); });
            drop(msg->easy_handle);
        }
        // Sleeps until there is network activity or a wakeup, for at most a second.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    };
    // Nothing thrown on this thread may reach std::terminate: the requests in flight end with the
    // error instead, reported on the main thread, and the thread goes on with new ones.
    auto failAll = [&](const std::exception_ptr& error) {
        std::vector<HttpHandle> failed;
        // Requests already turned into transfers were moved out and are null here; those come from
        // active instead.
        for (auto& r : incoming)
            if (r) failed.push_back(std::move(r));
        incoming.clear();
        for (auto& [easy, t] : active) failed.push_back(t->request);
        while (!active.empty()) drop(active.begin()->first);
        MainThread::Post([failed = std::move(failed), text = ErrorText(error)] {
            Log::Error(Str("HTTP worker: ", text));
            for (const HttpHandle& r : failed) r->Complete({false, 0, {}, text});
        });
    };

    // failAll can throw too, so it is captured as well. _stop is read between passes, and what is
    // still active then is dropped without a result.
    while (!_stop)
        if (std::exception_ptr error = Capture(pass)) Capture([&] { failAll(error); });
    while (!active.empty()) drop(active.begin()->first);
}

}  // namespace engine
