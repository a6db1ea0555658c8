#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Reading stored records strictly: a value of the wrong type throws JsonFieldError naming
// where it sits ("[2].shelfId: expected a 32-bit integer"); a member that is missing keeps what
// the field holds. Writing goes through nlohmann's to_json, with the serializers below for the
// engine's math types.

class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string path, std::string reason);
    // Puts an outer member name ("items") or index ("[2]") in front of the path.
    JsonFieldError Within(const std::string& outer) const;

    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

void ReadJson(const nlohmann::ordered_json& json, int& value);
void ReadJson(const nlohmann::ordered_json& json, bool& value);
void ReadJson(const nlohmann::ordered_json& json, float& value);
// Null is no text: it would silently empty one that has a meaning.
void ReadJson(const nlohmann::ordered_json& json, std::string& value);
void ReadJson(const nlohmann::ordered_json& json, engine::Vector2& value);
void ReadJson(const nlohmann::ordered_json& json, engine::Vector3& value);
void ReadJson(const nlohmann::ordered_json& json, engine::Quaternion& value);
void ReadJson(const nlohmann::ordered_json& json, engine::Color& value);

// Records call this first; it throws unless `json` is an object.
void RequireJsonObject(const nlohmann::ordered_json& json);

template <typename E>
    requires std::is_enum_v<E>
void ReadJson(const nlohmann::ordered_json& json, E& value) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "stored enums need a fixed int type");
    int number = 0;
    ReadJson(json, number);
    value = static_cast<E>(number);
}

template <typename T>
void ReadJson(const nlohmann::ordered_json& json, std::vector<T>& values) {
    if (!json.is_array()) throw JsonFieldError("", "expected an array");
    std::vector<T> read;
    read.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        T element{};
        try {
            ReadJson(json[i], element);
        } catch (const JsonFieldError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
        read.push_back(std::move(element));
    }
    values = std::move(read);
}

template <typename T>
void ReadJsonMember(const nlohmann::ordered_json& object, const char* name, T& value) {
    auto member = object.find(name);
    if (member == object.end()) return;
    try {
        ReadJson(*member, value);
    } catch (const JsonFieldError& e) {
        throw e.Within(name);
    }
}

template <>
struct nlohmann::adl_serializer<engine::Vector2> {
    static void to_json(nlohmann::ordered_json& json, const engine::Vector2& v) { json = {{"x", v.x}, {"y", v.y}}; }
};

template <>
struct nlohmann::adl_serializer<engine::Vector3> {
    static void to_json(nlohmann::ordered_json& json, const engine::Vector3& v) {
        json = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
};

template <>
struct nlohmann::adl_serializer<engine::Quaternion> {
    static void to_json(nlohmann::ordered_json& json, const engine::Quaternion& q) {
        json = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
    }
};
