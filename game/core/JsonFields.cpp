/*
 * Converts JSON nodes into numbers, flags, texts and math types, and throws JsonFieldError when a
 * node does not fit. Each reader reports only its own reason with an empty path; the callers add
 * member names and indices through Within as the error travels outwards. Scalars are assigned only
 * after their checks pass, while the math types are filled member by member, so a throw can leave
 * earlier members already changed.
 */
#include "game/core/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string Joined(std::string path, std::string reason) { return path.empty() ? reason : path + ": " + reason; }

} // namespace

// The base class is initialised first, so Joined gets copies of both strings before the members
// move them away.
JsonFieldError::JsonFieldError(std::string path, std::string reason)
    : std::runtime_error(Joined(path, reason)), path_(std::move(path)), reason_(std::move(reason)) {}

JsonFieldError JsonFieldError::Within(const std::string& outer) const {
    // An index joins without a dot: "[2]" within "items" gives "items[2]", while "x" within "[2]"
    // gives "[2].x". With no path yet, the outer name becomes the whole path.
    if (path_.empty()) return JsonFieldError(outer, reason_);
    return JsonFieldError(outer + (path_.front() == '[' ? "" : ".") + path_, reason_);
}

void RequireJsonObject(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw JsonFieldError("", "expected an object");
}

void ReadJson(const nlohmann::ordered_json& json, int& value) {
    constexpr int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // Unsigned is tested first because is_number_integer also holds for unsigned values, and a
    // huge one would turn negative when read as int64_t. 2147483648 fails the inner check and
    // reaches the throw, as does a fraction such as 1.5.
    if (json.is_number_unsigned()) {
        if (json.get<uint64_t>() <= static_cast<uint64_t>(highest)) {
            value = static_cast<int>(json.get<uint64_t>());
            return;
        }
    } else if (json.is_number_integer()) {
        int64_t number = json.get<int64_t>();
        if (number >= lowest && number <= highest) {
            value = static_cast<int>(number);
            return;
        }
    }
    throw JsonFieldError("", "expected a 32-bit integer");
}

void ReadJson(const nlohmann::ordered_json& json, bool& value) {
    if (!json.is_boolean()) throw JsonFieldError("", "expected true or false");
    value = json.get<bool>();
}

void ReadJson(const nlohmann::ordered_json& json, float& value) {
    if (!json.is_number()) throw JsonFieldError("", "expected a number");
    double number = json.get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but beyond what a float can hold.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        throw JsonFieldError("", "expected a number within float range");
    value = static_cast<float>(number);
}

void ReadJson(const nlohmann::ordered_json& json, std::string& value) {
    if (!json.is_string()) throw JsonFieldError("", "expected a text");
    value = json.get<std::string>();
}

void ReadJson(const nlohmann::ordered_json& json, engine::Vector2& value) {
    RequireJsonObject(json);
    ReadJsonMember(json, "x", value.x);
    ReadJsonMember(json, "y", value.y);
}

void ReadJson(const nlohmann::ordered_json& json, engine::Vector3& value) {
    RequireJsonObject(json);
    ReadJsonMember(json, "x", value.x);
    ReadJsonMember(json, "y", value.y);
    ReadJsonMember(json, "z", value.z);
}

void ReadJson(const nlohmann::ordered_json& json, engine::Color& value) {
    RequireJsonObject(json);
    ReadJsonMember(json, "r", value.r);
    ReadJsonMember(json, "g", value.g);
    ReadJsonMember(json, "b", value.b);
    ReadJsonMember(json, "a", value.a);
}

void ReadJson(const nlohmann::ordered_json& json, engine::Quaternion& value) {
    RequireJsonObject(json);
    ReadJsonMember(json, "x", value.x);
    ReadJsonMember(json, "y", value.y);
    ReadJsonMember(json, "z", value.z);
    ReadJsonMember(json, "w", value.w);
}
