#include "content/meshes/MeshMemo.h"

#include <mutex>
#include <unordered_map>

namespace {

// Locked: shapes may be built beside the frames too.
struct Memo {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const engine::Mesh>> meshes;
};

// Never destroyed: a shape built beside the frames may still be under way when the process ends.
Memo& TheMemo() {
    static auto* memo = new Memo;
    return *memo;
}

} // namespace

std::shared_ptr<engine::Mesh> MeshMemo::Get(const std::string& key, const std::function<std::shared_ptr<engine::Mesh>()>& build) {
    Memo& memo = TheMemo();
    {
        std::lock_guard lock(memo.mutex);
        auto found = memo.meshes.find(key);
        if (found != memo.meshes.end()) return std::make_shared<engine::Mesh>(*found->second);
    }
    std::shared_ptr<engine::Mesh> built = build();
    if (!built) return built;
    std::lock_guard lock(memo.mutex);
    if (memo.meshes.size() >= kMaxEntries) memo.meshes.clear();
    memo.meshes.try_emplace(key, std::make_shared<engine::Mesh>(*built));
    return built;
}

size_t MeshMemo::KeptBytes() {
    Memo& memo = TheMemo();
    std::lock_guard lock(memo.mutex);
    size_t bytes = 0;
    for (const auto& [key, mesh] : memo.meshes) bytes += key.size() + sizeof(engine::Mesh) + mesh->dataBytes();
    return bytes;
}
