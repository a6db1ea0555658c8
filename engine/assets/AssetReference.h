#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetHandle.h"
#include "engine/storage/Guid.h"

namespace engine {

// Names an asset by the GUID the editor gave it. The text is kept as given (32 hex digits or
// 8-4-4-4-12, either case); two references to the same GUID are equal whatever form they use.
//
// A reference can also start a load of its asset and hold it: it is then valid. Copies of a
// reference are one reference object, as a field copied from one record to another is, and
// share what it holds; a reference made anew, even to the same GUID, is another object and
// holds nothing until it loads.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid);

    const std::string& guid() const { return guid_; }
    // What a load by key takes: the GUID text as given.
    const std::string& RuntimeKey() const { return guid_; }
    // A well-formed GUID that is not all zeros (the zero GUID is an unset field).
    bool RuntimeKeyIsValid() const { return parsed_.has_value(); }
    // The GUID of an asset in the forms above, or nullopt (the zero GUID included).
    static std::optional<Guid> ParseGuid(std::string_view text);

    // Holds a load it started, not released (a failed one included).
    bool IsValid() const { return held_->IsValid(); }
    // Starts a load through the current scene's asset system and holds it. A reference that
    // already holds a load returns that one, unless it failed: then it loads again.
    template <typename T>
    AssetHandle<T> LoadAssetAsync() const {
        return LoadAssetAsync(typeid(T)).template Convert<T>();
    }
    AssetHandleBase LoadAssetAsync(std::type_index type) const;

    size_t Hash() const;
    friend bool operator==(const AssetReference& a, const AssetReference& b);

private:
    std::string guid_;
    std::optional<Guid> parsed_;
    std::shared_ptr<AssetHandleBase> held_ = std::make_shared<AssetHandleBase>();
};

// A reference field that accepts one asset type; loading it yields a T.
template <typename T>
class AssetReferenceT : public AssetReference {
public:
    using AssetType = T;
    using AssetReference::AssetReference;

    AssetHandle<T> LoadAssetAsync() const { return AssetReference::LoadAssetAsync<T>(); }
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
