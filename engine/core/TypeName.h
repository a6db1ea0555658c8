#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Full dotted type names ("Code.Utility.AddressablesStaticCatalog") for object names and
// messages. A type without a registered name reads as its C++ name with "::" turned to ".".
class TypeNames {
public:
    static void Register(std::type_index type, std::string dottedName);
    static const std::string& FullName(const std::type_info& type);
    // The last dotted segment.
    static std::string_view ShortName(const std::type_info& type);

    template <typename T>
    static const std::string& FullName() { return FullName(typeid(T)); }
    template <typename T>
    static std::string_view ShortName() { return ShortName(typeid(T)); }
};

} // namespace engine

// Registers a type's dotted name at start-up; place it once in the type's .cpp.
#define ENGINE_TYPE_NAME(Type, dottedName)                                                   \
    namespace {                                                                              \
    [[maybe_unused]] const bool engineTypeName_##Type =                                      \
        (::engine::TypeNames::Register(typeid(Type), dottedName), true);                     \
    }
