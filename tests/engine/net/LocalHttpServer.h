// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests. Each connection gets one answer and is
// closed; every wait is bounded so a broken client cannot hang the test.
#pragma once
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A proxy from the environment would send the tests' loopback requests elsewhere.
inline void ClearProxyEnvironment() {
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        ::unsetenv(v);
}

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // names lower-cased
        std::string body;
    };

    /// Routes:
    ///   /text                 200 "hello, world"
    ///   /status/N             status N, body "status N"
    ///   /stall                reads the request and never answers
    ///   /garbage/N            N pseudo-random bytes, no length, ends by closing
    ///   /declared/N           the same bytes with a Content-Length
    ///   /echo                 the request body
    ///   /redirect?to=URL      302 to URL
    ///   /hops/N               302 to /hops/N-1; /hops/0 answers as /text
    ///   a path given to AddFile   200 with its body
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    void AddFile(const std::string& path, std::string body);
    std::vector<Request> Received() const;
    /// Connections closed by the peer while the server was stalling.
    int StallsDropped() const { return _stallsDropped; }

    /// The bytes /garbage/N and /declared/N send.
    static std::string Garbage(size_t n);

private:
    void AcceptLoop();
    void Serve(int fd);

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _stallsDropped{0};
    std::thread _acceptThread;
    mutable std::mutex _mutex;
    std::vector<std::thread> _connections;
    std::vector<Request> _received;
    std::map<std::string, std::string> _files;
};
