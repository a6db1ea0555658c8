/*
 * Holds the closed list of savable types and converts their values to and from XML elements. A
 * registry built on first use starts with the numbers, flags, texts and vector-like types, and
 * RegisterRecord adds plain records composed of types already there. Lookups by name serve
 * loading, lookups by C++ type serve storing, and both hand out pointers to the same objects.
 * Reading errors start as a SaveValueError about the bad text, and the enclosing levels put the
 * component or field name in front.
 */
#include "game/core/SaveValueType.h"

#include <tinyxml2.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/log/Format.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "game/core/SaveXml.h"

using tinyxml2::XMLElement;

namespace {

// Reads the text as a whole or throws. from_chars ignores the locale and skips no leading spaces,
// so " 12" is refused.
template <typename T>
T ParseNumber(const std::string& text, const char* typeName) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check catches trailing text: "12a" parses as 12 but stops at the 'a'. A number too
    // large for T, such as 99999999999 for a 32-bit int, sets the error instead.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw SaveValueError(engine::Format("{0} does not read as {1}", SaveXml::Quoted(text), typeName));
    return value;
}

// A value written as the text of its element.
template <typename T>
struct TextCodec;

template <>
struct TextCodec<int> {
    static std::string Write(int value) { return std::to_string(value); }
    static int Read(const std::string& text) { return ParseNumber<int>(text, "int"); }
};

template <>
struct TextCodec<int64_t> {
    static std::string Write(int64_t value) { return std::to_string(value); }
    static int64_t Read(const std::string& text) { return ParseNumber<int64_t>(text, "long"); }
};

template <>
struct TextCodec<float> {
    static std::string Write(float value) { return engine::ToText(value); }
    static float Read(const std::string& text) { return ParseNumber<float>(text, "float"); }
};

template <>
struct TextCodec<double> {
    static std::string Write(double value) { return engine::ToText(value); }
    static double Read(const std::string& text) { return ParseNumber<double>(text, "double"); }
};

template <>
struct TextCodec<bool> {
    static std::string Write(bool value) { return value ? "true" : "false"; }
    // Takes "1" and "0" besides the words Write produces. Case matters: "True" is refused.
    static bool Read(const std::string& text) {
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        throw SaveValueError(engine::Format("{0} does not read as bool", SaveXml::Quoted(text)));
    }
};

// By its code, so that a control character survives too.
template <>
struct TextCodec<char> {
    // The cast keeps the code within 0 to 255 even where char is signed: a char of -1 is written
    // as 255, and Read turns 255 back into the same char.
    static std::string Write(char value) { return std::to_string(static_cast<unsigned char>(value)); }
    static char Read(const std::string& text) {
        // Parsed as int because from_chars has no overload for plain char; the range check below
        // then stops a code such as 300 from being silently cut down.
        int code = ParseNumber<int>(text, "char");
        if (code < 0 || code > 255) throw SaveValueError(engine::Format("{0} does not read as char", SaveXml::Quoted(text)));
        return static_cast<char>(code);
    }
};

template <>
struct TextCodec<std::string> {
    static std::string Write(const std::string& value) { return value; }
    static std::string Read(const std::string& text) { return text; }
};

// Wraps a TextCodec in the type-erased pair of functions. The any must hold exactly a T, or
// any_cast throws std::bad_any_cast, which the SaveValueError handlers do not catch.
template <typename T>
SaveValueType TextType(std::string name, bool primitive) {
    return SaveValueType(
        std::move(name), primitive, typeid(T),
        [](const std::any& value, XMLElement& element) {
            SaveXml::SetText(element, TextCodec<T>::Write(std::any_cast<const T&>(value)));
        },
        [](const XMLElement& element) { return std::any(TextCodec<T>::Read(SaveXml::Text(element))); });
}

// A value written as one float element per component, as its members are named.
template <typename T, size_t N>
SaveValueType ComponentsType(std::string name, const char* const (&names)[N], float T::*const (&members)[N]) {
    // Copied because the functions below outlive the arrays passed in. Only the name pointers are
    // copied, so the names must be literals or live as long. Both arrays share N, so a missing
    // name or member does not compile.
    std::vector<std::pair<const char*, float T::*>> components;
    for (size_t i = 0; i < N; ++i) components.emplace_back(names[i], members[i]);
    return SaveValueType(
        std::move(name), false, typeid(T),
        [components](const std::any& value, XMLElement& element) {
            const T& v = std::any_cast<const T&>(value);
            // Vector3(20, 3, -5) becomes the child elements x, y and z with 20, 3 and -5.
            for (auto [componentName, member] : components)
                SaveXml::SetText(*element.InsertNewChildElement(componentName), TextCodec<float>::Write(v.*member));
        },
        [components](const XMLElement& element) {
            T v{};
            for (auto [componentName, member] : components) {
                const XMLElement* child = element.FirstChildElement(componentName);
                // A missing component keeps the value T{} gave it; child elements with other names
                // are ignored.
                if (!child) continue;
                try {
                    v.*member = TextCodec<float>::Read(SaveXml::Text(*child));
                } catch (const SaveValueError& e) {
                    throw SaveValueError(engine::Format("{0}: {1}", componentName, e.what()));
                }
            }
            return std::any(v);
        });
}

// Owns the types and indexes them by name and by C++ type. Nothing is ever removed, so a pointer
// from Find stays good as long as the registry.
class Registry {
public:
    // These names are written into save files, so renaming one makes files that use the old name
    // fail to load as an unknown type.
    Registry() {
        Add(TextType<int>("int", true));
        Add(TextType<int64_t>("long", true));
        Add(TextType<float>("float", true));
        Add(TextType<double>("double", true));
        Add(TextType<bool>("bool", true));
        Add(TextType<char>("char", true));
        // Not primitive, so a file with a string entry must list "string" in serializedTypes.
        Add(TextType<std::string>("string", false));
        using engine::Color, engine::Quaternion, engine::Vector2, engine::Vector3, engine::Vector4;
        Add(ComponentsType<Vector2>("engine.Vector2", {"x", "y"}, {&Vector2::x, &Vector2::y}));
        Add(ComponentsType<Vector3>("engine.Vector3", {"x", "y", "z"}, {&Vector3::x, &Vector3::y, &Vector3::z}));
        Add(ComponentsType<Vector4>("engine.Vector4", {"x", "y", "z", "w"},
                                    {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w}));
        Add(ComponentsType<Quaternion>("engine.Quaternion", {"x", "y", "z", "w"},
                                       {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w}));
        Add(ComponentsType<Color>("engine.Color", {"r", "g", "b", "a"}, {&Color::r, &Color::g, &Color::b, &Color::a}));
    }

    void Add(SaveValueType type) {
        // Both must be new, which keeps name and C++ type matched one to one. Checked before
        // anything is inserted, so a refused type leaves the registry as it was.
        if (byName_.contains(type.name()) || byType_.contains(type.type()))
            throw std::invalid_argument(engine::Format("The save type {0} is already registered", type.name()));
        // Held through unique_ptr so the address stays fixed when the vector grows; the maps,
        // stored values and record fields keep raw pointers to it.
        types_.push_back(std::make_unique<SaveValueType>(std::move(type)));
        byName_.emplace(types_.back()->name(), types_.back().get());
        byType_.emplace(types_.back()->type(), types_.back().get());
    }

    const SaveValueType* Find(std::string_view name) const {
        auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }
    const SaveValueType* Find(std::type_index type) const {
        auto found = byType_.find(type);
        return found == byType_.end() ? nullptr : found->second;
    }

private:
    std::vector<std::unique_ptr<SaveValueType>> types_;
    // std::less<> allows a lookup by string_view without building a std::string.
    std::map<std::string, const SaveValueType*, std::less<>> byName_;
    std::unordered_map<std::type_index, const SaveValueType*> byType_;
};

// Being a local static, it is constructed on the first call, so a registration during static
// initialisation finds it ready.
Registry& Types() {
    static Registry registry;
    return registry;
}

// Letters, digits, '_', '-' and '.', not starting with a digit, '-' or '.'; never "xml...".
bool IsXmlName(std::string_view name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    // An underscore counts as a letter here: "_hp2" passes, while "2hp" and "-hp" do not.
    if (name.empty() || !letter(name[0]) || name.starts_with("xml")) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
    return true;
}

} // namespace

// Building a type does not list it; Find sees it once Registry::Add has taken it.
SaveValueType::SaveValueType(std::string name, bool primitive, std::type_index type, Writer write, Reader read)
    : name_(std::move(name)), primitive_(primitive), type_(type), write_(std::move(write)), read_(std::move(read)) {}

const SaveValueType* SaveValueType::Find(std::string_view name) { return Types().Find(name); }

const SaveValueType* SaveValueType::Find(std::type_index type) { return Types().Find(type); }

// The checks come before Add, so a rejected record leaves no trace in the list.
void SaveValueType::RegisterRecord(std::string name, std::type_index type, std::vector<RecordField> fields,
                                   std::function<std::any()> make) {
    if (name.empty()) throw std::invalid_argument("A save record needs a type name");
    for (const RecordField& field : fields) {
        if (!IsXmlName(field.name))
            throw std::invalid_argument(
                engine::Format("The field \"{0}\" of {1} is not an XML name", field.name, name));
        // The type was looked up when the field was made, so a nested record must be registered
        // before the record that contains it.
        if (!field.type)
            throw std::invalid_argument(
                engine::Format("The field {0} of {1} is of a type a save cannot hold", field.name, name));
    }
    // Captures its own copy of the fields, since the parameter is gone when the function runs
    // later. Field elements carry no type attribute: the registration alone decides how they are
    // read, so changing a member's type changes how existing files are read.
    Writer write = [fields](const std::any& record, XMLElement& element) {
        for (const RecordField& field : fields)
            field.type->Write(field.get(record), *element.InsertNewChildElement(field.name.c_str()));
    };
    // Starts from a default record and overwrites what the file has, so files saved before a field
    // was added still load.
    Reader read = [fields, make](const XMLElement& element) {
        std::any record = make();
        for (const RecordField& field : fields) {
            const XMLElement* child = element.FirstChildElement(field.name.c_str());
            if (!child) continue;
            try {
                // The any returned here holds the member's own type, because field.type was looked
                // up from it; the cast inside set relies on that.
                field.set(record, field.type->Read(*child));
            } catch (const SaveValueError& e) {
                // Prefixes pile up through nesting: a bad x in a Vector3 field named position
                // reads "position: x: ..." before the store adds the key.
                throw SaveValueError(engine::Format("{0}: {1}", field.name, e.what()));
            }
        }
        return record;
    };
    // Registered as non-primitive, so a file must list the record's name. The types of its fields
    // need no listing, as only an entry's own type is checked. A name or C++ type already taken
    // makes Add throw.
    Types().Add(SaveValueType(std::move(name), false, type, std::move(write), std::move(read)));
}
