#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/ObjectTemplate.h"
#include "tests/game/support/TempFolder.h"
#include "tests/support/World.h"

namespace gametest {

// What a fake load of the "fake" type gives.
struct FakeAsset {
    std::string name;
};

// Catalogued assets whose loads finish, fail or wait on command. An asset is a "fake"
// (FakeAsset), a "fake-template" (an ObjectTemplate whose instance is an empty object named
// after the asset), "fake-shaders" (an empty ShaderCollection), "fake-texture" (a Texture2D of one
// white pixel) or "fake-sprite" (a Sprite of such a texture). A held asset's load keeps the loader thread until the test finishes or
// fails it, so loads asked for after it wait too. One at a time, over the world's asset system;
// the read-only data folder is pointed at a folder of its own.
class FakeAssets {
public:
    enum class Mode { Finishes, Fails, Held };
    enum class Kind { Asset, Template, ShaderCollection, Texture, Sprite };

    explicit FakeAssets(engine::testing::World& world);
    ~FakeAssets();
    FakeAssets(const FakeAssets&) = delete;
    FakeAssets& operator=(const FakeAssets&) = delete;

    // Catalogues the asset under `name`; returns its GUID.
    std::string Add(const std::string& name, Mode mode = Mode::Finishes, Kind kind = Kind::Asset);
    // Catalogues an object template named `name` whose instances `build` makes.
    std::string AddTemplate(const std::string& name, std::function<engine::GameObject&()> build, Mode mode = Mode::Finishes);
    engine::AssetReferenceT<FakeAsset> Reference(const std::string& name) const;
    engine::AssetReferenceT<engine::ObjectTemplate> TemplateReference(const std::string& name) const;
    std::string Guid(const std::string& name) const;

    // A held load goes on and succeeds, or fails; returns once the loader thread is past it.
    void Finish(const std::string& name);
    void Fail(const std::string& name);
    // How often the loader thread made the asset.
    int Loads(const std::string& name) const;

    // Frames in which every load that can finish does so at the frame start after it was
    // asked for; while a held load waits, loads finish when the loader thread gets to them.
    void Step(int frames = 1);
    // Steps until `done` holds; false when it did not within `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    engine::AssetSystem& assets() const { return world_.scene().System<engine::AssetSystem>(); }

private:
    std::string Catalogue(const std::string& name, Mode mode, const char* typeTag);

    engine::testing::World& world_;
    TempFolder folder_;
};

} // namespace gametest
