/*
 * Turns GUID text into a comparable identity and lets a reference start and hold a load through
 * the current scene's asset system. The held handle is shared by copies of a reference, so a load
 * started through one copy is seen by the others.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {

// Parsing reads the member, not the moved-from parameter, so guid_ must stay declared before
// parsed_.
AssetReference::AssetReference(std::string guid) : guid_(std::move(guid)), parsed_(ParseGuid(guid_)) {}

std::optional<Guid> AssetReference::ParseGuid(std::string_view text) {
    // Guid::Parse also takes braces; asset data names its GUIDs bare.
    if (!text.empty() && text.front() == '{') return std::nullopt;
    auto parsed = Guid::Parse(text);
    if (!parsed || parsed->isEmpty()) return std::nullopt;
    return parsed;
}

AssetHandleBase AssetReference::LoadAssetAsync(std::type_index type) const {
    if (held_->IsValid() && held_->status() != AssetStatus::Failed) return *held_;
    if (!Scene::HasCurrent()) {
        Log::Error(Format("Asset \"{0}\" cannot load: there is no scene, and so no asset system", guid_));
        return {};
    }
    // A failed load still holds its ticket; it is given back before the handle is overwritten.
    if (held_->IsValid()) held_->Release();
    *held_ = Scene::Current().System<AssetSystem>().LoadAsync(type, *this);
    return *held_;
}

size_t AssetReference::Hash() const {
    // Must agree with operator==: parsed GUIDs hash by their bytes, so both spellings of one GUID
    // land together, and unparsed text hashes as text.
    if (!parsed_) return std::hash<std::string>()(guid_);
    const auto& bytes = parsed_->bytes();
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool operator==(const AssetReference& a, const AssetReference& b) {
    if (a.parsed_ && b.parsed_) return *a.parsed_ == *b.parsed_;
    return !a.parsed_ && !b.parsed_ && a.guid_ == b.guid_;
}

} // namespace engine
