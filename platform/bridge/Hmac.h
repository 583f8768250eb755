#pragma once
#include <string>

namespace engine {

// HMAC-SHA256 of `data` under `key`, in standard Base64 with padding ("+", "/", "=").
std::string hmacSha256Base64(const std::string& data, const std::string& key);

// Standard Base64 with padding of raw bytes.
std::string base64Encode(const std::string& bytes);

// SHA-256 of `data` as 64 lower-case hex digits.
std::string sha256Hex(const std::string& data);

}  // namespace engine
