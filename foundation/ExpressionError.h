#pragma once
#include <string>
#include <string_view>

// What the expression evaluator throws; Parser::parse turns it into an error text.
class Error {
public:
    // The message is the id's template with its "%s" filled by arg, cut to 253 characters.
    Error(int row, int col, int id, std::string_view arg = {});
    // The same error (id and message) reported at another position.
    Error(int row, int col, const Error& from);

    static const char* msgdesc(int id);

    int get_row() const { return row_; }
    int get_col() const { return col_; }
    int get_id() const { return id_; }
    const std::string& get_msg() const { return msg_; }

private:
    int row_;
    int col_;
    int id_;
    std::string msg_;
};
