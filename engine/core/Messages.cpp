/*
 * Maps method names to invokers, each of which checks for itself whether it applies to a
 * component.
 */
#include "engine/core/Messages.h"

#include <map>
#include <vector>

namespace engine {
namespace {

std::map<std::string, std::vector<Messages::Invoker>, std::less<>>& Registry() {
    // Created on first use, because ENGINE_MESSAGE registers during static initialisation.
    static std::map<std::string, std::vector<Messages::Invoker>, std::less<>> registry;
    return registry;
}

} // namespace

void Messages::Register(std::string method, Invoker invoker) { Registry()[std::move(method)].push_back(std::move(invoker)); }

bool Messages::Invoke(Component& component, std::string_view method) {
    auto& registry = Registry();
    auto it = registry.find(method);
    if (it == registry.end()) return false;
    bool invoked = false;
    // The invoker stands left of ||, so it runs even after another has succeeded.
    for (auto& invoker : it->second) invoked = invoker(component) || invoked;
    return invoked;
}

} // namespace engine
