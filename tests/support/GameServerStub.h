#pragma once
#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace servertest {

// The game server on 127.0.0.1 (HTTPS, an ephemeral port) for the client's tests. Every route answers as the
// protocol says unless a test sets a fault for it; each request is recorded as it arrived.
class GameServerStub {
public:
    static constexpr const char* kInit = "/quibbleforge/v1/init";
    static constexpr const char* kSave = "/quibbleforge/v1/cloud/save";
    static constexpr const char* kLoad = "/quibbleforge/v1/cloud/load";
    static constexpr const char* kPostBox = "/v20160401/postbox/init";
    static constexpr const char* kPostBoxItems = "/v20160401/postbox/item";
    static constexpr const char* kReceive = "/v20160401/postbox/receive";
    static constexpr const char* kCrossPromotion = "/v20160401/promotion/request";
    static constexpr const char* kCoupon = "/v20160401/coupon/check";
    static constexpr int kCouponTimestamp = 1700000000;

    struct Seen {
        std::string method;
        std::string path;
        std::string raw;  // the query of a GET, the body of a POST, as sent
        std::vector<std::pair<std::string, std::string>> params;  // decoded, in order
        std::string param(const std::string& name) const;
        std::vector<std::string> names() const;
    };

    // What a route does instead of its normal answer.
    struct Fault {
        int status = 200;
        std::string body;
        int delayMs = 0;       // wait, then answer normally (or with `body` when `replace`)
        bool replace = true;   // answer `status` and `body` instead of the normal answer
        bool drop = false;     // send the head, then close without the body
        bool hold = false;     // answer only after releaseHolds()
    };

    // `hashKey` is the shared key the coupon answer's hash is made with.
    GameServerStub(const std::string& certFile, const std::string& keyFile, std::string hashKey);
    ~GameServerStub();
    GameServerStub(const GameServerStub&) = delete;
    GameServerStub& operator=(const GameServerStub&) = delete;

    std::string baseUrl() const;  // "https://127.0.0.1:PORT/"
    void setFault(const std::string& path, Fault fault);
    void setAnswer(const std::string& path, std::string body, int status = 200);
    void releaseHolds();

    std::vector<Seen> seen() const;
    size_t seenCount() const;
    int maxConcurrent() const;

    static std::string percentDecode(const std::string& text);

private:
    void serve(const std::string& path, const httplib::Request& request, httplib::Response& response);
    std::string normalAnswer(const std::string& path, const Seen& seen) const;

    std::unique_ptr<httplib::SSLServer> server_;
    std::string hashKey_;
    int port_ = -1;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holdsReleased_ = false;
    std::map<std::string, Fault> faults_;
    std::vector<Seen> seen_;
    int active_ = 0;
    int maxActive_ = 0;
};

}  // namespace servertest
