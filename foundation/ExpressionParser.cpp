/*
 * Evaluates an expression by recursive descent while reading it, with no tree in between. getToken
 * puts the next token into token and token_kind; each level uses up what it understands and leaves
 * the first token it cannot use to its caller. The levels run from the loosest binding to the
 * tightest, so parse_level1 starts with the whole text and parse_number takes a single value.
 * Failures are thrown as Error and become text in parse. Variables outlive a parse, so a later
 * expression can read them.
 */
#include "foundation/ExpressionParser.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "foundation/ExpressionError.h"
#include "foundation/ExpressionHelpers.h"
#include "foundation/TruncateToInt.h"

namespace {
constexpr size_t kMaxResult = 254;

// "%g" keeps six significant digits: 1234567 becomes "1.23457e+06".
std::string formatAnswer(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A shift count is the low 8 bits of the integer operand; counts of 32 and more shift everything out.
unsigned shiftCount(double value) { return static_cast<std::uint32_t>(truncateToInt(value)) & 0xFFu; }
}  // namespace

const char* Parser::parse(const char* expression) {
    try {
        const std::string_view text = expression ? expression : "";
        // Refused before anything of it is read, so there is no column to report.
        if (text.size() > kMaxExpression) throw Error(row(), -1, 200);
        expr = text;
        scan = 0;
        // Set before the first token is read, so that errors from here on carry a column.
        scanning = true;
        ans = 0;

        getToken();
        if (atEnd()) throw Error(row(), col(), 4);
        // A complete expression uses up every token. What is left over tells the error: "1)" stops
        // at a delimiter (101), "2 3" at a second value (5).
        ans = parse_level1();
        if (atEnd()) {
            result = formatAnswer(ans);
        } else if (token_kind == DELIMITER) {
            throw Error(row(), col(), 101, token);
        } else {
            throw Error(row(), col(), 5, token);
        }
    } catch (const Error& err) {
        result = "Error: " + err.get_msg() + " (col " + std::to_string(err.get_col()) + ")";
        if (result.size() > kMaxResult) result.resize(kMaxResult);
    }
    return result.c_str();
}

// scan already stands behind the current token, so its length is taken off again: in "1 + x" with
// x current, scan is 5 and the column 5 - 1 + 1 = 5.
int Parser::col() const {
    if (!scanning) return -1;
    return static_cast<int>(scan) - static_cast<int>(token.size()) + 1;
}

void Parser::getToken() {
    token_kind = NOTHING;
    token.clear();
    while (isWhiteSpace(expr.c_str()[scan])) ++scan;
    const char* at = expr.c_str() + scan;
    const char c = *at;

    if (c == '\0') {
        // The end of the text is a delimiter with an empty token, which is what atEnd tests. scan
        // stays put, so asking again gives the end again.
        token_kind = DELIMITER;
        return;
    }
    // These are single-character tokens and do not run together: "((" is two tokens.
    if (c == '-' || c == '(' || c == ')') {
        token_kind = DELIMITER;
        token = c;
        ++scan;
        return;
    }
    auto takeWhile = [&](bool (*in)(char)) {
        while (in(expr.c_str()[scan])) token += expr[scan++];
    };
    if (isDelimeter(c)) {
        token_kind = DELIMITER;
        // Takes the longest run, so "<=" is read whole. Two operators in a row need a blank
        // between them, as in "3! * 2".
        takeWhile(isDelimeter);
        return;
    }
    if (isDigitDot(c)) {
        token_kind = NUMBER;
        takeWhile(isDigitDot);
        const char e = expr.c_str()[scan];
        // The exponent's sign is taken here, so "2e-3" stays one number and is not read as a
        // subtraction.
        if (e == 'E' || e == 'e') {
            token += expr[scan++];
            const char s = expr.c_str()[scan];
            if (s == '+' || s == '-') token += expr[scan++];
            takeWhile(isDigit);
        }
        return;
    }
    if (isAlpha(c)) {
        takeWhile([](char ch) { return isAlpha(ch) || isDigit(ch); });
        // Looks past blanks without moving scan: "sin (1)" makes sin a function, "x + 1" makes x a
        // variable.
        size_t ahead = scan;
        while (isWhiteSpace(expr.c_str()[ahead])) ++ahead;
        token_kind = expr.c_str()[ahead] == '(' ? FUNCTION : VARIABLE;
        return;
    }
    token_kind = UNKNOWN;
    // The whole rest becomes the token and scan goes to the end, so col() gives the first
    // unreadable character: 3 for "1 $ 2".
    token = expr.substr(scan);
    scan = expr.size();
    throw Error(row(), col(), 1, token);
}

// Only here does "=" assign; on the deeper levels it compares. One token past the name decides,
// and if that is not "=", token, token_kind and scan are all put back so that parse_level2 starts
// at the name.
double Parser::parse_level1() {
    if (token_kind == VARIABLE) {
        const std::string name = token;
        const TokenKind kind = token_kind;
        const size_t after = scan;
        getToken();
        if (token == "=") {
            getToken();
            const double value = parse_level2();
            if (!user_var.add(name.c_str(), value)) throw Error(row(), col(), 300);
            return value;
        }
        token = name;
        token_kind = kind;
        scan = after;
    }
    return parse_level2();
}

// Expects the current token to start an operand. Folding into value makes the operators group from
// the left: "10 - 4 - 3" is (10 - 4) - 3 = 3. An operator outside first..last ends the loop and is
// left for a looser level.
double Parser::parse_binary(int first, int last, double (Parser::*next)()) {
    double value = (this->*next)();
    for (int op = get_operator_id(token); op >= first && op <= last; op = get_operator_id(token)) {
        getToken();
        value = eval_operator(op, value, (this->*next)());
    }
    return value;
}

// The ranges are positions in the table of get_operator_id: bit operators and shifts bind loosest,
// then comparisons, sums, products with remainder and "||", and power.
double Parser::parse_level2() { return parse_binary(0, 3, &Parser::parse_level3); }
double Parser::parse_level3() { return parse_binary(4, 9, &Parser::parse_level4); }
double Parser::parse_level4() { return parse_binary(10, 11, &Parser::parse_level5); }
double Parser::parse_level5() { return parse_binary(12, 15, &Parser::parse_level6); }
double Parser::parse_level6() { return parse_binary(16, 16, &Parser::parse_level7); }

// The factorial follows its operand, so it is applied without reading another one; the loop lets
// "3! !" give 720.
double Parser::parse_level7() {
    double value = parse_level8();
    while (get_operator_id(token) == 17) {
        getToken();
        value = eval_operator(17, value, 0.0);
    }
    return value;
}

// The minus binds tighter than power: "-2 ^ 2" is (-2) ^ 2 = 4. One sign is accepted, so "--2"
// ends in error 7.
double Parser::parse_level8() {
    if (token_kind == DELIMITER && token == "-") {
        getToken();
        return -parse_level9();
    }
    return parse_level9();
}

double Parser::parse_level9() {
    if (token_kind != FUNCTION) return parse_level10();
    const std::string name = token;
    getToken();
    // getToken marks a name as a function only when "(" follows, so parse_level10 reads exactly
    // the bracketed argument.
    const double argument = parse_level10();
    try {
        return eval_function(name, argument);
    } catch (const Error& err) {
        // factorial does not know where it stands in the text and throws at -1, -1; the current
        // position is filled in here.
        throw Error(row(), col(), err);
    }
}

double Parser::parse_level10() {
    if (token_kind == DELIMITER && token == "(") {
        getToken();
        // Starts at parse_level2, so "=" inside brackets compares: "(2 = 2)" is 1.
        const double value = parse_level2();
        if (token_kind != DELIMITER || token != ")") throw Error(row(), col(), 3);
        getToken();
        return value;
    }
    return parse_number();
}

double Parser::parse_number() {
    double value = 0;
    switch (token_kind) {
        case NUMBER:
            value = std::strtod(token.c_str(), nullptr);
            break;
        case VARIABLE:
            value = eval_variable(token);
            break;
        default:
            // An empty token means the text ended where a value was due, as in "1 +"; otherwise an
            // operator or bracket stands there.
            if (token.empty()) throw Error(row(), col(), 6);
            throw Error(row(), col(), 7);
    }
    // Moves on only after the value is known, so an unknown variable is reported at its own
    // column.
    getToken();
    return value;
}

// The position in the table is the id that parse_binary's ranges and eval_operator's cases rely
// on, so the order must change together with them.
int Parser::get_operator_id(const std::string& op) {
    static const char* const kOperators[] = {"&", "|", "<<", ">>", "=", "<>", "<", ">", "<=",
                                             ">=", "+", "-", "*", "/", "%", "||", "^", "!"};
    for (int id = 0; id < static_cast<int>(std::size(kOperators)); ++id) {
        if (op == kOperators[id]) return id;
    }
    return -1;
}

double Parser::eval_operator(int op_id, double lhs, double rhs) {
    const auto a = [&] { return truncateToInt(lhs); };
    const auto b = [&] { return truncateToInt(rhs); };
    switch (op_id) {
        case 0: return a() & b();
        case 1: return a() | b();
        case 2: {
            const unsigned n = shiftCount(rhs);
            // Shifted as unsigned bits and cast back, so a bit may land in the sign: 1 << 31 gives
            // -2147483648.
            return n < 32 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(a()) << n) : 0;
        }
        case 3: {
            const unsigned n = shiftCount(rhs);
            // From 32 on, the result is what shifting bit by bit would end at: -1 for a negative
            // value, else 0.
            return n < 32 ? a() >> n : (a() < 0 ? -1 : 0);
        }
        case 4: return lhs == rhs ? 1 : 0;
        case 5: return lhs == rhs ? 0 : 1;
        case 6: return lhs < rhs ? 1 : 0;
        case 7: return lhs > rhs ? 1 : 0;
        case 8: return lhs <= rhs ? 1 : 0;
        case 9: return lhs >= rhs ? 1 : 0;
        case 10: return lhs + rhs;
        case 11: return lhs - rhs;
        case 12: return lhs * rhs;
        case 13: return lhs / rhs;
        case 14: {
            // Remainder by 0 has no answer, like 0/0; -1 is special-cased because INT_MIN % -1 overflows.
            if (b() == 0) return std::numeric_limits<double>::quiet_NaN();
            if (b() == -1) return 0;
            // The remainder takes the sign of the left operand: -7 % 3 is -1.
            return a() % b();
        }
        // "||" is exclusive or, since "^" means power: 5 || 3 is 6.
        case 15: return a() ^ b();
        case 16: return std::pow(lhs, rhs);
        case 17: return factorial(lhs);
        default: return 0;
    }
}

double Parser::eval_function(const std::string& name, double value) {
    struct Function {
        const char* name;
        double (*apply)(double);
    };
    static const Function kFunctions[] = {
        {"ABS", [](double v) { return std::fabs(v); }},     {"EXP", [](double v) { return std::exp(v); }},
        {"SIGN", sign},                                      {"SQRT", [](double v) { return std::sqrt(v); }},
        {"LOG", [](double v) { return std::log(v); }},       {"LOG10", [](double v) { return std::log10(v); }},
        {"SIN", [](double v) { return std::sin(v); }},       {"COS", [](double v) { return std::cos(v); }},
        {"TAN", [](double v) { return std::tan(v); }},       {"ASIN", [](double v) { return std::asin(v); }},
        {"ACOS", [](double v) { return std::acos(v); }},     {"ATAN", [](double v) { return std::atan(v); }},
        {"FACTORIAL", factorial},
    };
    // The table is in capitals, so a function name matches in any letter case; the error shows it
    // as written.
    const std::string upper = toupper(name);
    for (const Function& f : kFunctions) {
        if (upper == f.name) return f.apply(value);
    }
    throw Error(row(), col(), 102, name);
}

double Parser::eval_variable(const std::string& name) {
    const std::string upper = toupper(name);
    // The constants are tested first and win over a variable of the same name, in any letter case.
    if (upper == "E") return 2.718281828459045;
    if (upper == "PI") return 3.141592653589793;
    double value = 0;
    if (user_var.get_value(name.c_str(), &value)) return value;
    throw Error(row(), col(), 103, name);
}
