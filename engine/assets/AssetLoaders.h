#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// How one type of asset is made. A file asset has `decode`, which runs on the loader thread
// (throwing or returning null is a failure), and may have `finish`, which runs on the main
// thread before the load completes (resetting the asset or throwing fails it). An asset
// without a file (an object template) has `resolve` instead, run on the main thread with the
// entry's location, with the same failure rules as `decode`.
struct AssetLoader {
    using Decode = std::function<std::shared_ptr<void>(const std::vector<uint8_t>& bytes, const std::string& name)>;
    using Finish = std::function<void(std::shared_ptr<void>& asset)>;
    using Resolve = std::function<std::shared_ptr<void>(const std::string& location)>;

    std::string typeTag;
    std::type_index type;
    size_t maxBytes = 0;
    Decode decode;
    Finish finish;
    Resolve resolve;

    bool readsFile() const { return static_cast<bool>(decode); }
};

// The process-wide table of loaders by type tag. Built in: "json" (nlohmann::ordered_json
// data assets), "template" (ObjectTemplate, from ObjectTemplates) and "material" (Material, from
// MaterialAssets).
class AssetLoaders {
public:
    static constexpr size_t kMaxJsonBytes = 8 * 1024 * 1024;

    // False (error logged) when the tag is empty or taken, or the loader has neither or both
    // of decode and resolve.
    static bool Register(AssetLoader loader);
    // Null when no loader has that tag. Loaders live for the process.
    static const AssetLoader* FindByTag(std::string_view typeTag);
    // The first loader registered for that asset type; null when none.
    static const AssetLoader* FindByType(std::type_index type);
};

} // namespace engine
