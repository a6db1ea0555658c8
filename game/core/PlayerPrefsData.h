#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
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
// made; a missing key or an empty text gives the default. So does a value it cannot read, with
// a warning saying where it broke, and that value is first moved aside in the store (to
// "<key>.unreadable-<n>"), so that no save ever writes over what a player had. Setting the
// value saves it; a list or record changed in place is saved by calling Save().
template <typename T>
class PlayerPrefsData : public IPlayerPrefsData {
public:
    // Unbound until it is assigned a wrapper made with its key.
    PlayerPrefsData() = default;
    PlayerPrefsData(std::string key, T defaultValue) : m_Key(std::move(key)) { m_Value = Read(std::move(defaultValue)); }
    // For counters: a value read outside lowest..highest is taken as the nearer bound, with a warning.
    PlayerPrefsData(std::string key, T defaultValue, T lowest, T highest)
        requires std::is_arithmetic_v<T>
        : PlayerPrefsData(std::move(key), std::move(defaultValue)) {
        BringIntoRange(lowest, highest);
    }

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
        // Serialised behind the frame, from a copy of the value as it is now: the saved-sticker
        // list grows with the collection and is saved at every sticker.
        engine::PreferenceStore::Current().SetStringLater(
            m_Key, [version = m_Version, value = m_Value] { return StoredText(version, value); });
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
        std::optional<engine::PreferenceValue> stored = engine::PreferenceStore::Current().Value(m_Key);
        if (!stored) return defaultValue;
        try {
            const std::string& text = TextOf(*stored);
            return text.empty() ? defaultValue : Parse(text, defaultValue);
        } catch (const std::exception& e) {
            KeepAside(e.what());
            return defaultValue;
        }
    }

    // The file keeps ints and floats in tables of their own; the key found in one of them is
    // not the text this wrapper writes.
    static const std::string& TextOf(const engine::PreferenceValue& stored) {
        if (std::holds_alternative<int>(stored)) throw std::runtime_error("it is stored as an int, not as a text");
        if (std::holds_alternative<float>(stored)) throw std::runtime_error("it is stored as a float, not as a text");
        return std::get<std::string>(stored);
    }

    static T Parse(const std::string& text, T read) {
        nlohmann::ordered_json stored = engine::JsonReader::Parse(text);
        RequireJsonObject(stored);
        auto value = stored.find("m_Value");
        if (value == stored.end()) throw JsonFieldError("", "it has no m_Value");
        ReadJson(*value, read);
        return read;
    }

    void KeepAside(const std::string& why) const {
        if (auto aside = engine::PreferenceStore::Current().KeepAside(m_Key)) {
            engine::Log::Warning(engine::Format(
                "Saved value \"{0}\" could not be read ({1}); using its default and keeping what was stored as \"{2}\"",
                m_Key, why, *aside));
        } else {
            engine::Log::Error(engine::Format(
                "Saved value \"{0}\" could not be read ({1}) nor kept aside; using its default, and its next save "
                "writes over what was stored",
                m_Key, why));
        }
    }

    void BringIntoRange(T lowest, T highest) {
        T within = std::clamp(m_Value, lowest, highest);
        if (within == m_Value) return;
        engine::Log::Warning(engine::Format("Saved value \"{0}\" is {1}, outside {2} to {3}; using {4}", m_Key, m_Value,
                                            lowest, highest, within));
        m_Value = within;
    }

    // A text that is not UTF-8 in the value comes out replaced rather than thrown on a thread.
    static std::string StoredText(const std::string& version, const T& value) {
        nlohmann::ordered_json stored;
        stored["m_Version"] = version;
        stored["m_Value"] = value;
        return stored.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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
