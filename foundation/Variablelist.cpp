#include "foundation/Variablelist.h"

#include "foundation/ExpressionHelpers.h"

namespace {
std::string entryName(const char* name) {
    std::string text = name ? name : "";
    if (text.size() > Variablelist::kMaxName) text.resize(Variablelist::kMaxName);
    return text;
}
}  // namespace

bool Variablelist::add(const char* name, double value) {
    const int id = get_id(name);
    if (id >= 0) {
        vars_[static_cast<size_t>(id)] = VAR{entryName(name), value};
    } else {
        vars_.push_back(VAR{entryName(name), value});
    }
    return true;
}

bool Variablelist::set_value(const char* name, double value) { return add(name, value); }

bool Variablelist::del(const char* name) {
    const int id = get_id(name);
    if (id < 0) return false;
    if (static_cast<size_t>(id) + 1 != vars_.size()) vars_[static_cast<size_t>(id)] = std::move(vars_.back());
    vars_.pop_back();
    return true;
}

bool Variablelist::exist(const char* name) const { return get_id(name) >= 0; }

bool Variablelist::get_value(const char* name, double* value) const {
    const int id = get_id(name);
    return get_value(id, value);
}

bool Variablelist::get_value(int id, double* value) const {
    if (id < 0 || static_cast<size_t>(id) >= vars_.size()) return false;
    if (value) *value = vars_[static_cast<size_t>(id)].value;
    return true;
}

int Variablelist::get_id(const char* name) const {
    const std::string wanted = toupper(entryName(name));
    for (size_t i = 0; i < vars_.size(); ++i) {
        if (toupper(vars_[i].name) == wanted) return static_cast<int>(i);
    }
    return -1;
}
