#include "foundation/TimeManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "foundation/HttpDate.h"
#include "platform/base/Log.h"
#include "foundation/SettingKeys.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpsAddress.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/Scheduler.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {
constexpr const char* kRequestTag = "TimeManager.webTime";
constexpr const char* kRetryKey = "TimeManager.webTimeRetry";
// An offline device must not turn the clock into a request storm.
constexpr int kRetries = 3;
constexpr float kRetryDelay = 5;
}  // namespace

TimeManager* TimeManager::m_mySingleton = nullptr;

TimeManager* TimeManager::getInstance() {
    if (!m_mySingleton) {
        m_mySingleton = create();
        m_mySingleton->retain();
    }
    return m_mySingleton;
}

TimeManager* TimeManager::create() { return engine::createAndInit<TimeManager>(); }

TimeManager::~TimeManager() = default;

bool TimeManager::init() {
    Layer::init();
    return true;
}

std::int32_t TimeManager::getCurrentTime() const {
    const std::int64_t now = engine::Clock::seconds();
    const std::int64_t offset = static_cast<std::int64_t>(dayOffset) * 86400;
    const bool deviceTime = useLocalTime || webTime < 0;
    const std::int64_t time = deviceTime ? now + offset : webTime + (now - localTimeAtFetch) + offset;
    return static_cast<std::int32_t>(time);
}

void TimeManager::getHttpTime() {
    if (useLocalTime) {
        // Taken together, so the pair stays a web time and the moment it was taken.
        webTime = static_cast<std::int32_t>(engine::Clock::seconds());
        localTimeAtFetch = webTime;
        return;
    }
    if (fetching_) return;
    retriesLeft_ = kRetries;
    sendTimeRequest();
}

void TimeManager::sendTimeRequest() {
    // Settings logs once when the address is not set. The address itself is never logged.
    const std::string url = engine::Settings::shared().getRequiredString(setting_keys::kTimeUrl);
    if (url.empty()) return;
    if (!engine::network::isHttpsAddress(url)) {
        engine::log("web time: %s is not an https address, the clock keeps its time", setting_keys::kTimeUrl);
        return;
    }
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setTag(kRequestTag);
    // The client holds the request, and with it this clock, until the answer has been handled.
    engine::RefPtr<TimeManager> self(this);
    request->setResponseCallback([self](HttpClient* sender, HttpResponse* response) {
        self->onHttpRequestCompleted(sender, response);
    });
    fetching_ = true;
    HttpClient::getInstance()->send(request);
}

void TimeManager::retryLater(int status) {
    if (retriesLeft_ <= 0) {
        engine::log("web time: request failed (status %d), no tries left: the clock keeps its time", status);
        return;
    }
    --retriesLeft_;
    engine::log("web time: request failed (status %d), trying again in %g s (%d left)", status,
                static_cast<double>(kRetryDelay), retriesLeft_);
    // Never added to a scene, so the timer goes straight to the scheduler, unpaused. A clock that goes away
    // takes its timer with it.
    fetching_ = true;
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            fetching_ = false;
            sendTimeRequest();
        },
        this, 0, 0, kRetryDelay, false, kRetryKey);
}

void TimeManager::onHttpRequestCompleted(HttpClient*, HttpResponse* response) {
    engine::logDebug("time complete request http");
    fetching_ = false;
    if (!response->isSucceed()) {
        // The error text can name the host: only the status goes to the log.
        retryLater(response->getResponseCode());
        return;
    }
    // The body is an outside peer's text: only its size is logged.
    engine::logDebug("web time: answer of %zu bytes", response->getResponseData().size());
    const auto& header = response->getResponseHeader();
    const std::optional<std::int32_t> time = parseHttpDate(std::string(header.begin(), header.end()));
    if (!time) {
        engine::log("web time: the answer has no well-formed \"Date: ... GMT\" header, the clock keeps its time");
        return;
    }
    webTime = *time;
    engine::logDebug("** web time: %ld", static_cast<long>(webTime));
    tmToday = engine::Clock::localTime(webTime);
    tmYesterday = engine::Clock::localTime(static_cast<std::int64_t>(webTime) - 86400);
    localTimeAtFetch = static_cast<std::int32_t>(engine::Clock::seconds());
}

int TimeManager::getMonthIndex(const std::string& text) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        std::string lower = kMonths[i];
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        if (text == kMonths[i] || text == lower) return i + 1;
    }
    return -1;
}

void TimeManager::onLoadGameUserInfoComplete() {
    engine::logDebug("web time: %ld", static_cast<long>(webTime));
    localTimeAtFetch = static_cast<std::int32_t>(engine::Clock::seconds());
}

void TimeManager::onLoadGameUserInfoErrorComplete(const std::string&, const std::string&) {}
