#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/scene/Layer.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network

// The number every queued request carries, and what `currentRequestType` holds.
enum ServerRequestType : std::int32_t {
    REQUEST_NONE = -1,
    REQUEST_INIT = 0,
    REQUEST_CLOUD_SAVE = 10,
    REQUEST_CLOUD_LOAD = 20,
    REQUEST_POSTBOX = 40,
    REQUEST_POSTBOX_ITEMS = 41,
    REQUEST_POSTBOX_RECEIVE = 42,
    REQUEST_CROSS_PROMOTION = 50,
    REQUEST_COUPON = 60,
};

// The game-server client (docs/network.md, "The game-server client"). Requests wait in a first-in, first-out
// queue and leave one at a time from a 0.1 s poller that runs only while the client is part of the running
// scene and after startThread. Answers arrive on the main thread and are written into the fields below, where
// callers poll them. The client id, hash key and base address are settings; with any of them empty the client
// sends nothing and says so once in the log. No log line carries an identifier, a hash, a key or a body.
class HttpsManager : public engine::Layer {
public:
    static constexpr int kConnectTimeout = 15;  // seconds
    static constexpr float kPollInterval = 0.1f;
    static constexpr const char* kGameCode = "quibbleforge";
    static constexpr const char* kPlatform = "ANDROID";
    static constexpr const char* kCouponPlatform = "theData";

    static HttpsManager* create();
    // Two independent process-wide clients, each made on first use and kept for the process.
    static HttpsManager* getInstance();
    static HttpsManager* getInstanceForStage();
    // Lets both go, with the engine they run on (the host's quit); a later getInstance makes a fresh one.
    static void destroyInstances();

    ~HttpsManager() override;
    bool init() override;

    // Appends a GET (query) or POST (body) request of the given ServerRequestType.
    void getData(std::string url, std::string query, int type);
    void sendData(std::string url, std::string body, int type);
    // (Re)starts the poller; the only way requests start to leave.
    void startThread();
    // What an owner does to make the client work: joins the running scene (leaving an old one) and starts the
    // poller there.
    void joinRunningScene();
    void networkThread(float dt);
    void onHttpRequestCompleted(engine::network::HttpClient* sender, void* response);
    // Starts a probe of the "probe_url" address and answers what is known now.
    bool isNetworkConnected();

    // The requests. nnInit reads the settings and must come first: before a configured nnInit the other
    // builders queue nothing.
    void nnInit();
    void nnGetPostBox();
    void nnReceivePostBoxItem(std::string itemId);
    void nnCoupon(std::string code);
    void nnSave(std::string data);
    void nnLoad();
    void nnGetCrossPromotion();

    // Whether nnInit found every server setting.
    bool isConfigured() const { return configured_; }
    std::size_t queuedCount() const { return queueTypes.size(); }

    std::string platform;
    std::vector<std::string> queueQueries;
    std::vector<std::string> queueUrls;
    std::vector<int> queueMethods;
    std::vector<int> queueTypes;
    bool queueBusy = false;
    bool requestInFlight = false;
    bool crossPromotionAnswered = false;
    std::vector<std::string> postboxItemCodes;
    std::vector<std::string> postboxItemIds;
    std::vector<std::string> postboxMessageCodes;
    std::vector<int> postboxExpiredSecs;
    bool postboxDone = false;
    bool itemReceiving = false;
    bool itemReceived = false;
    bool itemReceiveSuccess = false;
    bool networkError = false;
    // Empty until nnInit: a text, never a null pointer handed to the Java side.
    std::string hashKey;
    bool couponHashMatched = false;
    std::string couponItem;
    std::int32_t couponResult = 0;
    std::string couponCode;
    std::string postboxId;
    bool saveDone = false;
    std::int32_t saveResult = 0;
    std::int32_t loadResult = 1;
    bool loadDone = false;
    std::string loadedGameData;
    bool crossPromotionReady = false;
    bool postboxPending = false;
    bool crossPromotionPending = false;
    std::string crossPromotionImage;
    std::string crossPromotionUrl;
    std::int32_t currentRequestType = REQUEST_NONE;
    std::int32_t appLovinPercent = 0;
    std::int32_t unityAdsPercent = 100;
    std::int32_t crossPromotionPercent = 50;
    bool serviceOn = false;
    std::string clientId;
    std::string udid;
    std::string version;
    std::string couponPlatform;
    std::string callTime;
    std::string requestHash;
    std::string requestQuery;
    std::string baseUrl;
    std::string requestPath;
    std::string gameCode;
    bool connected = false;
    // A cross-promotion request is queued or in flight; cleared by its answer or failure.
    bool crossPromotionQueued = false;

private:
    // Answer handling by type (ServerRequestType); false when a required member is missing or mistyped.
    bool handleAnswer(int type, int status, const rapidjson::Document& document);
    bool handleInit(const rapidjson::Value& answer);
    bool handleSave(const rapidjson::Value& answer);
    bool handleLoad(const rapidjson::Value& answer);
    bool handlePostBox(const rapidjson::Value& answer);
    bool handlePostBoxItems(int status, const rapidjson::Value& answer);
    bool handleReceive(const rapidjson::Value& answer);
    bool handleCrossPromotion(const rapidjson::Value& answer);
    bool handleCoupon(const rapidjson::Value& answer);
    // A request that ended without its answer being handled: its kind stops waiting.
    void clearPendingOf(int type);
    void onProbeCompleted(engine::network::HttpResponse* response);

    // Each builder's opening: false (and one log line for the client's life) before a configured nnInit.
    bool readyToBuild();
    void startBuilding();
    // Stamps callTime and makes requestHash over the values joined as they are.
    void makeHash(const std::string& joined);
    void queueGetItems();

    bool configured_ = false;
    bool unconfiguredLogged_ = false;
    bool probeUnsetLogged_ = false;

    static HttpsManager* m_mySingleton;
    static HttpsManager* m_mySingletonForStage;
};
