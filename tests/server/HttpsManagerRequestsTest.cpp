/*
 * Drives the client's requests against a local HTTPS stub and checks both directions: the
 * parameters, order and hash that reached the stub, and the fields the client filled from the
 * answer. An nn call only queues a request; pumpUntilIdle() then runs frames until the answers are
 * in, so result fields are read after it and pending flags before it. Tests that call initialise()
 * start with one init request already recorded, which makes it index 0 of stub->seen() and part of
 * each seenCount() they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/bridge/Hmac.h"
#include "server/ServerQuery.h"
#include "tests/server/ServerClientFixture.h"

using servertest::GameServerStub;
using servertest::ServerClientTest;

using HttpsManagerRequestsTest = ServerClientTest;

namespace {
using Names = std::vector<std::string>;
// Has to be the decimal text of the time the client reads from the engine clock, since it is
// compared with ts and used to recompute the gift box hashes.
const std::string kStamp = std::to_string(1800000000);
}  // namespace

// Letters, digits and - . _ ~ pass unchanged; each other byte becomes % and two upper-case hex
// digits.
TEST(ServerQueryTest, ValuesArePercentEncodedByteForByte) {
    struct Case {
        std::string value, encoded;
    };
    // The euro sign is three UTF-8 bytes and so gives three escapes. The row with the zero byte
    // passes its length, 5, because a string built from the bare literal would end at "nul" and
    // never test the byte.
    const std::vector<Case> cases = {
        {"azAZ09-._~", "azAZ09-._~"}, {"a&b", "a%26b"}, {"k=v", "k%3Dv"}, {"x+y/z", "x%2By%2Fz"},
        {"two words", "two%20words"}, {"\xE2\x82\xAC", "%E2%82%AC"},  {"", ""},
        {std::string("nul\0!", 5), "nul%00%21"},
    };
    for (const Case& c : cases) EXPECT_EQ(percentEncode(c.value), c.encoded) << c.value;
    // A parameter without a value keeps its name and its "=", so the list of names the server sees
    // does not depend on the values.
    EXPECT_EQ(ServerQuery().add("a", "1 2").add("b", "").add("c", "&").text(), "a=1%202&b=&c=%26");
    // Redaction drops what stands between "=" and the next "&". It works on encoded text, where an
    // "=" inside a value is already %3D and can't be taken for a separator.
    EXPECT_EQ(redactedForLog("client_id=secret&udid=dev&data=x%3D1&empty="), "client_id=&udid=&data=&empty=");
}

// Each request's parameters, in order, and its hash over the listed values joined without separators.
TEST_F(HttpsManagerRequestsTest, EveryRequestSendsItsParametersInOrderWithAHashTheServerCanCheck) {
    initialise();
    // One request: the call that queues it, the names expected in sending order, and the text its
    // hash covers. The hash text is built from the request the stub recorded, so it uses the
    // values that really arrived.
    struct Case {
        const char* path;
        const char* method;
        std::function<void()> build;
        Names names;
        std::function<std::string(const GameServerStub::Seen&)> hashed;  // empty: no hash
    };
    // Not every parameter sent is hashed: the save leaves out data and the receive request leaves
    // out uuid. A change to either side of such a row has to be matched by the server's own
    // calculation.
    const std::vector<Case> cases = {
        {GameServerStub::kSave, "POST", [&] { client->nnSave("data"); },
         {"client_id", "uuid", "udid", "version", "data", "ts", "hash"},
         [](const auto& s) { return s.param("client_id") + s.param("uuid") + s.param("udid") + s.param("version") + s.param("ts"); }},
        {GameServerStub::kLoad, "POST", [&] { client->nnLoad(); }, {"client_id", "uuid", "udid", "ts", "hash"},
         [](const auto& s) { return s.param("client_id") + s.param("uuid") + s.param("udid") + s.param("ts"); }},
        {GameServerStub::kReceive, "POST", [&] { client->nnReceivePostBoxItem("i2"); },
         {"client_id", "postbox_id", "item_id", "uuid", "call", "hash"},
         [](const auto& s) { return s.param("client_id") + s.param("postbox_id") + s.param("item_id") + s.param("call"); }},
        {GameServerStub::kCoupon, "POST", [&] { client->nnCoupon("WELCOME"); }, {"client_id", "coupon", "uuid", "platform"},
         nullptr},
        {GameServerStub::kCrossPromotion, "GET", [&] { client->nnGetCrossPromotion(); },
         {"client_id", "platform", "orientation", "language"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Counting before the call shows that each call leads to exactly one request, with no
        // repeat and no extra one.
        const size_t before = stub->seenCount();
        c.build();
        ASSERT_TRUE(pumpUntilIdle());
        // s below refers into this list, so the list has to outlive it.
        const auto seen = stub->seen();
        ASSERT_EQ(seen.size(), before + 1);
        const GameServerStub::Seen& s = seen.back();
        EXPECT_EQ(s.path, c.path);
        EXPECT_EQ(s.method, c.method);
        EXPECT_EQ(s.names(), c.names);
        EXPECT_EQ(s.param("client_id"), kClientId);
        if (c.hashed) {
            EXPECT_EQ(s.param("hash"), engine::hmacSha256Base64(c.hashed(s), kHashKey));
        }
        EXPECT_FALSE(client->networkError);
    }
    // Index 0 is the init request; 1 to 5 follow the rows above: save, load, receive, coupon,
    // cross promotion. Reordering the rows shifts these indexes.
    const auto seen = stub->seen();
    EXPECT_EQ(seen[0].names(), (Names{"client_id", "version", "platform"}));  // init: no hash, no time
    EXPECT_EQ(seen[1].param("ts"), kStamp);
    EXPECT_EQ(seen[1].param("uuid"), kUuid);
    EXPECT_EQ(seen[1].param("udid"), kUdid);
    // The coupon request sends this literal word as its platform, whereas the init request sends
    // ANDROID.
    EXPECT_EQ(seen[4].param("platform"), "theData");
    EXPECT_EQ(seen[5].param("orientation"), "VERTICAL");
}

// Form decoders read a bare "+" as a space, so an unescaped hash would reach the server changed
// and fail its check.
TEST_F(HttpsManagerRequestsTest, APlusInAHashGoesOutAsPercent2B) {
    initialise();
    // Hashes are Base64: find a time stamp whose hash carries a "+".
    std::int32_t now = kNow;
    // Joins the same values in the same order as the save request: client_id, uuid, udid, version,
    // ts. The search over time stamps is short, because a little under half of all such
    // 44-character hashes contain a "+".
    auto hashAt = [&](std::int32_t t) {
        return engine::hmacSha256Base64(std::string(kClientId) + kUuid + kUdid + kVersion + std::to_string(t), kHashKey);
    };
    while (hashAt(now).find('+') == std::string::npos) ++now;
    // The clock must be set before nnSave(), as the request takes both its ts and its hash from
    // that time.
    engine::Clock::set(now);
    client->nnSave("data");
    ASSERT_TRUE(pumpUntilIdle());
    const GameServerStub::Seen s = stub->seen().back();
    // The raw body shows the escaped form; the decoded parameter further down shows that the
    // server gets the original hash back.
    EXPECT_NE(s.raw.find("&hash=" + percentEncode(hashAt(now))), std::string::npos) << s.raw;
    EXPECT_NE(s.raw.find("%2B"), std::string::npos);
    EXPECT_EQ(s.param("hash"), hashAt(now));
}

// Unescaped, this code would split at its "&" into coupon=A and a second parameter named B.
TEST_F(HttpsManagerRequestsTest, ACouponWithAmpersandAndEqualsArrivesAsOneValue) {
    initialise();
    client->nnCoupon("A&B=C+D E");
    ASSERT_TRUE(pumpUntilIdle());
    const GameServerStub::Seen s = stub->seen().back();
    // The space goes out as %20 and the plus as %2B, so the two stay distinct for the decoder.
    EXPECT_EQ(s.raw, std::string("client_id=") + kClientId + "&coupon=A%26B%3DC%2BD%20E&uuid=" + kUuid + "&platform=theData");
    EXPECT_EQ(s.param("coupon"), "A&B=C+D E");
}

TEST_F(HttpsManagerRequestsTest, TheCrossPromotionLanguageFollowsTheGameLanguage) {
    initialise();
    // A language number without a code of its own, such as 99, falls back to EN.
    const std::vector<std::pair<int, std::string>> cases = {{0, "EN"}, {8, "KO"}, {9, "JA"}, {2, "FR"}, {99, "EN"}};
    for (const auto& [language, code] : cases) {
        GameManager::setLanguageType(language);
        client->nnGetCrossPromotion();
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_EQ(stub->seen().back().param("language"), code) << language;
    }
}

// Each row uses a new client, so a refused answer shows the starting values and not those of the
// row before.
TEST_F(HttpsManagerRequestsTest, TheInitAnswerSetsTheSharesAndTheServiceFlag) {
    struct Case {
        const char* name;
        std::string body;  // empty: the normal answer
        bool error;
        int appLovin, unityAds, crossPromotion;
        bool service;
    };
    // An answer whose update member is absent or not a boolean is refused before it changes
    // anything, which leaves the starting shares 0, 100 and 50. In an accepted answer each share
    // stands alone: a network that is absent, or whose use is not the boolean true, gets 0, and a
    // service that is absent or the number 1 counts as off.
    const std::vector<Case> cases = {
        {"normal", "", false, 30, 70, 50, true},
        {"unused networks", R"({"update":true,"ad":{"applovin":{"use":false,"percent":30}},"crosspromotion":{"use":false,"percent":9}})",
         false, 0, 0, 0, false},
        {"mistyped members", R"({"update":false,"ad":[],"crosspromotion":{"use":"yes","percent":9},"service":1})", false, 0, 0, 0,
         false},
        {"no update", R"({"ad":{}})", true, 0, 100, 50, false},
        {"update mistyped", R"({"update":"false"})", true, 0, 100, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpsManager* fresh = HttpsManager::create();
        // A queued request leaves only when the client is part of the running scene and
        // startThread() has been called.
        scene->addChild(fresh);
        fresh->startThread();
        // The normal row comes first, before any other answer has been set for this path.
        if (!c.body.empty()) stub->setAnswer(GameServerStub::kInit, c.body);
        fresh->nnInit();
        ASSERT_TRUE(pumpUntilIdle(fresh));
        EXPECT_EQ(fresh->networkError, c.error);
        // A failed request leaves its type behind, which tells the caller what failed; a success
        // resets it to REQUEST_NONE.
        EXPECT_EQ(fresh->currentRequestType, c.error ? REQUEST_INIT : REQUEST_NONE);
        EXPECT_EQ(fresh->appLovinPercent, c.appLovin);
        EXPECT_EQ(fresh->unityAdsPercent, c.unityAds);
        EXPECT_EQ(fresh->crossPromotionPercent, c.crossPromotion);
        EXPECT_EQ(fresh->serviceOn, c.service);
    }
    // One row carries update as true, and only that one may write this line.
    EXPECT_EQ(log.countContaining("update available"), 1u);
}

// Each result word maps to a number of its own, in the tens for saves and the twenties for loads,
// so a code also tells which request it came from.
TEST_F(HttpsManagerRequestsTest, SaveAndLoadResultWordsGiveTheirCodes) {
    initialise();
    const std::vector<std::pair<std::string, int>> saves = {{"success", 10}, {"time", 12}, {"device", 13}, {"full", 11}};
    for (const auto& [word, code] : saves) {
        stub->setAnswer(GameServerStub::kSave, R"({"result":")" + word + R"("})");
        client->nnSave("progress");
        EXPECT_FALSE(client->saveDone);  // cleared when queued
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_TRUE(client->saveDone);
        EXPECT_EQ(client->saveResult, code) << word;
    }
    // The starting value lies outside 20 to 24, so it can't be mistaken for an answer.
    EXPECT_EQ(client->loadResult, 1);  // before the first answer
    // The success row has to stay first: the rows after it check that its game data survives their
    // answers.
    const std::vector<std::pair<std::string, int>> loads = {
        {"success", 20}, {"time", 22}, {"limit", 23}, {"none", 24}, {"broken", 21}};
    for (const auto& [word, code] : loads) {
        // Each answer carries data naming its own word. After "time" the answer holds "from time",
        // yet loadedGameData must still read "from success".
        stub->setAnswer(GameServerStub::kLoad, R"({"result":")" + word + R"(","data":{"game_data":"from )" + word + R"("}})");
        client->nnLoad();
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_TRUE(client->loadDone);
        EXPECT_EQ(client->loadResult, code) << word;
        EXPECT_EQ(client->loadedGameData, "from success") << word;  // only a success replaces it
    }
}

// The gift box takes two requests, first its id and item count, then the items; a count of 0 ends
// it after the first.
TEST_F(HttpsManagerRequestsTest, AnEmptyGiftBoxSendsOnlyItsFirstRequest) {
    initialise();
    // The count arrives as text, not as a JSON number.
    stub->setAnswer(GameServerStub::kPostBox, R"({"postbox_id":"PB0","postbox_item_count":"0"})");
    client->nnGetPostBox();
    // Set as soon as the request is queued, so a caller sees the gift box as busy before any frame
    // has run.
    EXPECT_TRUE(client->postboxPending);
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_EQ(stub->seenCount(), 2u);  // init, then the gift box
    EXPECT_TRUE(client->postboxDone);
    EXPECT_FALSE(client->postboxPending);
    EXPECT_EQ(client->postboxId, "PB0");
    EXPECT_TRUE(client->postboxItemCodes.empty());
    const GameServerStub::Seen s = stub->seen().back();
    EXPECT_EQ(s.names(), (Names{"client_id", "uuid", "platform", "subscription", "version", "call", "hash"}));
    EXPECT_EQ(s.param("subscription"), "N");
    // The hash covers client_id, uuid and the time stamp; platform, subscription and version are
    // sent but not hashed.
    EXPECT_EQ(s.param("hash"), engine::hmacSha256Base64(std::string(kClientId) + kUuid + kStamp, kHashKey));
}

// The client queues the item request itself once the gift box answer reports items, so one call
// gives two requests.
TEST_F(HttpsManagerRequestsTest, AGiftBoxOfThreeItemsFetchesThemAndReceivesOne) {
    initialise();
    client->nnGetPostBox();
    ASSERT_TRUE(pumpUntilIdle());
    const auto seen = stub->seen();
    ASSERT_EQ(seen.size(), 3u);
    // Index 0 is init and 1 the gift box, which makes 2 the item list.
    const GameServerStub::Seen& items = seen[2];
    EXPECT_EQ(items.path, GameServerStub::kPostBoxItems);
    EXPECT_EQ(items.names(), (Names{"client_id", "postbox_id", "section", "call", "hash"}));
    // The id was taken from the first answer, which is why the item request can't be built
    // earlier.
    EXPECT_EQ(items.param("postbox_id"), "PB1");
    EXPECT_EQ(items.param("section"), "NONE");
    EXPECT_EQ(items.param("hash"), engine::hmacSha256Base64(std::string(kClientId) + "PB1" + kStamp, kHashKey));
    EXPECT_TRUE(client->postboxDone);
    EXPECT_FALSE(client->postboxPending);
    // The lists run in parallel: index 1 in all of them is one gift, with code gem200, id i2,
    // message m2 and 3600 seconds left.
    EXPECT_EQ(client->postboxItemCodes, (Names{"gem100", "gem200", "relic5"}));
    EXPECT_EQ(client->postboxItemIds, (Names{"i1", "i2", "i3"}));
    EXPECT_EQ(client->postboxMessageCodes, (Names{"m1", "m2", "m3"}));
    EXPECT_EQ(client->postboxExpiredSecs, (std::vector<int>{86400, 3600, 60}));

    // itemReceived says that an answer came, itemReceiveSuccess that the item was granted. The
    // word "already" sets the first and not the second, so callers need both.
    const std::vector<std::pair<std::string, bool>> receipts = {{"success", true}, {"already", false}};
    for (const auto& [word, success] : receipts) {
        stub->setAnswer(GameServerStub::kReceive, R"({"result":")" + word + R"("})");
        client->nnReceivePostBoxItem("i2");
        EXPECT_TRUE(client->itemReceiving);
        EXPECT_FALSE(client->itemReceived);
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_TRUE(client->itemReceived);
        EXPECT_FALSE(client->itemReceiving);
        EXPECT_EQ(client->itemReceiveSuccess, success) << word;
        EXPECT_EQ(stub->seen().back().param("item_id"), "i2");
    }
}

// Items are read in order up to the first one without an item_code.
TEST_F(HttpsManagerRequestsTest, ABadItemListKeepsTheItemsBeforeItAndSetsTheError) {
    initialise();
    struct Case {
        const char* name;
        std::string body;
        int status;
        size_t items;
    };
    // In the first row, "a" is kept, the second entry stops the reading and "c" is never reached,
    // hence 1. Its expired_sec "x" is no number but still fills a place, so the lists stay equally
    // long. Only status 200 counts as a list; 203 gives none even with a valid body.
    const std::vector<Case> cases = {
        {"no item_code halfway",
         R"([{"item_code":"a","item_id":"1","expired_sec":"x"},{"item_id":"2"},{"item_code":"c"}])", 200, 1},
        {"an object, not a list", R"({"item_code":"a"})", 200, 0},
        {"a 2xx other than 200", R"([{"item_code":"a"}])", 203, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stub->setAnswer(GameServerStub::kPostBoxItems, c.body, c.status);
        client->nnGetPostBox();
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_TRUE(client->networkError);
        // The gift box request itself succeeded, so the type left behind names the second request.
        EXPECT_EQ(client->currentRequestType, REQUEST_POSTBOX_ITEMS);
        // Done and no longer pending holds on failure too, so a waiting caller is released;
        // networkError tells whether the list is complete.
        EXPECT_TRUE(client->postboxDone);
        EXPECT_FALSE(client->postboxPending);
        // The second row expects 0 after the first left 1, so each fetch starts from empty lists.
        EXPECT_EQ(client->postboxItemCodes.size(), c.items);
        EXPECT_EQ(client->postboxExpiredSecs.size(), c.items);
    }
    EXPECT_EQ(client->postboxExpiredSecs, std::vector<int>{});
}

TEST_F(HttpsManagerRequestsTest, TheCrossPromotionIsAskedOnceAtATimeAndAFailureDoesNotBlockIt) {
    initialise();
    client->nnGetCrossPromotion();
    client->nnGetCrossPromotion();  // queued, not yet sent: still only one
    EXPECT_EQ(client->queuedCount(), 1u);
    // From here the request is out of the queue but unanswered, so the call below tests a
    // different state from the one above.
    ASSERT_TRUE(pumpUntil([&] { return client->requestInFlight; }));
    client->nnGetCrossPromotion();  // in flight
    EXPECT_EQ(client->queuedCount(), 0u);
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_TRUE(client->crossPromotionReady);
    EXPECT_TRUE(client->crossPromotionAnswered);
    EXPECT_FALSE(client->crossPromotionPending);
    EXPECT_EQ(client->crossPromotionImage, "https://promo.example.test/a.png");
    EXPECT_EQ(client->crossPromotionUrl, "https://promo.example.test/");

    stub->setAnswer(GameServerStub::kCrossPromotion, "", 204);  // answered, no data
    client->nnGetCrossPromotion();
    // Cleared when the request is queued, so the previous answer's ready flag can't pass for this
    // one's.
    EXPECT_FALSE(client->crossPromotionReady);
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_TRUE(client->crossPromotionReady);
    EXPECT_FALSE(client->crossPromotionPending);
    // A 204 leaves the type set although nothing failed. Whether a new request is allowed
    // therefore has to depend on crossPromotionPending and not on the type.
    EXPECT_EQ(client->currentRequestType, REQUEST_CROSS_PROMOTION);

    stub->setAnswer(GameServerStub::kCrossPromotion, "", 500);
    client->nnGetCrossPromotion();  // allowed although the type still says 50
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_TRUE(client->networkError);
    EXPECT_FALSE(client->crossPromotionPending);
    client->nnGetCrossPromotion();  // and after a failure
    EXPECT_EQ(client->queuedCount(), 1u);
    ASSERT_TRUE(pumpUntilIdle());
    // Init, the first promotion, the 204, the 500 and the one after it make 5; the two calls made
    // while one was pending sent nothing.
    EXPECT_EQ(stub->seenCount(), 5u);
}

TEST_F(HttpsManagerRequestsTest, ACouponIsTrustedOnlyWithAMatchingHash) {
    initialise();
    client->nnCoupon("WELCOME");
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_TRUE(client->couponHashMatched);
    EXPECT_EQ(client->couponItem, "gem50");
    EXPECT_EQ(client->couponResult, 0);
    EXPECT_EQ(client->couponCode, "WELCOME");

    struct Case {
        const char* name;
        std::string body;
        int result;
    };
    // Success without a matching hash ends in 64, the same code as an unknown word, so the caller
    // can't take the item for granted.
    const std::vector<Case> cases = {
        {"wrong hash", R"({"result":"success","item":"gem50","timestamp":1700000000,"hash":"forged="})", 64},
        {"no hash", R"({"result":"success","item":"gem50","timestamp":1700000000})", 64},
        {"exist", R"({"result":"exist"})", 62},
        {"expired", R"({"result":"expired"})", 63},
        {"other word", R"({"result":"nope"})", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stub->setAnswer(GameServerStub::kCoupon, c.body);
        client->nnCoupon("WELCOME");
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_FALSE(client->couponHashMatched);  // the earlier match is not read as this one's
        EXPECT_EQ(client->couponResult, c.result);
        // A refused coupon is still a proper answer, not a network failure.
        EXPECT_FALSE(client->networkError);
    }
    // Only the two success answers reach the hash check; the other words are decided before it.
    EXPECT_EQ(log.countContaining("HASH NO MATCH"), 2u);
}

// A success word is not enough: when the platform side can't supply a hash to compare with, the
// coupon ends in 64 like one with a wrong hash.
TEST_F(HttpsManagerRequestsTest, ACouponIsNeverMatchedWithoutTheHashOfThePlatformSide) {
    initialise();
    javaSide.reset();  // no getHash: the platform answers ""
    stub->setAnswer(GameServerStub::kCoupon, R"({"result":"success","item":"gem50","timestamp":1,"hash":""})");
    client->nnCoupon("WELCOME");
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_FALSE(client->couponHashMatched);
    EXPECT_EQ(client->couponResult, 64);
}

TEST_F(HttpsManagerRequestsTest, WithoutEverySettingNothingIsSentAndThatIsSaidOnce) {
    const std::vector<const char*> keys = {setting_keys::kServerClientId, setting_keys::kServerHashKey,
                                           setting_keys::kServerBaseUrl};
    for (const char* missing : keys) {
        SCOPED_TRACE(missing);
        // Configures afresh on each turn before clearing one key, so each row tests that key
        // alone.
        configure(stub->baseUrl());
        engine::Settings::shared().set(missing, "");
        HttpsManager* fresh = HttpsManager::create();
        scene->addChild(fresh);
        fresh->startThread();
        fresh->nnInit();
        fresh->nnSave("progress");
        fresh->nnGetPostBox();
        fresh->nnCoupon("WELCOME");
        fresh->nnGetCrossPromotion();
        EXPECT_FALSE(fresh->isConfigured());
        EXPECT_EQ(fresh->queuedCount(), 0u);
        // A request that is never queued gets no answer to clear its flag, so a flag set here
        // would stay set and block later calls.
        EXPECT_FALSE(fresh->postboxPending);
        EXPECT_FALSE(fresh->crossPromotionPending);
    }
    // Gives a request that was queued by mistake enough frames to reach the stub.
    stepFrames(30);
    EXPECT_EQ(stub->seenCount(), 0u);
    // Three clients make five calls each, yet 3 lines are expected and not 15.
    EXPECT_EQ(log.countContaining("game server: not configured"), keys.size());  // once per client

    configure("http://127.0.0.1:1/");  // not https
    // This client is neither started nor in the scene: the address is already refused when the
    // request would be queued.
    HttpsManager* plain = HttpsManager::create();
    plain->nnInit();
    EXPECT_EQ(plain->queuedCount(), 0u);
    EXPECT_EQ(log.countContaining("is not an https address"), 1u);
}

TEST_F(HttpsManagerRequestsTest, NoLogLineCarriesAnIdentifierAKeyAHashOrABody) {
    const std::string saveData = "SAVED-GAME-DATA-777";
    initialise();
    client->nnSave(saveData);
    client->nnLoad();
    client->nnGetPostBox();
    client->nnReceivePostBoxItem("i1");
    client->nnCoupon("COUPON-SECRET");
    client->nnGetCrossPromotion();
    ASSERT_TRUE(pumpUntilIdle());
    // Init, the six calls above and the item request that the gift box adds make 8.
    EXPECT_EQ(stub->seenCount(), 8u);
    const std::string all = log.all();
    const std::string hash = stub->seen()[1].param("hash");
    // The hash is searched for both plain and percent-encoded, since the encoded form is what a
    // logged query would hold. Values from answers, such as gem100, are covered as well as those
    // sent.
    for (const std::string& secret : {std::string(kClientId), std::string(kHashKey), std::string(kUdid),
                                      std::string(kUuid), saveData, std::string("COUPON-SECRET"), hash,
                                      percentEncode(hash), std::string("saved-progress"), std::string("gem100"),
                                      stub->baseUrl(), std::string("127.0.0.1")}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
    // Without this check an empty log would pass the search above.
    EXPECT_GT(log.countContaining("client_id=&"), 0u);  // the names are there, the values are not
}
