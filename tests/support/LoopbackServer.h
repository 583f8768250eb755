#pragma once
#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// An HTTP(S) server on 127.0.0.1 (an ephemeral port) inside the test process. It records what reaches it.
// Routes:
//   GET/POST /echo           200, body "hello", header "X-Answer: yes"
//   GET /status/<n>          status n
//   GET /hold                answers only after releaseHolds() (or, as a safety net, after 10 s)
//   GET /redirect            302 to /echo;  GET /loop: 302 to itself
//   GET /redirect-to?url=U   302 to U
//   GET /date                200 with the header "Date: <kDate>" (the server adds no Date of its own)
class LoopbackServer {
public:
    // A fixed instant, so tests never read the wall clock: 1700000000 s after the epoch.
    static constexpr const char* kDate = "Tue, 14 Nov 2023 22:13:20 GMT";

    struct Seen {
        std::string method;
        std::string target;  // path and raw query, as sent
        std::string body;
        httplib::Headers headers;
    };

    // TLS with this certificate and key; both empty: plain HTTP.
    LoopbackServer(const std::string& certFile, const std::string& keyFile);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& target) const;
    std::vector<Seen> seen() const;
    size_t seenCount() const;
    void releaseHolds();
    int holdsExpired() const;
    int maxConcurrent() const;

private:
    void route();
    void record(const httplib::Request& request);
    void finish();
    void hold();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holdsReleased_ = false;
    int holdsExpired_ = 0;
    int active_ = 0;
    int maxActive_ = 0;
    std::vector<Seen> seen_;
};

// A loopback port that refuses connections: bound, never listening, so no other process can take it.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = -1;
};

}  // namespace engine::testing
