/*
 * Tracks where in the JSON the reader stands and collects a problem for each value it cannot take.
 * Within objects extend the shared path while a member or element is read and cut it back when
 * they go out of scope, so they must nest strictly. Note combines that path with the reason, and
 * the caller that decides what happens to the value adds the consequence afterwards.
 */
#include "game/core/DataAssetReader.h"

DataAssetReader::Within::Within(DataAssetReader& reader, std::string_view step)
    : reader_(reader), length_(reader.path_.size()) {
    // A dot goes before names but not before indices: "modelSetList", "[2]" and "setType" give
    // "modelSetList[2].setType". The step must not be empty, as front is called on it.
    if (!reader_.path_.empty() && step.front() != '[') reader_.path_ += '.';
    reader_.path_ += step;
}

std::string DataAssetReader::IndexStep(size_t index) {
    std::string step = "[";
    step += std::to_string(index);
    step += ']';
    return step;
}

bool DataAssetReader::ExpectObject(const Json& json) {
    if (json.is_object()) return true;
    Note("", "expected an object");
    return false;
}

void DataAssetReader::SetLastConsequence(std::string consequence) {
    // A consequence already set stays, and without any problem the call does nothing.
    if (!problems_.empty() && problems_.back().consequence.empty()) problems_.back().consequence = std::move(consequence);
}

void DataAssetReader::Note(std::string subPath, std::string reason) {
    // Built on a copy, so the sub-path does not leak into later notes.
    std::string path = path_;
    if (!subPath.empty()) {
        if (!path.empty() && subPath.front() != '[') path += '.';
        path += subPath;
    }
    problems_.push_back({std::move(path), std::move(reason), {}});
}

bool DataAssetReader::ReadSetType(const Json& json, ModelSetType& value) {
    if (json.is_string()) {
        if (auto named = ModelSetTypeFromName(json.get<std::string>())) {
            value = *named;
            return true;
        }
    } else if (json.is_number_integer()) {
        // Range-checked before the cast, so no value outside the enum's count gets in. A number
        // written as 2.0 is a float to the JSON library and is refused.
        long long number = json.get<long long>();
        if (number >= 0 && number < kModelSetTypeCount) {
            value = static_cast<ModelSetType>(number);
            return true;
        }
    }
    // Unknown names, numbers out of range and other kinds of JSON all end up here, with value
    // untouched.
    Note("", "expected a set type: its name or a number from 0 to 70");
    return false;
}
