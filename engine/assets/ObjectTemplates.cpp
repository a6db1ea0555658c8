/*
 * Stores object templates by name behind a mutex. Both Register overloads end in the same checks
 * and insertion, and Find hands out a pointer into the table. The lock covers only the lookup, not
 * later use of the pointer; that works because entries are never changed or erased once added.
 */
#include "engine/assets/ObjectTemplates.h"

#include <mutex>
#include <unordered_map>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct TemplateTable {
    std::mutex mutex;
    // Node-based, so pointers handed out stay valid as templates are added.
    std::unordered_map<std::string, ObjectTemplate> byName;
};

// Built on first use, so registrations from static initialisers in any order find it.
TemplateTable& Table() {
    static TemplateTable table;
    return table;
}

} // namespace

bool ObjectTemplates::Register(std::string name, std::function<GameObject&()> build) {
    return Register(ObjectTemplate{std::move(name), std::move(build)});
}

bool ObjectTemplates::Register(ObjectTemplate objectTemplate) {
    const std::string& name = objectTemplate.name;
    if (name.empty() || !objectTemplate) {
        Log::Error(Format("Object template \"{0}\" not registered: {1}", name,
                          name.empty() ? "its name is empty" : "its builder is empty"));
        return false;
    }
    TemplateTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (table.byName.contains(name)) {
        Log::Error(Format("Object template \"{0}\" is registered twice; the first one stays", name));
        return false;
    }
    // A copy, because `name` refers into objectTemplate, which is moved on the next line. Moving
    // the name out instead would leave the stored template without it.
    std::string key = name;
    table.byName.emplace(std::move(key), std::move(objectTemplate));
    return true;
}

const ObjectTemplate* ObjectTemplates::Find(std::string_view name) {
    TemplateTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.byName.find(std::string(name));
    return it == table.byName.end() ? nullptr : &it->second;
}

} // namespace engine
