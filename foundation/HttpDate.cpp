/*
 * Reads the server time out of an HTTP header block. The text is narrowed step by step, from the
 * Date line to five blank-separated fields to three clock parts, and the numbers are checked
 * before the calendar fields go to the clock. A failed step ends in an empty result, so a caller
 * never gets a half-read date.
 */
#include "foundation/HttpDate.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <string_view>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "foundation/TimeManager.h"
#include "platform/runtime/Clock.h"

namespace {

bool isDateName(std::string_view name) {
    constexpr std::string_view kName = "date";
    // Sizes are compared first because std::equal reads as many characters from kName as name has.
    // Only a is lowered, so kName has to stay in lower case.
    return name.size() == kName.size() && std::equal(name.begin(), name.end(), kName.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The value of the first header line named "Date" (header names are case-insensitive).
std::optional<std::string> dateValue(const std::string& headerBlock) {
    for (const std::string& line : GameManager::split(headerBlock, "\n")) {
        // The first colon splits name from value; the later ones belong to the time.
        const size_t colon = line.find(':');
        if (colon != std::string::npos && isDateName(std::string_view(line).substr(0, colon))) {
            return line.substr(colon + 1);
        }
    }
    return std::nullopt;
}

// The fields of "D, d M Y h:m:s GMT" up to "GMT", commas dropped, runs of blanks taken as one.
std::vector<std::string> dateFields(const std::string& value) {
    std::vector<std::string> fields;
    // Cutting here also drops the carriage return that splitting at "\n" leaves at the end.
    const size_t gmt = value.find("GMT");
    if (gmt == std::string::npos) return fields;
    std::string text = value.substr(0, gmt);
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    for (std::string& field : GameManager::split(text, " ")) {
        if (!field.empty()) fields.push_back(std::move(field));
    }
    return fields;
}

// Decimal digits only, at most `maxDigits` of them, within [low, high].
std::optional<int> number(const std::string& text, size_t maxDigits, int low, int high) {
    // Together with the digit test, the length limit refuses signs and blanks and keeps textToInt
    // far from overflow.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const int value = textToInt(text);
    if (value < low || value > high) return std::nullopt;
    return value;
}

int daysInMonth(int month, int year) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month has to be 1 to 12 for the index. February has 29 days in 2000 and 2024 but 28 in 2100.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<std::int32_t> parseHttpDate(const std::string& headerBlock) {
    const std::optional<std::string> value = dateValue(headerBlock);
    if (!value) return std::nullopt;
    // Weekday (not read), day, month, year, time of day.
    const std::vector<std::string> fields = dateFields(*value);
    if (fields.size() != 5) return std::nullopt;
    const std::vector<std::string> clock = GameManager::split(fields[4], ":");
    if (clock.size() != 3) return std::nullopt;

    const int month = TimeManager::getMonthIndex(fields[2]);
    const std::optional<int> year = number(fields[3], 4, 1970, 2038);
    // Month and year are settled first because the day's upper limit depends on both: 29 Feb
    // passes for 2024 and fails for 2023.
    if (month < 1 || !year) return std::nullopt;
    const std::optional<int> day = number(fields[1], 2, 1, daysInMonth(month, *year));
    const std::optional<int> hours = number(clock[0], 2, 0, 23);
    const std::optional<int> minutes = number(clock[1], 2, 0, 59);
    const std::optional<int> seconds = number(clock[2], 2, 0, 60);  // 60: a leap second
    if (!day || !hours || !minutes || !seconds) return std::nullopt;

    std::tm utc{};
    // tm counts years from 1900 and months from 0: 14 Nov 2023 22:13:20 becomes year 123, month
    // 10, and gives 1700000000.
    utc.tm_year = *year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = *day;
    utc.tm_hour = *hours;
    utc.tm_min = *minutes;
    utc.tm_sec = *seconds;
    const std::int64_t instant = engine::Clock::fromUtc(utc);
    // The year test lets all of 2038 through; this one stops after 03:14:07 on 19 January and
    // makes the cast lossless.
    if (instant < 0 || instant > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(instant);
}
