#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/Mesh.h"

// Built shapes kept by what they were built from: templates ask for the same shapes every time
// they are instantiated, and copying a mesh costs a fraction of building it. Each caller gets a
// copy of its own, to change as it likes.
class MeshMemo {
public:
    // The mesh `key` names, built by `build` the first time.
    static std::shared_ptr<engine::Mesh> Get(const std::string& key, const std::function<std::shared_ptr<engine::Mesh>()>& build);
    // The bytes of the meshes kept, for memory figures.
    static size_t KeptBytes();

    // A key naming the builder and every argument it takes, by their bytes.
    template <typename... Arguments>
    static std::string Key(std::string_view builder, const Arguments&... arguments) {
        std::string key(builder);
        (Append(key, arguments), ...);
        return key;
    }

    // Shapes of random sizes would otherwise pile up; starting over costs only rebuilding.
    static constexpr size_t kMaxEntries = 2048;

private:
    template <typename T>
    static void Append(std::string& key, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <typename T>
    static void Append(std::string& key, const std::vector<T>& values) {
        Append(key, values.size());
        key.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    static void Append(std::string& key, const std::string& text) {
        Append(key, text.size());
        key += text;
    }
};
