#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <curl/curl.h>

// The libcurl side of HttpClient: plain data in, plain data out, no Ref objects, so it is safe on any thread.
namespace engine::network {

struct TransferJob {
    std::string url;
    bool post = false;
    std::vector<char> body;
    std::vector<std::string> headers;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::string caFile;  // empty: the system's trust store
};

struct TransferResult {
    bool succeeded = false;
    bool cancelled = false;  // cut short by TransferCanceller: nobody wants the answer
    int status = -1;
    int curlCode = 0;
    std::string error;
    std::vector<char> header;
    std::vector<char> body;
};

// Lets the main thread cut every running transfer short at once (shutdown). Thread-safe.
class TransferCanceller {
public:
    void cancel();
    bool isCancelled() const { return cancelled_.load(); }

    // A transfer registers its libcurl multi handle so that cancel() can wake it from its wait.
    // enter() is false when cancellation has already begun.
    bool enter(CURLM* multi);
    void leave(CURLM* multi);

private:
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::vector<CURLM*> waiting_;
};

// Once per process, before any transfer and before any thread of ours exists.
void initTransfers();

// Performs one request to the end (or to its time-out, or to cancellation).
TransferResult performTransfer(const TransferJob& job, TransferCanceller& canceller);

}  // namespace engine::network
