/*
 * Gives C++ types dotted names: a registered name is used as it is, otherwise the demangled C++
 * name is made at the first request and kept in the same map.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::string> names;
};

// Built at first use, so Register calls made while other files' globals are being initialized find
// it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        // "a::b" becomes "a.b"; a single colon is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace

void TypeNames::Register(std::type_index type, std::string dottedName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.names[type] = std::move(dottedName);
}

const std::string& TypeNames::FullName(const std::type_info& type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.names.find(type);
    if (it == registry.names.end()) it = registry.names.emplace(type, Demangled(type)).first;
    // The reference stays valid after the lock is released, as unordered_map doesn't move its
    // elements when it grows.
    return it->second;
}

std::string_view TypeNames::ShortName(const std::type_info& type) {
    std::string_view full = FullName(type);
    size_t dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

} // namespace engine
