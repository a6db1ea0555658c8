#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonReader.h"
#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/IPlayerPrefsData.h"
#include "game/core/JsonFields.h"

// One saved value under its own preference key, stored as the JSON text
// {"m_Version":"<version at the last save>","m_Value":<value>}. It reads its key when it is
// made; an empty or unreadable text gives the default (unreadable with a warning). Setting the
// value saves it; a list or record changed in place is saved by calling Save().
template <typename T>
class PlayerPrefsData : public IPlayerPrefsData {
public:
    // Unbound until it is assigned a wrapper made with its key.
    PlayerPrefsData() = default;
    PlayerPrefsData(std::string key, T defaultValue) : m_Key(std::move(key)) { m_Value = Read(std::move(defaultValue)); }

    const T& Value() const { return m_Value; }
    operator const T&() const { return m_Value; }
    void SetValue(T value) {
        m_Value = std::move(value);
        Save();
    }
    // For changing a list or record in place; nothing is saved until Save().
    T& EditValue() { return m_Value; }

    void Save() override {
        m_Version = engine::Application::version();
        engine::Log::Info(engine::Format("Save:  v. {0} {1} = {2}", m_Version, m_Key, ValueText()));
        engine::PreferenceStore::Current().SetString(m_Key, StoredText());
        if (OnChange) OnChange(m_Value);
    }

    void Dispose() override {
        m_Value = T{};
        engine::PreferenceStore::Current().SetString(m_Key, "");
    }

private:
    std::string m_Version;
    T m_Value{};
    std::string m_Key;

public:
    std::function<void(const T&)> OnChange;

private:
    T Read(T defaultValue) const {
        std::string text = engine::PreferenceStore::Current().GetString(m_Key, "");
        if (text.empty()) return defaultValue;
        try {
            nlohmann::ordered_json stored = engine::JsonReader::Parse(text);
            RequireJsonObject(stored);
            auto value = stored.find("m_Value");
            if (value == stored.end()) throw JsonFieldError("", "it has no m_Value");
            T read = defaultValue;
            ReadJson(*value, read);
            return read;
        } catch (const std::exception& e) {
            engine::Log::Warning(
                engine::Format("Saved value \"{0}\" could not be read ({1}); using its default", m_Key, e.what()));
            return defaultValue;
        }
    }

    std::string StoredText() const {
        nlohmann::ordered_json stored;
        stored["m_Version"] = m_Version;
        stored["m_Value"] = m_Value;
        return stored.dump();
    }

    // The number for numbers; a record or list shows only its type.
    std::string ValueText() const {
        if constexpr (std::is_arithmetic_v<T>) return engine::ToText(m_Value);
        else return TypeText<T>();
    }

    template <typename U>
    static std::string TypeText() {
        if constexpr (requires { typename U::value_type; typename U::allocator_type; })
            return "List<" + TypeText<typename U::value_type>() + ">";
        else return engine::TypeNames::FullName<U>();
    }
};
