/*
 * Checks that the Date line of an HTTP response header is turned into seconds since 1970 in UTC.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/HttpDate.h"

TEST(HttpDate, WellFormedDateLinesGiveTheirUtcInstant) {
    const struct {
        const char* header;
        // The 2038 row is the largest value this type can hold.
        std::int32_t instant;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nServer: x\r\nDate: Tue, 14 Nov 2023 22:13:20 GMT\r\nContent-Length: 0\r\n\r\n",
         1700000000},
        {"Date: Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Date: Tue, 19 Jan 2038 03:14:07 GMT", 2147483647},
        {"Date: Thu, 29 Feb 2024 00:00:00 GMT", 1709164800},
        {"Date: Sat, 31 Dec 2016 23:59:60 GMT", 1483228800},  // a leap second
        {"date: Tue, 14 nov 2023 22:13:20 GMT", 1700000000},  // header names are case-insensitive
        {"DATE:Tue,  14 Nov 2023  22:13:20 GMT", 1700000000},
        {"Date: Tue, 4 Nov 2023 2:3:4 GMT", 1699063384},
        // Only the Date line counts: "GMT" or "Date" elsewhere do not confuse it.
        {"X-Zone: GMT\r\nX-Date-Source: none\r\nDate: Tue, 14 Nov 2023 22:13:20 GMT\r\n", 1700000000},
        {"Date: Tue, 14 Nov 2023 22:13:20 GMT\r\nDate: Wed, 15 Nov 2023 00:00:00 GMT\r\n", 1700000000},
    };
    for (const auto& c : cases) {
        const auto instant = parseHttpDate(c.header);
        // An instant of 0 is a valid result, so success is tested through has_value; the assertion
        // also keeps the dereference below from reading an empty optional.
        ASSERT_TRUE(instant.has_value()) << c.header;
        EXPECT_EQ(*instant, c.instant) << c.header;
    }
}
