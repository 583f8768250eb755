#pragma once
#include <string>

#include "foundation/Variablelist.h"

// Evaluates one-line arithmetic expressions over doubles: ten precedence levels, bit and remainder operators on
// integers, comparisons giving 1 or 0, power, postfix factorial, thirteen functions, the constants E and PI, and
// variables that an expression starting "name =" assigns and that later expressions on the same Parser read.
class Parser {
public:
    // The answer formatted with "%g", or "Error: <message> (col <n>)". The text stays valid until the next
    // parse on this Parser. An expression longer than 255 characters is refused.
    const char* parse(const char* expression);

    int row() const { return -1; }
    // The 1-based column of the current token (-1 before the first parse).
    int col() const;

    static constexpr size_t kMaxExpression = 255;

private:
    enum TokenKind { NOTHING = -1, DELIMITER = 0, NUMBER = 1, VARIABLE = 2, FUNCTION = 3, UNKNOWN = 4 };

    void getToken();
    bool atEnd() const { return token_kind == DELIMITER && token.empty(); }
    double parse_level1();
    double parse_level2();
    double parse_level3();
    double parse_level4();
    double parse_level5();
    double parse_level6();
    double parse_level7();
    double parse_level8();
    double parse_level9();
    double parse_level10();
    double parse_number();
    // One left-to-right level: the next level's values joined by the operators with ids first..last.
    double parse_binary(int first, int last, double (Parser::*next)());

    static int get_operator_id(const std::string& op);
    static double eval_operator(int op_id, double lhs, double rhs);
    double eval_function(const std::string& name, double value);
    double eval_variable(const std::string& name);

    std::string expr;
    size_t scan = 0;
    bool scanning = false;
    std::string token;
    TokenKind token_kind = NOTHING;
    double ans = 0;
    std::string result;
    Variablelist user_var;
};
