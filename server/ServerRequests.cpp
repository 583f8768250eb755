/*
 * Builds the requests to the game server and passes them to getData or sendData with the type by
 * which handleAnswer later finds the handler. nnInit has to succeed first, since it reads the
 * settings and fills the client id, hash key and base address; until then readyToBuild turns the
 * other nn calls away. A request method first resets the state its caller polls, then prepares the
 * query, with the hash made before the query that carries it. callTime, requestHash, requestQuery
 * and requestPath are shared fields, overwritten by the next request.
 */
#include <iterator>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SettingKeys.h"
#include "foundation/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpsAddress.h"
#include "server/HttpsManager.h"
#include "server/ServerQuery.h"

using Native = NativeInterface::NativeInterface;

namespace {
// No leading slash: nnInit makes sure baseUrl ends in one.
constexpr const char* kPostBoxInitPath = "v20160401/postbox/init";
constexpr const char* kPostBoxItemPath = "v20160401/postbox/item";
constexpr const char* kPostBoxReceivePath = "v20160401/postbox/receive";
constexpr const char* kCrossPromotionPath = "v20160401/promotion/request";
constexpr const char* kCouponPath = "v20160401/coupon/check";

// The two-letter code the cross promotion asks for, by the engine's language numbering.
const char* languageCode(int language) {
    // The position is the language number, so the order must not change: 8 gives "KO". Numbers
    // outside 0 to 18 fall back to "EN".
    static const char* const kCodes[] = {"EN", "ZH", "FR", "IT", "DE", "ES", "NL", "RU", "KO", "JA",
                                         "HU", "PT", "AR", "NO", "PL", "TR", "UK", "RO", "BG"};
    if (language < 0 || language >= static_cast<int>(std::size(kCodes))) return "EN";
    return kCodes[language];
}

const std::string& userId() { return GameManager::getInstance()->uuid; }
}  // namespace

// Shares unconfiguredLogged_ with nnInit, so repeated calls do not fill the log with the same
// line.
bool HttpsManager::readyToBuild() {
    if (configured_) return true;
    if (!unconfiguredLogged_) engine::log("game server: not configured (nnInit has not run with every setting), nothing is sent");
    unconfiguredLogged_ = true;
    return false;
}

// Sets the connect timeout on the shared HTTP client; the public request methods call it before
// they queue anything.
void HttpsManager::startBuilding() { engine::network::HttpClient::getInstance()->setTimeoutForConnect(kConnectTimeout); }

// Leaves its result in requestHash, so it must run before the query adds "hash"; otherwise the
// previous request's hash would go out. The log gets the length only.
void HttpsManager::makeHash(const std::string& joined) {
    // The values are joined without separators: that is what the server hashes too.
    requestHash = Native::getHash(joined.c_str(), hashKey.c_str());
    engine::log("hash: %zu characters", requestHash.size());
}

void HttpsManager::nnInit() {
    engine::log("** nnInit");
    startBuilding();
    const engine::Settings& settings = engine::Settings::shared();
    const std::string id = settings.getString(setting_keys::kServerClientId);
    const std::string key = settings.getString(setting_keys::kServerHashKey);
    std::string base = settings.getString(setting_keys::kServerBaseUrl);
    // Also guarantees that base.back() below has a character to read.
    if (id.empty() || key.empty() || base.empty()) {
        // One line for all three, naming the settings, never their values.
        if (!unconfiguredLogged_) {
            engine::log("game server: not configured (%s, %s and %s are needed), nothing is sent",
                        setting_keys::kServerClientId, setting_keys::kServerHashKey, setting_keys::kServerBaseUrl);
        }
        unconfiguredLogged_ = true;
        return;
    }
    if (!engine::network::isHttpsAddress(base)) {
        engine::log("game server: %s is not an https address, nothing is sent", setting_keys::kServerBaseUrl);
        return;
    }
    // The request paths are appended directly, so the base must end in a slash.
    if (base.back() != '/') base += '/';
    clientId = id;
    hashKey = key;
    baseUrl = base;
    gameCode = kGameCode;
    platform = kPlatform;
    couponPlatform = kCouponPlatform;
    udid = Native::getUDID();
    version = GameManager::getInstance()->appVersion;
    // Set once the fields above are filled: from here on readyToBuild lets the other requests use
    // them.
    configured_ = true;

    // This request carries no hash, only who is asking, which version and which platform.
    requestQuery = ServerQuery().add("client_id", clientId).add("version", version).add("platform", platform).text();
    requestPath = gameCode + "/v1/init";
    getData(baseUrl + requestPath, requestQuery, REQUEST_INIT);
    engine::log("** nnInit done");
}

void HttpsManager::nnGetPostBox() {
    engine::log("** post box");
    if (!readyToBuild()) return;
    startBuilding();
    // Pending lasts until handlePostBox finds nothing to fetch or handlePostBoxItems has run.
    postboxPending = true;
    postboxDone = false;
    const std::string& uuid = userId();
    // Kept as one text for both the hash and "call"; reading the clock twice could give two
    // different values.
    callTime = std::to_string(TimeManager::getInstance()->getCurrentTime());
    makeHash(clientId + uuid + callTime);
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("uuid", uuid)
                       .add("platform", platform)
                       .add("subscription", "N")
                       .add("version", version)
                       .add("call", callTime)
                       .add("hash", requestHash)
                       .text();
    requestPath = kPostBoxInitPath;
    getData(baseUrl + requestPath, requestQuery, REQUEST_POSTBOX);
    engine::log("get postbox: %s", redactedForLog(requestQuery).c_str());
}

// The second half of nnGetPostBox, called by handlePostBox. It needs no readyToBuild, as an answer
// can only follow a request that passed it. The hash takes the post box id where the first request
// took the user id.
void HttpsManager::queueGetItems() {
    callTime = std::to_string(TimeManager::getInstance()->getCurrentTime());
    makeHash(clientId + postboxId + callTime);
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("postbox_id", postboxId)
                       .add("section", "NONE")
                       .add("call", callTime)
                       .add("hash", requestHash)
                       .text();
    requestPath = kPostBoxItemPath;
    getData(baseUrl + requestPath, requestQuery, REQUEST_POSTBOX_ITEMS);
}

// Uses the postboxId from the last post box answer, so nnGetPostBox has to have been answered
// before.
void HttpsManager::nnReceivePostBoxItem(std::string itemId) {
    engine::log("** nnReceivePostBoxItem");
    if (!readyToBuild()) return;
    startBuilding();
    // Cleared before sending, so that the previous item's outcome is not taken for this one's.
    itemReceived = false;
    itemReceiveSuccess = false;
    itemReceiving = true;
    postboxPending = true;
    const std::string& uuid = userId();
    callTime = std::to_string(TimeManager::getInstance()->getCurrentTime());
    makeHash(clientId + postboxId + itemId + callTime);
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("postbox_id", postboxId)
                       .add("item_id", itemId)
                       .add("uuid", uuid)
                       .add("call", callTime)
                       .add("hash", requestHash)
                       .text();
    requestPath = kPostBoxReceivePath;
    sendData(baseUrl + requestPath, requestQuery, REQUEST_POSTBOX_RECEIVE);
}

void HttpsManager::nnCoupon(std::string code) {
    engine::log("** nnCoupon");
    if (!readyToBuild()) return;
    startBuilding();
    // Kept in a field because handleCoupon needs the same code to work out the hash it expects.
    couponCode = std::move(code);
    // A caller polling these must not read the previous coupon's outcome as this one's.
    couponHashMatched = false;
    couponResult = 0;
    couponItem.clear();
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("coupon", couponCode)
                       .add("uuid", userId())
                       .add("platform", couponPlatform)
                       .text();
    requestPath = kCouponPath;
    sendData(baseUrl + requestPath, requestQuery, REQUEST_COUPON);
}

void HttpsManager::nnSave(std::string data) {
    engine::log("** nnSave");
    if (!readyToBuild()) return;
    startBuilding();
    saveDone = false;
    // No code from saveCode is 0, so 0 means that no result has been understood yet.
    saveResult = 0;
    const std::string& uuid = userId();
    callTime = std::to_string(TimeManager::getInstance()->getCurrentTime());
    // The order is part of the hash: client id, user id, device id, version, time. nnLoad hashes
    // the same parts without the version.
    makeHash(clientId + uuid + udid + version + callTime);
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("uuid", uuid)
                       .add("udid", udid)
                       .add("version", version)
                       .add("data", data)
                       .add("ts", callTime)
                       .add("hash", requestHash)
                       .text();
    gameCode = kGameCode;
    requestPath = gameCode + "/v1/cloud/save";
    sendData(baseUrl + requestPath, requestQuery, REQUEST_CLOUD_SAVE);
}

void HttpsManager::nnLoad() {
    engine::log("** nnLoad");
    if (!readyToBuild()) return;
    startBuilding();
    loadDone = false;
    // loadCode gives 20 to 24, so 1 stands for a load without an understood result.
    loadResult = 1;
    const std::string& uuid = userId();
    callTime = std::to_string(TimeManager::getInstance()->getCurrentTime());
    makeHash(clientId + uuid + udid + callTime);
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("uuid", uuid)
                       .add("udid", udid)
                       .add("ts", callTime)
                       .add("hash", requestHash)
                       .text();
    gameCode = kGameCode;
    requestPath = gameCode + "/v1/cloud/load";
    sendData(baseUrl + requestPath, requestQuery, REQUEST_CLOUD_LOAD);
}

void HttpsManager::nnGetCrossPromotion() {
    engine::log("** nnGetCrossPromotion");
    // Its own flag, so a queued request that has not left yet counts, and a failed one does not block.
    if (crossPromotionQueued) return;
    // Checked before crossPromotionQueued is set; a call refused here would otherwise block the
    // later ones.
    if (!readyToBuild()) return;
    engine::log("** get cross");
    startBuilding();
    crossPromotionPending = true;
    crossPromotionReady = false;
    // Cleared by handleCrossPromotion once an image has come.
    crossPromotionQueued = true;
    requestQuery = ServerQuery()
                       .add("client_id", clientId)
                       .add("platform", platform)
                       .add("orientation", "VERTICAL")
                       .add("language", languageCode(GameManager::getLanguageType()))
                       .text();
    requestPath = kCrossPromotionPath;
    getData(baseUrl + requestPath, requestQuery, REQUEST_CROSS_PROMOTION);
}
