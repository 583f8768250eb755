#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

// One HTTP request, filled in on the main thread and handed to HttpClient, which keeps it alive until its
// callback has run. The client copies what it sends at `send` time: later changes do not reach the wire.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    // Runs on the main thread, inside Director::step. Capture a RefPtr to keep a target alive until then.
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;
    static HttpRequest* create() {
        auto* request = new HttpRequest();
        request->autorelease();
        return request;
    }

    // A GET carries its query in the URL ("…/path?a=1&b=2"), already encoded by the caller.
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    // The POST body: exactly these bytes, no terminator added. A GET sends no body.
    void setRequestData(const char* data, std::size_t size) { data_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return data_; }

    // Extra header lines ("Name: value") on top of libcurl's defaults.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // A caller's label for the request; the only request detail the client ever logs.
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }

    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getResponseCallback() const { return callback_; }

    // Not owned and never touched by the client.
    void setUserData(void* userData) { userData_ = userData; }
    void* getUserData() const { return userData_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::vector<char> data_;
    std::vector<std::string> headers_;
    std::string tag_;
    Callback callback_;
    void* userData_ = nullptr;
};

}  // namespace engine::network
