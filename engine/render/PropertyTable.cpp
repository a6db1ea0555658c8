/*
 * Builds typed shader values, converts between related types when they are read, and stores values
 * by id in a flat list. A setter reaches its entry through Slot, which finds or appends the id,
 * sets the type and raises the versions before the setter writes the field.
 */
#include "engine/render/PropertyTable.h"

#include "engine/render/Texture.h"

namespace engine {

PropertyValue PropertyValue::Float(float value) {
    PropertyValue v;
    v.type = PropertyType::Float;
    v.number = value;
    return v;
}

PropertyValue PropertyValue::Int(int value) {
    PropertyValue v;
    v.type = PropertyType::Int;
    v.integer = value;
    return v;
}

PropertyValue PropertyValue::FromColor(Color value) {
    PropertyValue v;
    v.type = PropertyType::Color;
    v.vector = static_cast<Vector4>(value);
    return v;
}

PropertyValue PropertyValue::Vector(Vector4 value) {
    PropertyValue v;
    v.type = PropertyType::Vector;
    v.vector = value;
    return v;
}

PropertyValue PropertyValue::FromMatrix(const Matrix4x4& value) {
    PropertyValue v;
    v.type = PropertyType::Matrix;
    v.matrix = value;
    return v;
}

PropertyValue PropertyValue::FromTexture(std::shared_ptr<Texture> value) {
    PropertyValue v;
    v.type = PropertyType::Texture;
    v.texture = std::move(value);
    return v;
}

float PropertyValue::AsFloat() const {
    switch (type) {
    case PropertyType::Float: return number;
    case PropertyType::Int: return static_cast<float>(integer);
    default: return 0;
    }
}

int PropertyValue::AsInt() const {
    switch (type) {
    case PropertyType::Int: return integer;
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    case PropertyType::Float: return static_cast<int>(number);
    default: return 0;
    }
}

Vector4 PropertyValue::AsVector() const {
    return type == PropertyType::Color || type == PropertyType::Vector ? vector : Vector4::zero();
}

const PropertyValue* PropertyTable::Find(int id) const {
    for (const Entry& entry : entries_)
        if (entry.id == id) return &entry.value;
    return nullptr;
}

// Changing an entry's type leaves its other fields as they were. After SetFloat(3, 1.5) and
// SetInt(3, 2), `number` is still 1.5, but AsFloat goes by the type and gives 2.
PropertyValue& PropertyTable::Slot(int id, PropertyType type) {
    ++valueVersion_;
    for (Entry& entry : entries_)
        if (entry.id == id) {
            entry.value.type = type;
            return entry.value;
        }
    ++layoutVersion_;
    // Growing the vector may move the entries, which is what layoutVersion_ reports.
    entries_.push_back({id, PropertyValue{}});
    entries_.back().value.type = type;
    return entries_.back().value;
}

} // namespace engine
