#include "foundation/TimeManager.h"

#include "platform/base/Log.h"
#include "platform/runtime/Clock.h"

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
    const std::int64_t time = useLocalTime ? now + offset : webTime + (now - localTimeAtFetch) + offset;
    return static_cast<std::int32_t>(time);
}

void TimeManager::getHttpTime() {
    const auto now = static_cast<std::int32_t>(engine::Clock::seconds());
    webTime = now;
    if (useLocalTime) return;
    // Asking a web site needs the HTTP client, which does not exist yet: the web time is the device's, taken now.
    engine::log("web time: no HTTP client, the device clock stays the source");
    localTimeAtFetch = now;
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
    engine::log("web time: %ld", static_cast<long>(webTime));
    localTimeAtFetch = static_cast<std::int32_t>(engine::Clock::seconds());
}

void TimeManager::onLoadGameUserInfoErrorComplete(const std::string&, const std::string&) {}
