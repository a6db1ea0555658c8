#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tinyxml2 {
class XMLElement;
} // namespace tinyxml2

// A value that cannot be written or read; the store puts the key and the file in front.
class SaveValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field of a plain record: its element's name and the member it fills.
template <typename Record, typename Member>
struct SaveField {
    const char* name;
    Member Record::*member;
};

// One type of the closed list a SaveData holds: its full name (how the file names it), whether it
// is primitive (numbers, flags and characters; texts are not), and how its values go into and
// come out of an element. The list: int, long, float, double, bool, char, string,
// engine.Vector2/3/4, engine.Quaternion, engine.Color, and the plain records registered here.
class SaveValueType {
public:
    using Writer = std::function<void(const std::any& value, tinyxml2::XMLElement& element)>;
    // Throws SaveValueError saying what is wrong.
    using Reader = std::function<std::any(const tinyxml2::XMLElement& element)>;

    SaveValueType(std::string name, bool primitive, std::type_index type, Writer write, Reader read);

    const std::string& name() const { return name_; }
    bool primitive() const { return primitive_; }
    std::type_index type() const { return type_; }
    void Write(const std::any& value, tinyxml2::XMLElement& element) const { write_(value, element); }
    std::any Read(const tinyxml2::XMLElement& element) const { return read_(element); }

    // Null for a name or type outside the list.
    static const SaveValueType* Find(std::string_view name);
    static const SaveValueType* Find(std::type_index type);
    template <typename T>
    static const SaveValueType* Of() {
        return Find(std::type_index(typeid(T)));
    }

    // Adds a plain record (a default-constructible value whose fields are of types already on the
    // list) under `name`. Each field is an element named after it; a field missing from a file
    // keeps its default. Throws std::invalid_argument for a name already taken, a field name that
    // is not an XML name, or a field of a type off the list.
    template <typename Record, typename... Members>
    static void RegisterRecord(std::string name, SaveField<Record, Members>... fields) {
        std::vector<RecordField> recordFields;
        (recordFields.push_back(MakeField(fields)), ...);
        RegisterRecord(std::move(name), typeid(Record), std::move(recordFields), [] { return std::any(Record{}); });
    }

private:
    // Reads and writes one field of a record held in a std::any.
    struct RecordField {
        std::string name;
        const SaveValueType* type;
        std::function<std::any(const std::any& record)> get;
        std::function<void(std::any& record, std::any value)> set;
    };

    template <typename Record, typename Member>
    static RecordField MakeField(SaveField<Record, Member> field) {
        auto member = field.member;
        return {field.name, Of<Member>(),
                [member](const std::any& record) { return std::any(std::any_cast<const Record&>(record).*member); },
                [member](std::any& record, std::any value) {
                    std::any_cast<Record&>(record).*member = std::any_cast<Member&&>(std::move(value));
                }};
    }

    static void RegisterRecord(std::string name, std::type_index type, std::vector<RecordField> fields,
                               std::function<std::any()> make);

    std::string name_;
    bool primitive_;
    std::type_index type_;
    Writer write_;
    Reader read_;
};
