#include "platform/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/runtime/Director.h"

namespace engine::network {
namespace {
HttpClient* instance = nullptr;
std::once_flag transfersReady;
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!instance) instance = new HttpClient();
    return instance;
}

void HttpClient::destroyInstance() {
    HttpClient* client = std::exchange(instance, nullptr);
    delete client;
}

HttpClient::HttpClient() : link_(std::make_shared<Link>()) {
    std::call_once(transfersReady, initTransfers);
    link_->client = this;
    worker_ = std::thread([this] { workerLoop(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        stopping_ = true;
    }
    queueReady_.notify_all();
    canceller_.cancel();
    worker_.join();
    for (Immediate& immediate : immediates_) immediate.thread.join();
    // Answers already posted find no client and do nothing; the requests they belong to go with the map.
    link_->client = nullptr;
}

void HttpClient::setTimeoutForConnect(int seconds) { connectTimeout_ = std::max(1, seconds); }

void HttpClient::setTimeoutForRead(int seconds) { readTimeout_ = std::max(1, seconds); }

HttpClient::Queued HttpClient::admit(HttpRequest* request) {
    Queued queued;
    queued.id = nextId_++;
    queued.director = Director::getInstance();
    TransferJob& job = queued.job;
    job.url = request->getUrl();
    job.post = request->getRequestType() == HttpRequest::Type::POST;
    if (job.post) job.body = request->getRequestData();
    job.headers = request->getHeaders();
    job.connectTimeoutMs = connectTimeout_ * 1000L;
    job.totalTimeoutMs = readTimeout_ * 1000L;
    job.caFile = caFile_;
    outstanding_.emplace(queued.id, RefPtr<HttpRequest>(request));
    return queued;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Queued queued = admit(request);
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.push_back(std::move(queued));
    }
    queueReady_.notify_one();
}

void HttpClient::sendImmediate(HttpRequest* request) {
    if (!request) return;
    joinFinishedImmediates();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, queued = admit(request), done] {
        perform(queued);
        done->store(true);
    });
    immediates_.push_back(Immediate{std::move(thread), std::move(done)});
}

void HttpClient::joinFinishedImmediates() {
    auto finished = std::partition(immediates_.begin(), immediates_.end(),
                                   [](const Immediate& immediate) { return !immediate.done->load(); });
    for (auto it = finished; it != immediates_.end(); ++it) it->thread.join();
    immediates_.erase(finished, immediates_.end());
}

void HttpClient::workerLoop() {
    for (;;) {
        Queued queued;
        {
            std::unique_lock<std::mutex> lock(queueMutex_);
            queueReady_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            queued = std::move(queue_.front());
            queue_.pop_front();
        }
        perform(queued);
    }
}

// On a worker or immediate thread: touches no Ref object, only plain data and the director's queue.
void HttpClient::perform(const Queued& queued) {
    auto result = std::make_shared<TransferResult>(performTransfer(queued.job, canceller_));
    if (result->cancelled) return;
    queued.director->performFunctionInMainThread([link = link_, id = queued.id, result] {
        if (link->client) link->client->deliver(id, *result);
    });
}

void HttpClient::deliver(std::uint64_t id, TransferResult& result) {
    joinFinishedImmediates();
    auto found = outstanding_.find(id);
    if (found == outstanding_.end()) return;
    RefPtr<HttpRequest> request = std::move(found->second);
    outstanding_.erase(found);

    RefPtr<HttpResponse> response(new HttpResponse(request.get()));
    response->release();  // the RefPtr holds the only reference
    response->setSucceed(result.succeeded);
    response->setResponseCode(result.status);
    response->setErrorBuffer(std::move(result.error));
    response->setResponseHeader(std::move(result.header));
    response->setResponseData(std::move(result.body));
    if (!result.succeeded) {
        // The tag and the codes only: URLs, bodies and curl's messages can carry addresses and identifiers.
        log("http: request \"%s\" failed (status %d, curl error %d)", request->getTag().c_str(), result.status,
            result.curlCode);
    }
    // The callback may send more or even destroy this client: nothing of `this` is used after it.
    // A copy: the callback may replace itself on the request.
    if (HttpRequest::Callback callback = request->getResponseCallback()) callback(this, response.get());
}

}  // namespace engine::network
