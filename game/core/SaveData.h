#pragma once

#include <any>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/log/Format.h"
#include "game/core/SaveValueType.h"

// What the store refuses: a component value, a missing key or another type, a file that does not
// exist or cannot be read or written, a file that does not hold a store. Messages about a file
// name it.
class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of the closed list, with its type.
struct SaveValue {
    const SaveValueType* type = nullptr;
    std::any value;
};

// A small store of named values of the types SaveValueType lists, written to and read from an
// XML file ending in ".uml". Saving lists the non-primitive types it holds; every value element
// names its type. Keys keep the order they were first stored in.
class SaveData {
public:
    static constexpr const char* extension = ".uml";
    static constexpr const char* kDefaultFileName = "SavedData";

    // One entry of the file.
    class DataContainer {
    public:
        DataContainer(std::string key, SaveValue value) : key(std::move(key)), value(std::move(value)) {}

        std::string key;
        SaveValue value;
    };

    // Stores what is assigned to it under its key: store["Name"] = std::string("Mia").
    class Slot {
    public:
        template <typename T>
        Slot& operator=(T&& value) {
            store_.Set(key_, std::forward<T>(value));
            return *this;
        }

    private:
        friend class SaveData;
        Slot(SaveData& store, std::string key) : store_(store), key_(std::move(key)) {}
        SaveData& store_;
        std::string key_;
    };

    explicit SaveData(std::string fileName) : fileName(std::move(fileName)) {}

    std::string fileName = kDefaultFileName;
    // Filled only while saving or loading.
    std::vector<std::string> serializedTypes;
    std::vector<DataContainer> serializedData;

    Slot operator[](std::string key) { return Slot(*this, std::move(key)); }

    // Replaces an existing value in its place. A component (or a pointer or handle to one) is
    // refused with "Cannot serialize classes derived from Component!"; a null or a type off the
    // list is refused too.
    template <typename T>
    void Set(const std::string& key, T&& value) {
        using Value = std::remove_cvref_t<T>;
        if constexpr (IsComponentValue<Value>()) {
            throw SaveDataError("Cannot serialize classes derived from Component!");
        } else if constexpr (std::is_same_v<Value, std::nullptr_t>) {
            RefuseNull(key);
        } else if constexpr (std::is_convertible_v<Value, std::string_view> && !std::is_same_v<Value, std::string>) {
            if constexpr (std::is_pointer_v<Value>)
                if (!value) RefuseNull(key);
            Set(key, std::string(std::string_view(value)));
        } else {
            const SaveValueType* type = SaveValueType::Of<Value>();
            if (!type)
                throw SaveDataError(engine::Format("Cannot store a value of type {0} under \"{1}\": a save cannot hold it",
                                                   engine::TypeNames::FullName<Value>(), key));
            Store(key, {type, std::any(Value(std::forward<T>(value)))});
        }
    }

    bool HasKey(const std::string& key) const { return _index.contains(key); }

    // Throws SaveDataError naming the key when it is missing or holds another type.
    template <typename T>
    T GetValue(const std::string& key) const {
        const SaveValue* stored = Find(key);
        if (!stored) throw SaveDataError(engine::Format("No value under \"{0}\"", key));
        if (stored->type->type() != typeid(T))
            throw SaveDataError(engine::Format("The value under \"{0}\" is of type {1}, not {2}", key, stored->type->name(),
                                               TypeName<T>()));
        return std::any_cast<T>(stored->value);
    }

    // True and the value when the key holds exactly a T; false and T's default otherwise.
    template <typename T>
    bool TryGetValue(const std::string& key, T& result) const {
        const SaveValue* stored = Find(key);
        if (!stored || stored->type->type() != typeid(T)) {
            result = T{};
            return false;
        }
        result = std::any_cast<T>(stored->value);
        return true;
    }

    // To "StreamingAssets/<fileName>.uml" in the persistent data folder, made when missing.
    void Save();
    // Writes the whole file or nothing; throws SaveDataError naming the path on failure.
    void Save(const std::filesystem::path& path);
    // A new store from the file. Throws SaveDataError "File does not exist!" when nothing is there
    // or the extension is not exactly ".uml", and one naming the file and the fault for a file
    // that is too large, not XML, cut short, names a type off the list or holds a value that does
    // not read as its type.
    static SaveData Load(const std::filesystem::path& path);

    // The folder Save() writes to.
    static std::filesystem::path StreamingAssetsPath();
    // Larger files are refused unread.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

private:
    template <typename T>
    static constexpr bool IsComponentValue() {
        if constexpr (std::is_pointer_v<T>)
            return std::is_base_of_v<engine::Component, std::remove_cv_t<std::remove_pointer_t<T>>>;
        else if constexpr (IsRef<T>::value) return std::is_base_of_v<engine::Component, typename IsRef<T>::Target>;
        else return std::is_base_of_v<engine::Component, T>;
    }
    template <typename T>
    struct IsRef : std::false_type {};
    template <typename T>
    struct IsRef<engine::Ref<T>> : std::true_type {
        using Target = std::remove_cv_t<T>;
    };

    template <typename T>
    static std::string TypeName() {
        const SaveValueType* type = SaveValueType::Of<T>();
        return type ? type->name() : engine::TypeNames::FullName<T>();
    }

    [[noreturn]] static void RefuseNull(const std::string& key);
    void Store(const std::string& key, SaveValue value);
    const SaveValue* Find(const std::string& key) const;

    // In the order the keys were first stored, with their places by key.
    std::vector<DataContainer> _data;
    std::unordered_map<std::string, size_t> _index;
};
