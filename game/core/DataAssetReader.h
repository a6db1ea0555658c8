#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "game/core/JsonFields.h"
#include "game/core/ModelSetType.h"

// Reads a data asset leniently, since one bad field should cost only itself: a member that
// cannot be read keeps the field's default, a list element that is not even of its kind is
// left out, and each is noted with where it sits ("modelSetList[2].setType"). Records read
// themselves through an overload `bool ReadDataAsset(DataAssetReader&, const Json&, Record&)`
// beside the record, false when the JSON is not a record at all.
class DataAssetReader {
public:
    using Json = nlohmann::ordered_json;

    struct Problem {
        std::string path;
        std::string reason;
        std::string consequence;
    };

    // False, with the problem noted, when `json` is not of the value's kind.
    template <typename T>
    bool Read(const Json& json, T& value);
    // A member of `object`; a missing one keeps what `value` holds.
    template <typename T>
    void Member(const Json& object, std::string_view name, T& value);
    // True for an object; otherwise notes that one was expected.
    bool ExpectObject(const Json& json);

    const std::vector<Problem>& problems() const { return problems_; }
    // Says what came of the problem noted last.
    void SetLastConsequence(std::string consequence);

private:
    // Extends the path for as long as it lives.
    class Within {
    public:
        Within(DataAssetReader& reader, std::string_view step);
        ~Within() { reader_.path_.resize(length_); }
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;

    private:
        DataAssetReader& reader_;
        size_t length_;
    };

    static std::string IndexStep(size_t index);
    void Note(std::string subPath, std::string reason);
    bool ReadSetType(const Json& json, ModelSetType& value);
    template <typename T>
    bool ReadReference(const Json& json, T& value);

    std::string path_;
    std::vector<Problem> problems_;
};

namespace data_asset_reader_detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
} // namespace data_asset_reader_detail

template <typename T>
bool DataAssetReader::Read(const Json& json, T& value) {
    using namespace data_asset_reader_detail;
    if constexpr (requires { ReadDataAsset(*this, json, value); }) {
        return ReadDataAsset(*this, json, value);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Note("", "expected an array");
            return false;
        }
        T read;
        read.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            Within element(*this, IndexStep(i));
            typename T::value_type item{};
            if (Read(json[i], item)) read.push_back(std::move(item));
            else SetLastConsequence("it is left out");
        }
        value = std::move(read);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        auto made = std::make_shared<typename T::element_type>();
        if (!Read(json, *made)) return false;
        value = std::move(made);
        return true;
    } else if constexpr (std::is_base_of_v<engine::AssetReference, T>) {
        return ReadReference(json, value);
    } else if constexpr (std::is_same_v<T, ModelSetType>) {
        return ReadSetType(json, value);
    } else {
        try {
            ReadJson(json, value);
            return true;
        } catch (const JsonFieldError& e) {
            Note(e.path(), e.reason());
            return false;
        }
    }
}

template <typename T>
void DataAssetReader::Member(const Json& object, std::string_view name, T& value) {
    auto member = object.find(std::string(name));
    if (member == object.end()) return;
    Within field(*this, name);
    if (!Read(*member, value)) SetLastConsequence("the field keeps its default");
}

template <typename T>
bool DataAssetReader::ReadReference(const Json& json, T& value) {
    T read;
    try {
        read = json.template get<T>();
    } catch (const nlohmann::json::exception&) {
        Note("", "expected an asset reference {\"guid\": \"...\"}");
        return false;
    }
    if (!read.guid().empty() && !read.RuntimeKeyIsValid()) {
        Note("", "\"" + read.guid() + "\" is not an asset GUID");
        return false;
    }
    value = std::move(read);
    return true;
}
