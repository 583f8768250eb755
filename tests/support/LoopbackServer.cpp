/*
 * Runs an httplib server on a background thread of the test process, and reserves a port that
 * accepts no connections. Handlers run on httplib's worker threads: each records its request,
 * prepares an answer and marks itself finished. The test thread reads the same request list and
 * counters through the getters, so one mutex guards them all. Startup binds before the listening
 * thread begins, and teardown frees held requests before it stops the server and joins.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace engine::testing {

LoopbackServer::LoopbackServer(const std::string& certFile, const std::string& keyFile) {
    if (certFile.empty()) {
        server_ = std::make_unique<httplib::Server>();
        scheme_ = "http";
    } else {
        server_ = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        scheme_ = "https";
    }
    // For the TLS server this fails when the certificate or key could not be loaded.
    if (!server_->is_valid()) throw std::runtime_error("loopback server: invalid certificate or key");
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(true);  // no delayed-ACK stalls between header and body writes
    // Routes go in before the listening thread starts, so no request can meet a half-filled
    // handler table.
    route();
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
    // The port is already bound, so url() is usable at once; the wait below makes the constructor
    // return only when the server is running.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting in hold() would delay the join by up to ten seconds, because httplib
    // waits for its workers when it shuts down.
    releaseHolds();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& target) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + target;
}

void LoopbackServer::record(const httplib::Request& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(Seen{request.method, request.target, request.body, request.headers});
    // The peak only rises: with two requests in flight a third makes both counters 3, and after
    // finish() active_ is 2 while maxActive_ stays 3.
    maxActive_ = std::max(maxActive_, ++active_);
}

void LoopbackServer::finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    --active_;
}

void LoopbackServer::hold() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Waiting gives up the mutex, so other requests can be recorded meanwhile. The predicate also
    // covers a release that came first: the wait then returns at once. A timeout is counted, yet
    // the request is still answered.
    if (!released_.wait_for(lock, std::chrono::seconds(10), [this] { return holdsReleased_; })) ++holdsExpired_;
}

void LoopbackServer::route() {
    auto echo = [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        response.set_header("X-Answer", "yes");
        response.set_content("hello", "text/plain");
        finish();
    };
    server_->Get("/echo", echo);
    server_->Post("/echo", echo);
    server_->Get(R"(/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        response.status = std::stoi(request.matches[1]);
        // A 204 response must not carry a body.
        if (response.status != 204) response.set_content("status", "text/plain");
        finish();
    });
    server_->Get("/hold", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        hold();
        response.set_content("held", "text/plain");
        finish();
    });
    server_->Get("/redirect", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        response.set_redirect("/echo");
        finish();
    });
    server_->Get("/loop", [this](const httplib::Request& request, httplib::Response& response) {
        // Each hop is recorded, so seenCount() shows how many redirects a client followed before
        // it gave up.
        record(request);
        response.set_redirect("/loop");
        finish();
    });
    server_->Get("/date", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        response.set_header("Date", kDate);
        response.set_content("dated", "text/plain");
        finish();
    });
    server_->Get("/redirect-to", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        // httplib has already percent-decoded the parameter, so a target with its own "&" must
        // arrive encoded.
        response.set_redirect(request.get_param_value("url"));
        finish();
    });
}

std::vector<LoopbackServer::Seen> LoopbackServer::seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

size_t LoopbackServer::seenCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_.size();
}

void LoopbackServer::releaseHolds() {
    {
        // Set under the mutex so that a handler between testing the flag and going to sleep cannot
        // miss the notification. The flag is never cleared: later holds pass straight through.
        std::lock_guard<std::mutex> lock(mutex_);
        holdsReleased_ = true;
    }
    released_.notify_all();
}

int LoopbackServer::holdsExpired() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return holdsExpired_;
}

int LoopbackServer::maxConcurrent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return maxActive_;
}

RefusingPort::RefusingPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname() then reports which one it took.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("refusing port: cannot bind 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { ::close(socket_); }

}  // namespace engine::testing
