/*
 * Answers HTTP requests over real loopback sockets, one thread per connection. The constructor
 * binds a port and starts AcceptLoop, which gives each accepted socket to a thread running Serve;
 * Serve parses with ReadRequest, records the request, then picks the answer by path. _mutex guards
 * the recorded requests, the added files and the list of connection threads, while the atomic
 * _stop tells the loops to end. Shutdown depends on its order: the accept thread is joined before
 * the connection threads, and the listening socket is closed last.
 */
#include "LocalHttpServer.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

constexpr int IoTimeoutMs = 5000;
constexpr auto StallLimit = std::chrono::seconds(10);

// A hang-up or socket error also makes poll return above zero, so true means recv has something to
// report, not that bytes are there. A timeout and a failed poll both give false.
bool WaitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

bool SendAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, IoTimeoutMs) <= 0) return false;
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; SIGPIPE would by
        // default end the whole test process.
        ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

bool SendAll(int fd, const std::string& s) { return SendAll(fd, s.data(), s.size()); }

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ReadRequest(int fd, LocalHttpServer::Request& out) {
    std::string data;
    char buf[4096];
    size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > 64 * 1024 || !WaitReadable(fd, IoTimeoutMs)) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
    }
    size_t lineEnd = data.find("\r\n");
    std::string line = data.substr(0, lineEnd);
    size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
    // "GET /a HTTP/1.1" has its outer spaces at 3 and 6, so the path is 2 characters from 4. With
    // a single space both searches find the same one and the line is refused.
    if (sp1 == std::string::npos || sp2 <= sp1) return false;
    out.method = line.substr(0, sp1);
    out.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
    // The last header's line break is the first half of the blank-line marker, so the search still
    // succeeds there and pos ends at headerEnd + 2. With no headers pos starts there.
    for (size_t pos = lineEnd + 2; pos < headerEnd;) {
        size_t end = data.find("\r\n", pos);
        std::string h = data.substr(pos, end - pos);
        size_t colon = h.find(':');
        if (colon != std::string::npos) {
            size_t v = h.find_first_not_of(' ', colon + 1);
            out.headers[Lower(h.substr(0, colon))] = v == std::string::npos ? "" : h.substr(v);
        }
        pos = end + 2;
    }
    size_t length = out.headers.count("content-length") ? std::stoul(out.headers["content-length"]) : 0;
    // The reads above may already have taken in part of the body; it is kept so that the loop
    // waits only for the rest.
    out.body = data.substr(headerEnd + 4);
    while (out.body.size() < length) {
        if (!WaitReadable(fd, IoTimeoutMs)) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        out.body.append(buf, static_cast<size_t>(n));
    }
    return true;
}

std::string Head(int status, const std::string& extra = "") {
    // Each line in extra must bring its own CRLF, because the one added here is the blank line
    // that ends the headers.
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extra + "\r\n";
}

void Answer(int fd, int status, const std::string& body, const std::string& extra = "") {
    SendAll(fd, Head(status, extra + "Content-Length: " + std::to_string(body.size()) + "\r\n") + body);
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then writes the chosen one back into
    // addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (_listen < 0 || ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(_listen, 32) != 0 || ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    _port = ntohs(addr.sin_port);
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    _stop = true;
    _acceptThread.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(_mutex);
        // The threads are joined outside the lock, since Serve takes _mutex too and joining while
        // holding it could deadlock.
        connections.swap(_connections);
    }
    for (auto& t : connections) t.join();
    ::close(_listen);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

std::string LocalHttpServer::Garbage(size_t n) {
    std::string s(n, '\0');
    // The fixed non-zero start makes the bytes repeatable, and a shorter result is a prefix of a
    // longer one. From zero the shifts would give zeros forever.
    uint32_t x = 2463534242u;
    for (char& c : s) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = static_cast<char>(x & 0xff);
    }
    return s;
}

void LocalHttpServer::AcceptLoop() {
    while (!_stop) {
        // The short wait lets the loop notice _stop within about 20 ms even when no client
        // connects.
        if (!WaitReadable(_listen, 20)) continue;
        int fd = ::accept(_listen, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, fd] {
            Serve(fd);
            ::close(fd);
        });
    }
}

void LocalHttpServer::AddFile(const std::string& path, std::string body) {
    std::lock_guard lock(_mutex);
    _files[path] = std::move(body);
}

void LocalHttpServer::Serve(int fd) {
    Request r;
    if (!ReadRequest(fd, r)) return;
    {
        std::lock_guard lock(_mutex);
        // Recorded before answering, so a client that has its answer will find its request in
        // Received().
        _received.push_back(r);
    }
    const std::string& p = r.path;
    std::optional<std::string> file;
    {
        std::lock_guard lock(_mutex);
        if (auto it = _files.find(p); it != _files.end()) file = it->second;
    }
    auto number = [&](size_t prefix) { return std::stoul(p.substr(prefix)); };
    if (file) {
        Answer(fd, 200, *file);
    } else if (p == "/text") {
        Answer(fd, 200, "hello, world", "Content-Type: text/plain\r\n");
    } else if (p.rfind("/status/", 0) == 0) {
        int status = static_cast<int>(number(8));
        Answer(fd, status, "status " + std::to_string(status));
    } else if (p == "/stall") {
        auto until = std::chrono::steady_clock::now() + StallLimit;
        while (!_stop && std::chrono::steady_clock::now() < until) {
            char c;
            // Bytes that still arrive are read and dropped; only a closed or failed connection
            // counts as a dropped stall.
            if (WaitReadable(fd, 20) && ::recv(fd, &c, 1, 0) <= 0) {
                ++_stallsDropped;
                return;
            }
        }
    } else if (p.rfind("/garbage/", 0) == 0) {
        std::string body = Garbage(number(9));
        // Without a Content-Length the body ends where the connection does. It goes out in 64 KiB
        // pieces so _stop is seen between them: 100000 bytes make pieces of 65536 and 34464.
        if (!SendAll(fd, Head(200))) return;
        for (size_t at = 0; at < body.size() && !_stop; at += 64 * 1024)
            if (!SendAll(fd, body.data() + at, std::min<size_t>(64 * 1024, body.size() - at))) return;
    } else if (p.rfind("/declared/", 0) == 0) {
        Answer(fd, 200, Garbage(number(10)));
    } else if (p == "/echo") {
        Answer(fd, 200, r.body);
    } else if (p.rfind("/redirect?to=", 0) == 0) {
        Answer(fd, 302, "", "Location: " + p.substr(13) + "\r\n");
    } else if (p.rfind("/hops/", 0) == 0) {
        size_t n = number(6);
        if (n == 0) Answer(fd, 200, "hello, world");
        else Answer(fd, 302, "", "Location: /hops/" + std::to_string(n - 1) + "\r\n");
    } else {
        Answer(fd, 404, "no such route");
    }
}
