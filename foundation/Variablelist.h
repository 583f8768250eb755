#pragma once
#include <string>
#include <vector>

// The named variables of one expression Parser, in insertion order. Names compare case-insensitively and are
// kept to their first 30 characters (on lookup too, so a longer name reads back what it stored).
class Variablelist {
public:
    struct VAR {
        std::string name;
        double value;
    };

    // Stores the value under the name, replacing the entry of the same name (which takes the new spelling).
    bool add(const char* name, double value);
    // Removes the entry; the last entry takes its place.
    bool del(const char* name);
    bool exist(const char* name) const;
    bool get_value(const char* name, double* value) const;
    bool get_value(int id, double* value) const;
    bool set_value(const char* name, double value);
    // The index of the entry with that name, or -1.
    int get_id(const char* name) const;

    static constexpr size_t kMaxName = 30;

private:
    std::vector<VAR> vars_;
};
