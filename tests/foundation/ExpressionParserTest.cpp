/*
 * Checks the expression parser from the outside, by comparing the text it returns for a value or
 * an error with the exact text expected. Most cases go through a helper that builds a fresh parser
 * per expression, so nothing assigned in one reaches the next; the variable and name-length tests
 * keep one parser on purpose. The later tests call the parts directly: the error object, the
 * variable list, the character and sign helpers, and the game manager's call that turns an
 * expression into a float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/ExpressionError.h"
#include "foundation/ExpressionHelpers.h"
#include "foundation/ExpressionParser.h"
#include "foundation/GameManager.h"

namespace {
// The return type copies the text into a string before the local parser is destroyed, so the
// result stays valid whoever owns the returned characters.
std::string evaluate(const std::string& expression) {
    Parser parser;
    return parser.parse(expression.c_str());
}

// Builds expected texts for infinity and NaN with the running C library, since their spelling, and
// whether a NaN shows a sign, differs between platforms.
std::string formatted(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

// Rows pin grouping as well as values. 2^3^2 is (2^3)^2 = 64, so powers group from the left, and
// -2^2 is (-2)^2 = 4, so the minus binds first. -3! stays -3 because factorial hands a negative
// number back unchanged.
TEST(ExpressionParser, ResultTexts) {
    // Columns count from 1 and may lie one past the end, as in "1 +" at column 4. In
    // factorial(2.5) + 1 the call fills 14 characters and the error names column 16, the token
    // after it. The postfix ! has no position to give and reports -1.
    const struct {
        // Neighbouring operator characters are read as one token: 3!! fails as the unknown
        // operator !!, while the space in 3! ! gives two factorials, 3! = 6 and 6! = 720.
        const char* expression;
        // % drops fractions before dividing, so 7.9 % 3 is 7 % 3 = 1. || is an exclusive or: 6 ||
        // 3 is 110 xor 011 = 101, which is 5.
        const char* result;
    } cases[] = {
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"2^3^2", "64"},
        {"-2^2", "4"},
        {"2*-3", "-6"},
        {"2--1", "3"},
        {"1 < 2 & 3", "1"},
        {"1 + 2 & 3", "3"},
        {"7.9 % 3", "1"},
        {"-7 % 3", "-1"},
        {"1 << 3", "8"},
        {"-8 >> 1", "-4"},
        {"1 << 40", "0"},
        {"3!", "6"},
        {"3! !", "720"},
        {"0!", "1"},
        {"-3!", "-3"},
        {"3!!", "Error: Unknown operator !! (col 2)"},
        {"2.5!", "Error: Integer value expected in function factorial (col -1)"},
        {"FACTORIAL(2.5)", "Error: Integer value expected in function factorial (col 15)"},
        {"pi", "3.14159"},
        {"E", "2.71828"},
        {"2e", "2"},
        {"1e3", "1000"},
        {"1234567", "1.23457e+06"},
        {"1.2.3", "1.2"},
        {"sin (0)", "0"},
        {"sin 0", "Error: Unknown variable sin (col 1)"},
        {"foo(1)", "Error: Unknown function foo (col 7)"},
        {"2 3", "Error: Unexpected part \"3\" (col 3)"},
        {"(1+2", "Error: Parentesis ) missing (col 5)"},
        {"--2", "Error: Value expected (col 2)"},
        {"+2", "Error: Value expected (col 1)"},
        {"2)", "Error: Unknown operator ) (col 2)"},
        {"max(1,2)", "Error: Syntax error in part \",2)\" (col 6)"},
        {"", "Error: Empty expression (col 1)"},
        // Further operators and functions.
        {"6 || 3", "5"},
        {"5 || 2", "7"},
        {"5 | 2", "7"},
        {"6 & 3", "2"},
        {"2 = 2", "1"},
        {"2 <> 2", "0"},
        {"1 <= 1", "1"},
        {"2 >= 3", "0"},
        {"2 > 1 = 1", "1"},
        {"1 - 2 - 3", "-4"},
        {"8 / 2 / 2", "2"},
        {"2.5e-1 * 4", "1"},
        {"1e+2", "100"},
        {"abs(-3) + sign(-2) + Sqrt(16)", "6"},
        {"log(e) + log10(1000) + exp(0)", "5"},
        {"cos(0) + tan(0) + asin(0) + acos(1) + atan(0)", "1"},
        {"factorial(5)", "120"},
        {"factorial(-4)", "-4"},
        {"2 * (3 + (4 - 1)) ^ 2", "72"},
        {"  \t", "Error: Empty expression (col 4)"},
        {"1 +", "Error: Unexpected end of expression (col 4)"},
        {"1 + )", "Error: Value expected (col 5)"},
        {"x", "Error: Unknown variable x (col 1)"},
        {"x == 4", "Error: Unknown variable x (col 1)"},
        {"2 * y", "Error: Unknown variable y (col 5)"},
        {"1 $ 2", "Error: Syntax error in part \"$ 2\" (col 3)"},
        {"1 *+ 2", "Error: Unknown operator *+ (col 3)"},
        {"-(2)", "-2"},
        {"(1))", "Error: Unknown operator ) (col 4)"},
        {"sqrt(4) 1", "Error: Unexpected part \"1\" (col 9)"},
        {"factorial(2.5) + 1", "Error: Integer value expected in function factorial (col 16)"},
    };
    for (const auto& c : cases) EXPECT_EQ(evaluate(c.expression), c.result) << c.expression;
}

// Covers the places where a double result or a conversion to int reaches its limit.
TEST(ExpressionParser, InfinityNaNAndTheIntegerEdges) {
    EXPECT_EQ(evaluate("1/0"), formatted(1.0 / 0.0));
    // The expected NaN comes from the same square root, because a printed NaN can carry a sign.
    EXPECT_EQ(evaluate("SQRT(-1)"), formatted(std::sqrt(-1.0)));
    EXPECT_EQ(evaluate("171!"), formatted(INFINITY));
    // 170! is the largest factorial a double can hold; 171! overflows to infinity.
    EXPECT_EQ(evaluate("170!"), formatted(factorial(170)));
    // The largest int would loop two billion times without the early stop; a bigger number is not an int.
    EXPECT_EQ(evaluate("2147483647!"), formatted(INFINITY));
    // One above the largest 32-bit int, so the number fails the integer check instead of
    // overflowing.
    EXPECT_EQ(evaluate("2147483648!"), "Error: Integer value expected in function factorial (col -1)");
    // The smallest int is negative, so it comes back unchanged.
    EXPECT_EQ(evaluate("-2147483648!"), "-2.14748e+09");
    // Remainder by zero has no answer, as 0/0 has none; evaluation goes on.
    EXPECT_EQ(evaluate("5 % 0"), formatted(NAN));
    // NaN differs even from itself, so the comparison yields 1 and shows that evaluation went on
    // past both remainders.
    EXPECT_EQ(evaluate("(5 % 0) <> (5 % 0)"), "1");
    // In C++ this int division overflows and is undefined, so the parser must not hand it to %
    // directly.
    EXPECT_EQ(evaluate("-2147483648 % -1"), "0");
    // 0.5 truncates to 0, which makes this a remainder by zero.
    EXPECT_EQ(evaluate("7 % 0.5"), formatted(NAN));
    // Integer operands saturate, NaN reads as 0.
    EXPECT_EQ(evaluate("1e20 | 0"), "2.14748e+09");
    // And with -1 keeps all bits, so the text shows the saturated smallest int.
    EXPECT_EQ(evaluate("-1e20 & -1"), "-2.14748e+09");
    EXPECT_EQ(evaluate("(0/0) | 5"), "5");
    EXPECT_EQ(evaluate("-1 << 31"), "-2.14748e+09");
    EXPECT_EQ(evaluate("1 << 31"), "-2.14748e+09");
    EXPECT_EQ(evaluate("1 << 256"), "1");   // only the low 8 bits of the count
    // A right shift past the width fills with the sign bit: -1 for a negative number, 0 for a
    // positive one.
    EXPECT_EQ(evaluate("-8 >> 40"), "-1");
    EXPECT_EQ(evaluate("8 >> 40"), "0");
    EXPECT_EQ(evaluate("1 << -1"), "0");    // count 255
}

// All lines share one parser and depend on their order, since later ones read what earlier ones
// stored.
TEST(ExpressionParser, VariablesLiveAsLongAsTheParser) {
    Parser parser;
    EXPECT_STREQ(parser.parse("x = 4"), "4");
    // Names ignore case, so X finds the x stored before.
    EXPECT_STREQ(parser.parse("X*2"), "8");
    EXPECT_STREQ(parser.parse("x = x + 1"), "5");
    EXPECT_STREQ(parser.parse("x"), "5");
    // An assignment before the error stays.
    EXPECT_STREQ(parser.parse("y = 4 5"), "Error: Unexpected part \"5\" (col 7)");
    // The 4 was stored before the stray 5 was met, and the error does not undo it.
    EXPECT_STREQ(parser.parse("y"), "4");
    // Constants win over variables of the same name.
    EXPECT_STREQ(parser.parse("pi = 3"), "3");
    EXPECT_STREQ(parser.parse("pi"), "3.14159");
    // Assignment only at the very start.
    EXPECT_STREQ(parser.parse("(z = 1)"), "Error: Unknown variable z (col 2)");
    EXPECT_STREQ(parser.parse("2 + z = 1"), "Error: Unknown variable z (col 5)");
}

// An expression may have 255 characters; one more is refused.
TEST(ExpressionParser, LengthLimitsAndLongNames) {
    const std::string longest = "1" + std::string(253, ' ') + "1";  // "1 ... 1" is 255 characters
    ASSERT_EQ(longest.size(), 255u);
    EXPECT_EQ(evaluate(longest), "Error: Unexpected part \"1\" (col 255)");
    // 127 + 1 + 127 characters again make 255, now with two very long numbers.
    EXPECT_EQ(evaluate(std::string(127, '1') + "+" + std::string(127, '1')), "2.22222e+126");
    // Blanks alone would be an empty expression, so this message shows that the length is checked
    // first.
    EXPECT_EQ(evaluate(std::string(256, ' ')),
              "Error: Too long expression, maximum number of characters exceeded (col -1)");

    Parser parser;
    const std::string name(40, 'a');
    EXPECT_STREQ(parser.parse((name + " = 6").c_str()), "6");
    EXPECT_STREQ(parser.parse((name + " * 2").c_str()), "12");
    // Thirty letters match the stored forty-letter name, and the b in place 31 is ignored.
    EXPECT_STREQ(parser.parse((std::string(30, 'A') + "b").c_str()), "6");  // only 30 characters count

    // Long tokens are whole in the messages; the result text is cut at 254 characters.
    const std::string garbage = "#" + std::string(250, 'x');
    // The token has 251 characters and 29 stand before it, so the text passes 254 and loses its
    // end.
    const std::string text = evaluate(garbage);
    EXPECT_EQ(text.size(), 254u);
    EXPECT_EQ(text.substr(0, 32), "Error: Syntax error in part \"#xx");
    EXPECT_EQ(evaluate(std::string(100, '*')), "Error: Value expected (col 1)");
}

// Nesting is bounded here by the length limit: 120 + 1 + 120 is 241 characters, and 83 negations
// take 250.
TEST(ExpressionParser, DeepNestingEvaluates) {
    const std::string nested = std::string(120, '(') + "2" + std::string(120, ')');
    EXPECT_EQ(evaluate(nested), "2");
    const std::string negations = [] {
        std::string s;
        for (int i = 0; i < 83; ++i) s += "-(";
        return s + "1" + std::string(83, ')');
    }();
    // 83 is odd, so the signs do not cancel.
    EXPECT_EQ(evaluate(negations), "-1");
    EXPECT_EQ(evaluate(std::string(200, '(')), "Error: Unexpected end of expression (col 201)");
}

TEST(ExpressionError, FieldsAndTemplates) {
    const Error e(-1, 3, 5, "x");
    EXPECT_EQ(e.get_row(), -1);
    EXPECT_EQ(e.get_col(), 3);
    EXPECT_EQ(e.get_id(), 5);
    EXPECT_EQ(e.get_msg(), "Unexpected part \"x\"");
    EXPECT_STREQ(Error::msgdesc(2), "Syntax error");
    EXPECT_STREQ(Error::msgdesc(999), "Unknown error");
    // The argument is text, never a format.
    EXPECT_EQ(Error(-1, 1, 103, "%s%n%d").get_msg(), "Unknown variable %s%n%d");
    // An overlong argument is cut inside the message, which stops at 253 characters.
    EXPECT_EQ(Error(-1, 1, 1, std::string(400, 'z')).get_msg().size(), 253u);
    // Copies an error to another column and keeps its message.
    const Error moved(-1, 9, e);
    EXPECT_EQ(moved.get_col(), 9);
    EXPECT_EQ(moved.get_msg(), e.get_msg());
}

// An id is an entry's current position, so a deletion can change the id of another entry.
TEST(Variablelist, Operations) {
    Variablelist list;
    double value = -1;
    EXPECT_FALSE(list.get_value("a", &value));
    // A failed lookup leaves the caller's variable untouched.
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(list.add("a", 1));
    EXPECT_TRUE(list.add("Bee", 2));
    // Setting an unknown name adds it, here at position 2.
    EXPECT_TRUE(list.set_value("c", 3));
    EXPECT_EQ(list.get_id("BEE"), 1);
    EXPECT_TRUE(list.exist("A"));
    EXPECT_TRUE(list.add("BEE", 20));  // replaces, keeps its place
    EXPECT_EQ(list.get_id("bee"), 1);
    EXPECT_TRUE(list.get_value("bEe", &value));
    EXPECT_EQ(value, 20);
    EXPECT_TRUE(list.get_value(2, &value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(list.get_value(3, &value));
    EXPECT_FALSE(list.get_value(-1, &value));

    EXPECT_TRUE(list.del("a"));  // the last entry takes its place
    // c moved from 2 to 0, while bee kept 1.
    EXPECT_EQ(list.get_id("c"), 0);
    EXPECT_EQ(list.get_id("bee"), 1);
    EXPECT_FALSE(list.del("a"));
    EXPECT_FALSE(list.exist("a"));
    EXPECT_TRUE(list.del("bee"));
    EXPECT_TRUE(list.del("c"));
    EXPECT_EQ(list.get_id("c"), -1);
}

// isNotDelimeter is not the plain opposite of isDelimeter: both refuse the terminator.
TEST(ExpressionHelpers, CharacterClassesAndSign) {
    EXPECT_TRUE(isMinus('-'));
    EXPECT_FALSE(isMinus('+'));
    EXPECT_TRUE(isWhiteSpace('\t'));
    EXPECT_FALSE(isWhiteSpace('\n'));
    EXPECT_TRUE(isDelimeter('!'));
    EXPECT_FALSE(isDelimeter('-'));
    EXPECT_TRUE(isNotDelimeter('-'));
    EXPECT_TRUE(isNotDelimeter('('));
    EXPECT_TRUE(isAlpha('q'));
    EXPECT_TRUE(isAlpha('_'));
    EXPECT_FALSE(isAlpha('1'));
    // This byte is negative where char is signed, a value the C library's own character tests do
    // not accept.
    EXPECT_FALSE(isAlpha(static_cast<char>(0xC3)));
    EXPECT_TRUE(isDigitDot('.'));
    EXPECT_FALSE(isDigit('.'));
    // Refusing the terminator lets a scan that runs while a test holds stop at the end of the
    // text.
    for (auto test : {isMinus, isWhiteSpace, isDelimeter, isNotDelimeter, isAlpha, isDigitDot, isDigit}) {
        EXPECT_FALSE(test('\0'));
    }
    EXPECT_EQ(toupper("abc_Z9"), "ABC_Z9");
    EXPECT_EQ(sign(3), 1);
    EXPECT_EQ(sign(-0.5), -1);
    EXPECT_EQ(sign(0), 0);
    // NaN is neither above nor below zero, which leaves 0.
    EXPECT_EQ(sign(NAN), 0);
}

// Empty text gives -1, but blanks reach the parser and its error text reads as 0, so a caller
// cannot tell an error from a true zero.
TEST(GameManager, ValueForFunction) {
    EXPECT_EQ(GameManager::getValueForFunction(""), -1.0f);
    EXPECT_EQ(GameManager::getValueForFunction("   "), 0.0f);
    EXPECT_EQ(GameManager::getValueForFunction("1+2*3"), 7.0f);
    EXPECT_EQ(GameManager::getValueForFunction("1234567"), 1234570.0f);  // through "%g"
    EXPECT_EQ(GameManager::getValueForFunction("foo(1)"), 0.0f);
    // 1e300 fits a double but not a float.
    EXPECT_EQ(GameManager::getValueForFunction("1e300"), INFINITY);
    EXPECT_TRUE(std::isnan(GameManager::getValueForFunction("0/0")));
    // No variable outlives a call.
    EXPECT_EQ(GameManager::getValueForFunction("x = 3"), 3.0f);
    EXPECT_EQ(GameManager::getValueForFunction("x"), 0.0f);
}
