#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

enum class PropertyType : uint8_t { Float, Int, Color, Vector, Matrix, Texture };

// One named shader value. Colours and vectors share `vector`, so either reads the other.
struct PropertyValue {
    PropertyType type = PropertyType::Float;
    float number = 0;
    int integer = 0;
    Vector4 vector;
    Matrix4x4 matrix;
    std::shared_ptr<Texture> texture;

    static PropertyValue Float(float value);
    static PropertyValue Int(int value);
    static PropertyValue FromColor(Color value);
    static PropertyValue Vector(Vector4 value);
    static PropertyValue FromMatrix(const Matrix4x4& value);
    static PropertyValue FromTexture(std::shared_ptr<Texture> value);

    // Floats and ints read as each other; colours and vectors too; anything else reads as zero.
    float AsFloat() const;
    int AsInt() const;
    Vector4 AsVector() const;
};

// Named values by property id, in the order they were first written.
class PropertyTable {
public:
    const PropertyValue* Find(int id) const;
    void SetFloat(int id, float value) { Slot(id, PropertyType::Float).number = value; }
    void SetInt(int id, int value) { Slot(id, PropertyType::Int).integer = value; }
    void SetColor(int id, Color value) { Slot(id, PropertyType::Color).vector = static_cast<Vector4>(value); }
    void SetVector(int id, Vector4 value) { Slot(id, PropertyType::Vector).vector = value; }
    void SetMatrix(int id, const Matrix4x4& value) { Slot(id, PropertyType::Matrix).matrix = value; }
    void SetTexture(int id, std::shared_ptr<Texture> value) { Slot(id, PropertyType::Texture).texture = std::move(value); }

    size_t size() const { return entries_.size(); }
    // Rises when a name is added: pointers into the table are then stale.
    uint64_t layoutVersion() const { return layoutVersion_; }
    // Rises on every write.
    uint64_t valueVersion() const { return valueVersion_; }

private:
    struct Entry {
        int id;
        PropertyValue value;
    };

    PropertyValue& Slot(int id, PropertyType type);

    std::vector<Entry> entries_;
    uint64_t layoutVersion_ = 0;
    uint64_t valueVersion_ = 0;
};

} // namespace engine
