#include <gtest/gtest.h>

#include "foundation/GameManager.h"

namespace {
using Fields = std::vector<std::string>;

struct SplitCase {
    std::string text;
    std::string delimiter;
    Fields fields;
};
}  // namespace

TEST(Split, GivesTheFieldsInOrder) {
    const SplitCase cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"a,b,", ",", {"a", "b", ""}},
        {",", ",", {"", ""}},
        // A quoted comma stays inside its field, quotes included.
        {"key,\"one, two\",end", ",", {"key", "\"one, two\"", "end"}},
        {"\"a,b\"", ",", {"\"a,b\""}},
        {"\"a,b\"x,y", ",", {"\"a,b\"x", "y"}},
        // An opening quote without a closing one protects nothing.
        {"a,\"b,c", ",", {"a", "\"b", "c"}},
        // Two quotes in a row are no escape: the stretch ends at the next quote.
        {"\"\"a,b", ",", {"\"\"a", "b"}},
        // A quote after a comma leaves that comma alone; the stretch it opens runs to the end here.
        {"a,b\"c,d\"", ",", {"a", "b\"c,d\""}},
        // Only the first quoted stretch of a field protects its commas.
        {"\"a,b\" \"c,d\",e", ",", {"\"a,b\" \"c", "d\"", "e"}},
        {"line1\r\nline\n2\r\n", "\r\n", {"line1", "line\n2", ""}},
        // Other delimiters ignore quotes.
        {"\"a.b\".c", ".", {"\"a", "b\"", "c"}},
        {"Mon 01 Jan", " ", {"Mon", "01", "Jan"}},
        {"12:34:56", ":", {"12", "34", "56"}},
        {"567.234.1", ".", {"567", "234", "1"}},
        {"aXYbXYXYc", "XY", {"a", "b", "", "c"}},
        // An empty delimiter would never advance: the text stays whole.
        {"a,b", "", {"a,b"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(GameManager::split(c.text, c.delimiter), c.fields) << "text: " << c.text;
    }
}
