/*
 * Sends queued requests one at a time and turns their answers into fields that callers poll.
 * `getData` and `sendData` append to four parallel queues, `networkThread` takes the front entry
 * when nothing is in flight, and `onHttpRequestCompleted` parses the body for `handleAnswer` or,
 * on failure, ends the waiting through `clearPendingOf`. The poller has to be started by
 * `joinRunningScene` or `startThread` before anything leaves. The connectivity probe goes round
 * the queue and changes only `connected`.
 */
#include "server/HttpsManager.h"

#include <string_view>

#include "foundation/SettingKeys.h"
#include "platform/base/Log.h"
#include "platform/bridge/Settings.h"
#include "platform/media/JsonFields.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"
#include "server/ServerQuery.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {
// Names the scheduled poller, so that `startThread` can replace it.
constexpr const char* kPollerKey = "HttpsManager.networkThread";
// Answers are small; a deeper document is not one of ours.
constexpr int kMaxJsonDepth = 16;
}  // namespace

HttpsManager* HttpsManager::m_mySingleton = nullptr;
HttpsManager* HttpsManager::m_mySingletonForStage = nullptr;

HttpsManager* HttpsManager::create() { return engine::createAndInit<HttpsManager>(); }

HttpsManager* HttpsManager::getInstance() {
    if (!m_mySingleton) {
        m_mySingleton = create();
        // This reference keeps the client alive while it is in no scene; `destroyInstances` gives
        // it back.
        m_mySingleton->retain();
    }
    return m_mySingleton;
}

// Has its own queue and flags, so a request in flight on the other client does not hold this one
// up.
HttpsManager* HttpsManager::getInstanceForStage() {
    if (!m_mySingletonForStage) {
        m_mySingletonForStage = create();
        m_mySingletonForStage->retain();
    }
    return m_mySingletonForStage;
}

void HttpsManager::destroyInstances() {
    // Goes through the addresses of the statics so that the pointers themselves are cleared. A
    // client with a request still out lives on until that callback lets go of it.
    for (HttpsManager** instance : {&m_mySingleton, &m_mySingletonForStage}) {
        if (!*instance) continue;
        (*instance)->removeFromParent();
        (*instance)->release();
        *instance = nullptr;
    }
}

HttpsManager::~HttpsManager() = default;

bool HttpsManager::init() {
    if (!Layer::init()) return false;
    // The HTTP client is shared, so this timeout is not limited to the requests of one instance.
    HttpClient::getInstance()->setTimeoutForConnect(kConnectTimeout);
    return true;
}

// Method 0 stands for GET. The four queues must stay equally long, since one index describes one
// request; `queueBusy` holds the poller off while they differ.
void HttpsManager::getData(std::string url, std::string query, int type) {
    queueBusy = true;
    queueMethods.push_back(0);
    queueUrls.push_back(std::move(url));
    queueQueries.push_back(std::move(query));
    queueTypes.push_back(type);
    queueBusy = false;
}

// Method 1 stands for POST; the body travels in `queueQueries`, the slot a GET uses for its query.
void HttpsManager::sendData(std::string url, std::string body, int type) {
    queueBusy = true;
    queueMethods.push_back(1);
    queueUrls.push_back(std::move(url));
    queueQueries.push_back(std::move(body));
    queueTypes.push_back(type);
    queueBusy = false;
}

void HttpsManager::startThread() {
    // Dropping the old poller first leaves a single one, however often this is called.
    unschedule(kPollerKey);
    schedule([this](float dt) { networkThread(dt); }, kPollInterval, kPollerKey);
}

// With no running scene nothing happens, not even the poller's start, so the caller has to try
// again later. A client already in the running scene stays there and only has its poller
// restarted.
void HttpsManager::joinRunningScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    if (getParent() != running) {
        // Leaving the old scene may drop the last reference; this one bridges the gap until the
        // new scene holds the client.
        engine::RefPtr<HttpsManager> keep(this);
        removeFromParent();
        running->addChild(this);
    }
    startThread();
}

void HttpsManager::networkThread(float) {
    // At most one request leaves per call, and none until the previous one is answered.
    if (queueBusy || requestInFlight || queueTypes.empty()) return;
    engine::log("network thread");
    const int method = queueMethods.front();
    std::string url = std::move(queueUrls.front());
    std::string query = std::move(queueQueries.front());
    // Kept until the answer comes: the completion handler has no other record of which kind it is
    // handling.
    currentRequestType = queueTypes.front();
    // All four fronts go together; missing one would pair later requests with the wrong address or
    // type.
    queueMethods.erase(queueMethods.begin());
    queueUrls.erase(queueUrls.begin());
    queueQueries.erase(queueQueries.begin());
    queueTypes.erase(queueTypes.begin());
    requestInFlight = true;

    // The address is a setting and the values carry identifiers: the log shows the path kind and the names.
    engine::log("request %d\nDATA: %s", currentRequestType, redactedForLog(query).c_str());
    HttpRequest* request = HttpRequest::create();
    if (method == 0) {
        // The query is joined as it was queued, with no escaping here.
        request->setUrl(url + "?" + query);
        request->setRequestType(HttpRequest::Type::GET);
        request->setTag("GET test1");
    } else {
        // A POST clears the old error when it is sent; a GET leaves it standing until its answer
        // arrives.
        networkError = false;
        request->setUrl(url);
        request->setRequestType(HttpRequest::Type::POST);
        request->setRequestData(query.data(), query.size());
        request->setTag("POST test1");
    }
    // The HTTP client holds the request, and with it this client, until the answer has been handled.
    engine::RefPtr<HttpsManager> self(this);
    request->setResponseCallback(
        [self](HttpClient* sender, HttpResponse* response) { self->onHttpRequestCompleted(sender, response); });
    HttpClient::getInstance()->send(request);
    if (method != 0) engine::log("request: %zu bytes", query.size());
}

// The checks run from the outside in: no response, failed transfer, refused promotion, empty body,
// unreadable JSON, unusable content. An empty or handled answer resets `currentRequestType`; the
// other endings leave it at the kind that ended.
void HttpsManager::onHttpRequestCompleted(HttpClient*, void* data) {
    // Cleared before any return below, otherwise one failure would block the queue for good.
    requestInFlight = false;
    engine::log("complete request http");
    auto* response = static_cast<HttpResponse*>(data);
    if (!response) {
        engine::log("invalied response ");
        networkError = true;
        clearPendingOf(currentRequestType);
        return;
    }
    const std::string& tag = response->getHttpRequest()->getTag();
    if (!tag.empty()) engine::log("%s completed", tag.c_str());
    const int status = response->getResponseCode();
    engine::log("** response code: %d", status);
    if (!response->isSucceed()) {
        // The error text can name the host: the status says enough.
        engine::log("response failed");
        networkError = true;
        // Only a failure without any status marks the connection as lost; one that carries a
        // status leaves `connected` as it was.
        if (status == HttpResponse::NO_STATUS) connected = false;
        clearPendingOf(currentRequestType);
        return;
    }
    networkError = false;
    // Any status but 200 settles the promotion as ready and answered, without reading the body, so
    // whoever waits for it can go on. It does not count as a network error.
    if (currentRequestType == REQUEST_CROSS_PROMOTION && status != 200) {
        crossPromotionReady = true;
        crossPromotionPending = false;
        crossPromotionAnswered = true;
        crossPromotionQueued = false;
        return;
    }
    connected = true;

    const std::vector<char>& body = response->getResponseData();
    if (body.empty()) {
        // Nothing to read; a waiting kind would wait for ever.
        clearPendingOf(currentRequestType);
        currentRequestType = REQUEST_NONE;
        return;
    }
    // Bodies carry save data and coupon hashes: only their size is logged.
    engine::log("** res %zu bytes", body.size());
    rapidjson::Document document;
    // The parser returns an error text, so an empty one means success.
    if (!engine::json::parse(std::string_view(body.data(), body.size()), kMaxJsonDepth, document).empty()) {
        engine::log("** https json parsing error");
        networkError = true;
        clearPendingOf(currentRequestType);
        return;
    }
    if (!handleAnswer(currentRequestType, status, document)) {
        networkError = true;
        clearPendingOf(currentRequestType);
        return;
    }
    currentRequestType = REQUEST_NONE;
}

// Saves, loads, coupons and the init have no waiting flag cleared here. A failed receive also ends
// the postbox wait.
void HttpsManager::clearPendingOf(int type) {
    switch (type) {
        case REQUEST_POSTBOX:
        case REQUEST_POSTBOX_ITEMS: postboxPending = false; break;
        case REQUEST_POSTBOX_RECEIVE:
            itemReceiving = false;
            postboxPending = false;
            break;
        case REQUEST_CROSS_PROMOTION:
            crossPromotionPending = false;
            crossPromotionQueued = false;
            break;
        default: break;
    }
}

// Returns the state known before this probe is answered; its result shows in a later call.
bool HttpsManager::isNetworkConnected() {
    engine::log("** isNetworkConnected");
    const std::string url = engine::Settings::shared().getString(setting_keys::kProbeUrl);
    if (url.empty()) {
        if (!probeUnsetLogged_) engine::log("connectivity probe: %s is not set, no probe is made", setting_keys::kProbeUrl);
        probeUnsetLogged_ = true;
        // Without a probe address the answer rests on what the queued requests last found.
        return connected;
    }
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setTag("connectivity probe");
    engine::RefPtr<HttpsManager> self(this);
    request->setResponseCallback([self](HttpClient*, HttpResponse* response) { self->onProbeCompleted(response); });
    // Does not touch `requestInFlight`, so a probe can run beside a queued request.
    HttpClient::getInstance()->sendImmediate(request);
    return connected;
}

void HttpsManager::onProbeCompleted(HttpResponse* response) {
    engine::log("response is %s", response ? "true" : "false");
    // A missing response counts as no connection. Unlike a queued request, a failed probe clears
    // `connected` even when it carries a status.
    const bool succeeded = response && response->isSucceed();
    engine::log("response->isSucceed() is %s", succeeded ? "true" : "false");
    connected = succeeded;
    engine::log("%s", succeeded ? "Internet connection available" : "No internet connection");
}
