#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The instant of the "Date" line of an HTTP answer's header block ("Date: Tue, 14 Nov 2023 22:13:20 GMT"), as
// seconds since the epoch counted in UTC. The block comes from an outside peer: a missing line, missing or extra
// fields, a time without three parts, an unknown month, numbers out of range or an instant outside the 32-bit
// stored times (before 1970 or after 2038-01-19) give nothing.
std::optional<std::int32_t> parseHttpDate(const std::string& headerBlock);
