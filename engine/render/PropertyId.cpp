/*
 * Interns names: a known name is looked up in the map, and a new one is appended to a list, where
 * its index becomes its id.
 */
#include "engine/render/PropertyId.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct Table {
    std::deque<std::string> names; // a deque keeps the keys' storage in place as it grows
    std::unordered_map<std::string_view, int> ids;
};

Table& Names() {
    static Table table;
    return table;
}

} // namespace

int PropertyId::Of(std::string_view name) {
    Table& table = Names();
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    table.names.emplace_back(name);
    int id = static_cast<int>(table.names.size()) - 1;
    // The key has to view the stored copy, because the characters behind `name` belong to the
    // caller.
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& PropertyId::Name(int id) {
    static const std::string unknown;
    Table& table = Names();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[id] : unknown;
}

} // namespace engine
