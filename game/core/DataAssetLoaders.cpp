/*
 * Registers a loader for each of the game's JSON data assets, all built from the same pair of
 * templates. Decode parses the bytes into a Decoded record that carries the asset together with
 * its problems. Finish then logs those problems and swaps the record for a pointer to the asset
 * alone. Both steps pass the result as a void pointer, so they must be instantiated with the same
 * type.
 */
#include "game/core/DataAssetLoaders.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/JsonReader.h"
#include "engine/log/Format.h"
#include "engine/log/RepeatedErrors.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/DataAssetReader.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ModelSetData.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/assembly/StickerSetData.h"

namespace {

// What the loader thread makes: the asset and what was wrong with its file, logged once the
// load completes on the main thread.
template <typename T>
struct Decoded {
    std::string name;
    T asset;
    std::vector<DataAssetReader::Problem> problems;
};

template <typename T>
std::shared_ptr<void> Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    auto decoded = std::make_shared<Decoded<T>>();
    decoded->name = name;
    // Only asset types that have a name member get one; for the others this line is not compiled.
    if constexpr (requires { decoded->asset.name; }) decoded->asset.name = name;
    // The view borrows the bytes without copying and takes its length from the vector, so no
    // terminating zero is needed.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    DataAssetReader reader;
    // A false result means the top level was not of the asset's kind, for example an array where
    // an object was expected. The load still succeeds with a default asset, and the noted problem
    // is given its consequence here.
    if (!reader.Read(engine::JsonReader::Parse(text), decoded->asset)) reader.SetLastConsequence("it is read as empty");
    decoded->problems = reader.problems();
    return decoded;
}

template <typename T>
void Finish(std::shared_ptr<void>& asset) {
    // The cast is unchecked; it holds because RegisterLoader pairs Decode and Finish for one T.
    auto decoded = std::static_pointer_cast<Decoded<T>>(asset);
    engine::RepeatedErrors report;
    for (const auto& problem : decoded->problems)
        report.Add(problem.reason, [&] {
            return engine::Format("Data asset \"{0}\": {1}: {2}; {3}", decoded->name,
                                  problem.path.empty() ? std::string("the whole file") : problem.path, problem.reason,
                                  problem.consequence);
        });
    // This aliasing pointer addresses the asset but shares ownership of the whole Decoded record,
    // so the record lives as long as anyone holds the asset. The stored void pointer now addresses
    // a T, no longer a Decoded.
    asset = std::shared_ptr<T>(decoded, &decoded->asset);
}

template <typename T>
void RegisterLoader(const char* typeTag) {
    // The tag is how the catalogue names the type, and typeid(T) ties the loader to the C++ type.
    engine::AssetLoaders::Register(
        {typeTag, typeid(T), engine::AssetLoaders::kMaxJsonBytes, Decode<T>, Finish<T>, {}});
}

} // namespace

void DataAssetLoaders::Register() {
    // The initialiser of a local static runs once, on the first call, even if several threads
    // arrive together.
    static const bool registered = [] {
        RegisterLoader<ModelSetData>("modelSetData");
        RegisterLoader<StickersCollectionData>("stickersCollectionData");
        RegisterLoader<Code::Data::FoilPhaseLinksData>("foilPhaseLinksData");
        RegisterLoader<Code::Data::CrashPhaseLinksData>("crashPhaseLinksData");
        RegisterLoader<Core::Data::CapsulePhaseLinksData>("capsulePhaseLinksData");
        RegisterLoader<StickerSetData>("stickerSetData");
        return true;
    }();
    (void)registered;
}
