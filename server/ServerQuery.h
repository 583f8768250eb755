#pragma once
#include <string>
#include <string_view>

// The parameters of a game-server request: "name=value" pairs joined by "&", in the order added, each value
// percent-encoded. A GET sends the text as its query, a POST as its body.
class ServerQuery {
public:
    ServerQuery& add(std::string_view name, std::string_view value);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// RFC 3986: letters, digits and - . _ ~ stay; every other byte becomes "%" and two upper-case hex digits.
std::string percentEncode(std::string_view value);

// The parameters with every value left out ("client_id=&uuid=&..."): what a log line may show of a request.
std::string redactedForLog(std::string_view parameters);
