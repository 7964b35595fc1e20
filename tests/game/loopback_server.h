#pragma once
// A tiny HTTP server for tests, on 127.0.0.1 with a port the system picks.
// It runs on its own thread inside the test process, serves a scripted reply
// to each connection and stops by itself when the test ends or after a
// bounded lifetime, whichever comes first.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    enum class Mode {
        Whole,      // the reply in one write
        ByteByByte, // the reply one byte per write
        Silent,     // reads the request and never answers
    };

    explicit LoopbackServer(std::string reply, Mode mode = Mode::Whole);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t Port() const { return port_; }
    // "127.0.0.1:<port>"
    std::string Host() const;
    // The requests received so far, each up to its blank line.
    std::vector<std::string> Requests() const;
    int Connections() const { return connections_.load(); }

    // An HTTP/1.0 200 reply carrying body.
    static std::string Ok(const std::string& body);
    // A port on 127.0.0.1 with nothing listening on it.
    static uint16_t UnusedPort();

private:
    void Run();
    void Serve(int client);

    std::string reply_;
    Mode mode_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
