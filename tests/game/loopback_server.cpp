#include "tests/game/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// No test needs the server longer than this.
constexpr auto kLifetime = std::chrono::seconds(30);
constexpr int kPollMs = 50;
// The size is tested before each read of up to 1024 bytes, so a stored request can reach 16383 +
// 1024 = 17407 bytes.
constexpr size_t kMaxRequest = 16384;

int ListenOnLoopback(uint16_t* port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname below finds out which one it
    // took.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    *port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string reply, Mode mode) : reply_(std::move(reply)), mode_(mode) {
    listener_ = ListenOnLoopback(&port_);
    if (listener_ >= 0) thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    // The join must come before the close, or Run could still be polling a descriptor that is
    // already closed or reused.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

std::string LoopbackServer::Host() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::string LoopbackServer::Ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
}

uint16_t LoopbackServer::UnusedPort() {
    uint16_t port = 0;
    int fd = ListenOnLoopback(&port);
    if (fd >= 0) close(fd);
    return port;
}

void LoopbackServer::Run() {
    auto deadline = std::chrono::steady_clock::now() + kLifetime;
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++connections_;
        Serve(client);
        close(client);
    }
}

void LoopbackServer::Serve(int client) {
    std::string request;
    char buffer[1024];
    while (!stop_ && request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        ssize_t n = recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stored before any reply goes out, so a client that has its answer will find its request
        // in Requests().
        requests_.push_back(request);
    }
    if (mode_ == Mode::Silent) {
        // Holds the connection until the client gives up or the test ends.
        while (!stop_) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, kPollMs) > 0 && recv(client, buffer, sizeof(buffer), 0) <= 0) break;
        }
        return;
    }
    if (mode_ == Mode::ByteByByte) {
        int one = 1;
        // Without this the system may gather the single bytes into larger packets, and the client
        // would not see a trickle.
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        for (char c : reply_) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the whole test process.
            if (send(client, &c, 1, MSG_NOSIGNAL) != 1) break;
            usleep(200);
        }
    } else {
        size_t at = 0;
        while (at < reply_.size()) {
            ssize_t n = send(client, reply_.data() + at, reply_.size() - at, MSG_NOSIGNAL);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
    }
    // Ok() gives no Content-Length, so the end of the stream is what tells the client that the
    // body is complete.
    shutdown(client, SHUT_WR);
}
