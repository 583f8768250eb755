#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransfer.h"

namespace engine {
class Director;
}

namespace engine::network {

// The engine's HTTP(S) client. Called on the main thread only.
//
// `send` queues a request; one worker thread performs the queue in order, one request at a time.
// `sendImmediate` performs a request at once on a short-lived thread of its own, outside the queue.
// Every request ends in exactly one callback, run on the main thread inside Director::step (the answer
// goes through Director::performFunctionInMainThread) — except after destroyInstance, which drops them.
// The director must outlive the client: destroy the client first.
class HttpClient {
public:
    static constexpr int DEFAULT_CONNECT_TIMEOUT = 15;  // seconds
    static constexpr int DEFAULT_READ_TIMEOUT = 30;     // seconds, the whole transfer

    static HttpClient* getInstance();
    // Cuts running transfers short, joins every thread and drops the callbacks not yet run.
    // Safe inside a callback of this client.
    static void destroyInstance();

    void send(HttpRequest* request);
    void sendImmediate(HttpRequest* request);

    // Seconds, at least 1. They apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return connectTimeout_; }
    // The limit on a whole transfer, so a stalled answer always ends.
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return readTimeout_; }

    // A PEM bundle of the certificate authorities to trust instead of the system's; empty = the system's.
    void setSslCaFile(std::string path) { caFile_ = std::move(path); }
    const std::string& getSslCaFile() const { return caFile_; }

private:
    // What an answer posted to the main thread finds its client by; cleared when the client goes.
    struct Link {
        HttpClient* client = nullptr;
    };
    struct Queued {
        std::uint64_t id = 0;
        Director* director = nullptr;
        TransferJob job;
    };
    struct Immediate {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    HttpClient();
    ~HttpClient();
    Queued admit(HttpRequest* request);
    void workerLoop();
    void perform(const Queued& queued);
    void deliver(std::uint64_t id, TransferResult& result);
    void joinFinishedImmediates();

    int connectTimeout_ = DEFAULT_CONNECT_TIMEOUT;
    int readTimeout_ = DEFAULT_READ_TIMEOUT;
    std::string caFile_;

    // Main thread only.
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, RefPtr<HttpRequest>> outstanding_;
    std::vector<Immediate> immediates_;
    const std::shared_ptr<Link> link_;

    TransferCanceller canceller_;
    std::mutex queueMutex_;
    std::condition_variable queueReady_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::network
