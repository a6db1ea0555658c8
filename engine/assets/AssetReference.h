#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Guid.h"

namespace engine {

// Names an asset by the GUID the editor gave it. The text is kept as given (32 hex digits or
// 8-4-4-4-12, either case); two references to the same GUID are equal whatever form they use.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid);

    const std::string& guid() const { return guid_; }
    // What a load by key takes: the GUID text as given.
    const std::string& RuntimeKey() const { return guid_; }
    // A well-formed GUID that is not all zeros (the zero GUID is an unset field).
    bool IsValid() const { return parsed_.has_value(); }
    // The GUID of an asset in the forms above, or nullopt (the zero GUID included).
    static std::optional<Guid> ParseGuid(std::string_view text);

    size_t Hash() const;
    friend bool operator==(const AssetReference& a, const AssetReference& b);

private:
    std::string guid_;
    std::optional<Guid> parsed_;
};

// A reference field that accepts one asset type; loading it yields a T.
template <typename T>
class AssetReferenceT : public AssetReference {
public:
    using AssetType = T;
    using AssetReference::AssetReference;
};

// In data a reference is an object {"guid": "..."}; null, {} and {"guid": ""} are an unset
// reference. Anything else is a JSON type error.
template <typename BasicJson>
    requires requires(const BasicJson& j) { j.is_object(); }
void to_json(BasicJson& json, const AssetReference& reference) {
    json = BasicJson::object();
    json["guid"] = reference.guid();
}

template <typename BasicJson>
    requires requires(const BasicJson& j) { j.is_object(); }
void from_json(const BasicJson& json, AssetReference& reference) {
    if (json.is_null()) {
        reference = AssetReference();
        return;
    }
    if (!json.is_object()) {
        throw BasicJson::type_error::create(302, "an asset reference must be an object {\"guid\": \"...\"}", &json);
    }
    auto guid = json.find("guid");
    if (guid == json.end() || guid->is_null()) {
        reference = AssetReference();
    } else if (guid->is_string()) {
        reference = AssetReference(guid->template get<std::string>());
    } else {
        throw BasicJson::type_error::create(302, "the \"guid\" of an asset reference must be a string", &json);
    }
}

template <typename BasicJson, typename T>
    requires requires(const BasicJson& j) { j.is_object(); }
void from_json(const BasicJson& json, AssetReferenceT<T>& reference) {
    AssetReference untyped;
    from_json(json, untyped);
    reference = AssetReferenceT<T>(untyped.guid());
}

} // namespace engine

template <>
struct std::hash<engine::AssetReference> {
    size_t operator()(const engine::AssetReference& reference) const { return reference.Hash(); }
};

template <typename T>
struct std::hash<engine::AssetReferenceT<T>> {
    size_t operator()(const engine::AssetReferenceT<T>& reference) const { return reference.Hash(); }
};
