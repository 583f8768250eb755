/*
 * Builds the parameter text of a request pair by pair and strips the values again for the log.
 * Encoding keeps "&" and "=" out of the values, which is what lets redactedForLog find their ends.
 */
#include "server/ServerQuery.h"

ServerQuery& ServerQuery::add(std::string_view name, std::string_view value) {
    if (!text_.empty()) text_ += '&';
    // Names go in as they are, so they must need no encoding.
    text_.append(name);
    text_ += '=';
    text_ += percentEncode(value);
    return *this;
}

std::string percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Unsigned, so that bytes from 0x80 up give table indexes from 0 to 15: 0xC3 becomes
        // "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string redactedForLog(std::string_view parameters) {
    std::string out;
    bool inValue = false;
    for (const char c : parameters) {
        if (c == '&') {
            inValue = false;
            out += c;
        } else if (!inValue) {
            // Names are ours; values carry the client id, device ids, hashes and save data.
            out += c;
            // Tested after the append, so the "=" itself is kept.
            inValue = c == '=';
        }
    }
    return out;
}
