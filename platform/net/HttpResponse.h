#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/net/HttpRequest.h"

namespace engine::network {

// The outcome of one request, as its callback sees it. The client fills it in; fakes in tests may too.
class HttpResponse : public Ref {
public:
    static constexpr int NO_STATUS = -1;

    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_.get(); }

    // True only when the transfer completed and the final status was 2xx.
    bool isSucceed() const { return succeeded_; }
    void setSucceed(bool succeeded) { succeeded_ = succeeded; }

    // The final HTTP status, or NO_STATUS when no HTTP answer arrived (refused, TLS failure, time-out
    // before the status line). A transfer cut short after the status line keeps its status.
    int getResponseCode() const { return status_; }
    void setResponseCode(int status) { status_ = status; }

    // Empty on success; libcurl's message for a transport failure; "HTTP status N" for a non-2xx answer.
    const std::string& getErrorBuffer() const { return error_; }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }

    // The raw header block of the final answer (status line included), and the body bytes.
    const std::vector<char>& getResponseHeader() const { return header_; }
    void setResponseHeader(std::vector<char> header) { header_ = std::move(header); }
    const std::vector<char>& getResponseData() const { return data_; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }

private:
    RefPtr<HttpRequest> request_;
    bool succeeded_ = false;
    int status_ = NO_STATUS;
    std::string error_;
    std::vector<char> header_;
    std::vector<char> data_;
};

}  // namespace engine::network
