#include "tests/support/GameServerStub.h"

#include <chrono>
#include <stdexcept>

#include "platform/bridge/Hmac.h"

namespace servertest {

namespace {
std::vector<std::pair<std::string, std::string>> decodeParams(const std::string& raw) {
    std::vector<std::pair<std::string, std::string>> params;
    if (raw.empty()) return params;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find('&', start);
        if (end == std::string::npos) end = raw.size();
        const std::string pair = raw.substr(start, end - start);
        const size_t equals = pair.find('=');
        params.emplace_back(GameServerStub::percentDecode(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : GameServerStub::percentDecode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return params;
}
}  // namespace

std::string GameServerStub::Seen::param(const std::string& name) const {
    for (const auto& [key, value] : params) {
        if (key == name) return value;
    }
    return "<absent>";
}

std::vector<std::string> GameServerStub::Seen::names() const {
    std::vector<std::string> out;
    for (const auto& pair : params) out.push_back(pair.first);
    return out;
}

std::string GameServerStub::percentDecode(const std::string& text) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

GameServerStub::GameServerStub(const std::string& certFile, const std::string& keyFile, std::string hashKey)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), hashKey_(std::move(hashKey)) {
    if (!server_->is_valid()) throw std::runtime_error("game server stub: invalid certificate or key");
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(true);
    for (const char* path : {kInit, kPostBox, kPostBoxItems, kCrossPromotion}) {
        server_->Get(path, [this, path](const httplib::Request& request, httplib::Response& response) {
            serve(path, request, response);
        });
    }
    for (const char* path : {kSave, kLoad, kReceive, kCoupon}) {
        server_->Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
            serve(path, request, response);
        });
    }
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("game server stub: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

GameServerStub::~GameServerStub() {
    releaseHolds();
    server_->stop();
    thread_.join();
}

std::string GameServerStub::baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

void GameServerStub::setFault(const std::string& path, Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[path] = std::move(fault);
}

void GameServerStub::setAnswer(const std::string& path, std::string body, int status) {
    Fault fault;
    fault.status = status;
    fault.body = std::move(body);
    setFault(path, std::move(fault));
}

void GameServerStub::releaseHolds() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        holdsReleased_ = true;
    }
    released_.notify_all();
}

std::vector<GameServerStub::Seen> GameServerStub::seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

size_t GameServerStub::seenCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_.size();
}

int GameServerStub::maxConcurrent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return maxActive_;
}

void GameServerStub::serve(const std::string& path, const httplib::Request& request, httplib::Response& response) {
    Seen seen;
    seen.method = request.method;
    seen.path = request.path;
    if (request.method == "GET") {
        const size_t question = request.target.find('?');
        seen.raw = question == std::string::npos ? "" : request.target.substr(question + 1);
    } else {
        seen.raw = request.body;
    }
    seen.params = decodeParams(seen.raw);
    Fault fault;
    bool faulty = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back(seen);
        maxActive_ = std::max(maxActive_, ++active_);
        if (auto found = faults_.find(path); found != faults_.end()) {
            fault = found->second;
            faulty = true;
        }
    }
    if (faulty && fault.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    if (faulty && fault.hold) {
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return holdsReleased_; });
    }
    if (faulty && fault.drop) {
        // The head goes out, then the connection closes short of the promised body.
        response.set_content_provider(
            64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (faulty && fault.replace) {
        response.status = fault.status;
        if (!fault.body.empty()) response.set_content(fault.body, "application/json");
    } else {
        response.set_content(normalAnswer(path, seen), "application/json");
    }
    std::lock_guard<std::mutex> lock(mutex_);
    --active_;
}

std::string GameServerStub::normalAnswer(const std::string& path, const Seen& seen) const {
    if (path == kInit) {
        return R"({"update":false,"ad":{"applovin":{"use":true,"percent":30},"unityads":{"use":true,"percent":70}},)"
               R"("crosspromotion":{"use":true,"percent":50},"service":true})";
    }
    if (path == kSave || path == kReceive) return R"({"result":"success"})";
    if (path == kLoad) return R"({"result":"success","data":{"game_data":"saved-progress"}})";
    if (path == kPostBox) return R"({"postbox_id":"PB1","postbox_item_count":"3"})";
    if (path == kPostBoxItems) {
        return R"([{"item_code":"gem100","item_id":"i1","message_code":"m1","expired_sec":86400},)"
               R"({"item_code":"gem200","item_id":"i2","message_code":"m2","expired_sec":3600},)"
               R"({"item_code":"relic5","item_id":"i3","message_code":"m3","expired_sec":60}])";
    }
    if (path == kCrossPromotion) return R"({"image":"https://promo.example.test/a.png","url":"https://promo.example.test/"})";
    // The coupon: its hash over what the client sent, as the client must compute it back.
    const std::string item = "gem50";
    const std::string stamp = std::to_string(kCouponTimestamp);
    const std::string hash = engine::hmacSha256Base64(
        seen.param("client_id") + "success" + seen.param("uuid") + seen.param("coupon") + item + stamp, hashKey_);
    return R"({"result":"success","item":")" + item + R"(","timestamp":)" + stamp + R"(,"hash":")" + hash + R"("})";
}

}  // namespace servertest
