/*
 * Turns the parsed JSON answers of the game server into HttpsManager fields that a caller can
 * poll. handleAnswer picks a handler by request type, and the handler reads members through small
 * readers that turn a missing or mistyped value into nullopt. False means a member the handler
 * cannot do without was missing; true means the answer was understood, even when the server
 * refused the request. The post box takes two answers in a row: handlePostBox queues the request
 * that handlePostBoxItems later answers.
 */
#include <optional>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/TextToInt.h"
#include "platform/base/Log.h"
#include "server/HttpsManager.h"

// Server JSON is an outside peer's: every value's kind is checked before it is read. A required member of the
// wrong kind counts as missing, an optional one as absent.
namespace {
using rapidjson::Value;

// The kind check comes first because RapidJSON's FindMember may only be called on an object. The
// pointer leads into the document and lasts no longer than it.
const Value* member(const Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Copies by length, so a zero byte inside the text survives and the result may outlive the
// document.
std::optional<std::string> stringOf(const Value& object, const char* key) {
    const Value* value = member(object, key);
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

// A number or a text such as 1 or "true" is not a bool here and gives nullopt.
std::optional<bool> boolOf(const Value& object, const char* key) {
    const Value* value = member(object, key);
    if (!value || !value->IsBool()) return std::nullopt;
    return value->GetBool();
}

// IsInt holds only for whole numbers that fit an int: 2.0 and 3000000000 both give nullopt.
std::optional<int> intOf(const Value& object, const char* key) {
    const Value* value = member(object, key);
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

// An ad network's share: its "percent" when its "use" is true, else 0; 0 when the network is absent.
int shareOf(const Value* network) {
    // {"use": true, "percent": 30} gives 30; with "use" false or missing the percent is not looked
    // at.
    if (!network || !boolOf(*network, "use").value_or(false)) return 0;
    return intOf(*network, "percent").value_or(0);
}

// An unknown word falls to the general failure 11. The tens digit keeps save, load and coupon
// codes apart.
std::int32_t saveCode(const std::string& result) {
    if (result == "success") return 10;
    if (result == "time") return 12;
    if (result == "device") return 13;
    return 11;
}

std::int32_t loadCode(const std::string& result) {
    if (result == "success") return 20;
    if (result == "time") return 22;
    if (result == "limit") return 23;
    if (result == "none") return 24;
    return 21;
}

// Called only for a result other than "success". 64 is also what handleCoupon sets when the hash
// does not match.
std::int32_t couponFailureCode(const std::string& result) {
    if (result == "exist") return 62;
    if (result == "expired") return 63;
    return 64;
}
}  // namespace

// Only the post box items look at the HTTP status; a type without a handler counts as understood.
bool HttpsManager::handleAnswer(int type, int status, const rapidjson::Document& document) {
    switch (type) {
        case REQUEST_INIT: return handleInit(document);
        case REQUEST_CLOUD_SAVE: return handleSave(document);
        case REQUEST_CLOUD_LOAD: return handleLoad(document);
        case REQUEST_POSTBOX: return handlePostBox(document);
        case REQUEST_POSTBOX_ITEMS: return handlePostBoxItems(status, document);
        case REQUEST_POSTBOX_RECEIVE: return handleReceive(document);
        case REQUEST_CROSS_PROMOTION: return handleCrossPromotion(document);
        case REQUEST_COUPON: return handleCoupon(document);
        default: return true;
    }
}

bool HttpsManager::handleInit(const Value& answer) {
    engine::log("** nnInit came");
    const std::optional<bool> update = boolOf(answer, "update");
    // Without "update" the percents and serviceOn keep their earlier values.
    if (!update) return false;
    if (*update) engine::log("update available");
    const Value* ad = member(answer, "ad");
    // The two networks sit inside "ad", while "crosspromotion" is a member of the answer itself.
    // An "ad" that is no object gives 0 for both.
    appLovinPercent = ad ? shareOf(member(*ad, "applovin")) : 0;
    unityAdsPercent = ad ? shareOf(member(*ad, "unityads")) : 0;
    crossPromotionPercent = shareOf(member(answer, "crosspromotion"));
    serviceOn = boolOf(answer, "service").value_or(false);
    return true;
}

bool HttpsManager::handleSave(const Value& answer) {
    // Set before the check, so a caller waiting for the end is released by an unusable answer too;
    // saveResult then still holds the 0 from nnSave.
    saveDone = true;
    const std::optional<std::string> result = stringOf(answer, "result");
    if (!result) return false;
    saveResult = saveCode(*result);
    return true;
}

bool HttpsManager::handleLoad(const Value& answer) {
    // As in handleSave: after an unusable answer loadResult still holds the 1 from nnLoad.
    loadDone = true;
    const std::optional<std::string> result = stringOf(answer, "result");
    if (!result) return false;
    loadResult = loadCode(*result);
    // Any other result leaves loadedGameData as it was; a success without readable data empties
    // it.
    if (*result == "success") {
        const Value* data = member(answer, "data");
        loadedGameData = data ? stringOf(*data, "game_data").value_or("") : "";
    }
    return true;
}

bool HttpsManager::handlePostBox(const Value& answer) {
    const std::optional<std::string> id = stringOf(answer, "postbox_id");
    if (!id) return false;
    postboxId = *id;
    // The count comes as a JSON string; a plain number there counts as absent.
    const int count = textToInt(stringOf(answer, "postbox_item_count").value_or(""));
    // Entry i of these four lists describes one item, so they are emptied together.
    // handlePostBoxItems only appends and relies on this.
    postboxItemCodes.clear();
    postboxExpiredSecs.clear();
    postboxMessageCodes.clear();
    postboxItemIds.clear();
    if (count < 1) {
        // Finished with nothing to fetch: no longer waiting either.
        postboxDone = true;
        postboxPending = false;
        return true;
    }
    postboxDone = false;
    postboxPending = true;
    // Needs the postboxId stored above, which goes into both the query and its hash.
    queueGetItems();
    return true;
}

bool HttpsManager::handlePostBoxItems(int status, const Value& answer) {
    postboxPending = false;
    postboxDone = true;
    if (status != 200) return false;
    if (!answer.IsArray()) return false;
    for (const Value& item : answer.GetArray()) {
        // The items before a bad one stay.
        const std::optional<std::string> code = stringOf(item, "item_code");
        // Checked before the first push, so a bad item adds to none of the lists and they stay
        // equally long. If the third item has no code, two entries remain in each and the answer
        // counts as failed.
        if (!code) return false;
        postboxMessageCodes.push_back(stringOf(item, "message_code").value_or(""));
        postboxExpiredSecs.push_back(intOf(item, "expired_sec").value_or(0));
        postboxItemCodes.push_back(*code);
        postboxItemIds.push_back(stringOf(item, "item_id").value_or(""));
    }
    return true;
}

bool HttpsManager::handleReceive(const Value& answer) {
    itemReceived = true;
    itemReceiving = false;
    const std::optional<std::string> result = stringOf(answer, "result");
    if (!result) return false;
    // Without a result the false set by nnReceivePostBoxItem stands.
    itemReceiveSuccess = *result == "success";
    return true;
}

bool HttpsManager::handleCrossPromotion(const Value& answer) {
    const std::optional<std::string> image = stringOf(answer, "image");
    // Only the image is required. Without it the flags below stay untouched.
    if (!image) return false;
    crossPromotionImage = *image;
    crossPromotionUrl = stringOf(answer, "url").value_or("");
    crossPromotionReady = true;
    crossPromotionAnswered = true;
    crossPromotionPending = false;
    // Lets nnGetCrossPromotion send its next request.
    crossPromotionQueued = false;
    return true;
}

bool HttpsManager::handleCoupon(const Value& answer) {
    const std::optional<std::string> result = stringOf(answer, "result");
    if (!result) return false;
    if (*result != "success") {
        couponResult = couponFailureCode(*result);
        return true;
    }
    // Stored before the hash is compared because it is part of the hashed text, so the item counts
    // only together with couponHashMatched.
    couponItem = stringOf(answer, "item").value_or("");
    const std::string timestamp = std::to_string(intOf(answer, "timestamp").value_or(0));
    // The order of the parts belongs to the hash: client id, result, user id, coupon code, item,
    // timestamp. A missing timestamp enters as "0". couponCode is the one nnCoupon kept.
    const std::string joined =
        clientId + *result + GameManager::getInstance()->uuid + couponCode + couponItem + timestamp;
    const std::string expected = NativeInterface::NativeInterface::getHash(joined.c_str(), hashKey.c_str());
    // No hash from the platform side proves nothing: an empty one never matches.
    if (!expected.empty() && stringOf(answer, "hash").value_or("") == expected) {
        engine::log("hash match");
        // couponResult stays at the 0 from nnCoupon; success shows in this flag alone.
        couponHashMatched = true;
    } else {
        engine::log("HASH NO MATCH");
        couponResult = 64;
    }
    return true;
}
