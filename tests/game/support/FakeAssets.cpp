/*
 * Lets a test decide when an asset load goes through and whether it fails, by making the loader
 * thread pass a named gate. Cataloguing a name sets up its gate, writes a small file and registers
 * it under a type tag; the loader for that tag calls PassGate before it makes its result. The test
 * thread changes the same gate through Finish and Fail. Gates and builders sit in one process-wide
 * object under one mutex, with a condition variable carrying changes both ways. Stepping frames
 * turns lockstep off while a gate is shut.
 */
#include "tests/game/support/FakeAssets.h"

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ImageData.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/storage/DataPaths.h"

namespace gametest {
namespace {

// Shared with the loader thread.
struct Gate {
    FakeAssets::Mode mode = FakeAssets::Mode::Finishes;
    bool open = true;
    // True from the moment a load reaches the gate until it has got through.
    bool inDecode = false;
    int loads = 0;
};

// Both threads touch these maps, so each access holds the mutex. It is not recursive: a function
// that locks it must not be called with it held.
struct Gates {
    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<std::string, Gate> byName;
    std::unordered_map<std::string, std::function<engine::GameObject&()>> builders;
};

Gates& TheGates() {
    static Gates gates;
    return gates;
}

// Runs on the loader thread: waits while the asset's gate is shut, then succeeds or fails.
void PassGate(const std::string& name) {
    Gates& gates = TheGates();
    std::unique_lock lock(gates.mutex);
    // The reference outlives the wait even if other names are added meanwhile, because a rehash of
    // an unordered_map does not move its elements; clearing the map would end it.
    Gate& gate = gates.byName[name];
    gate.inDecode = true;
    gates.changed.notify_all();
    gates.changed.wait(lock, [&] { return gate.open; });
    // Counted before the mode is looked at, so a load told to fail counts too.
    ++gate.loads;
    gate.inDecode = false;
    gates.changed.notify_all();
    // The mode is read after the wait, so a held load takes the outcome set when its gate was
    // opened.
    if (gate.mode == FakeAssets::Mode::Fails) throw std::runtime_error("the fake load was told to fail");
}

std::shared_ptr<engine::Texture2D> WhitePixel(const std::string& name) {
    engine::ImageData image;
    image.width = image.height = 1;
    image.pixels = {255, 255, 255, 255};
    return engine::Texture2D::FromImage(std::move(image), name);
}

void RegisterFakeLoaders() {
    // The static initialiser runs the registrations once per process, however many fixtures are
    // built.
    static const bool registered = [] {
        engine::AssetSystem::RegisterLoader<FakeAsset>("fake", [](const std::vector<uint8_t>&, const std::string& name) {
            PassGate(name);
            return std::make_shared<FakeAsset>(FakeAsset{name});
        });
        engine::AssetSystem::RegisterLoader<engine::ObjectTemplate>(
            "fake-template", [](const std::vector<uint8_t>&, const std::string& name) {
                PassGate(name);
                return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{
                    name, [name]() -> engine::GameObject& { return engine::GameObject::Create(name); }});
            });
        engine::AssetSystem::RegisterLoader<engine::ObjectTemplate>(
            "fake-built-template", [](const std::vector<uint8_t>&, const std::string& name) {
                PassGate(name);
                // PassGate has released the mutex by now, so it can be taken again to read the
                // builders. A name without a builder makes at() throw, which is why AddTemplate
                // stores the builder before cataloguing.
                std::lock_guard lock(TheGates().mutex);
                return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{name, TheGates().builders.at(name)});
            });
        engine::AssetSystem::RegisterLoader<engine::ShaderCollection>(
            "fake-shaders", [](const std::vector<uint8_t>&, const std::string& name) {
                PassGate(name);
                return std::make_shared<engine::ShaderCollection>();
            });
        engine::AssetSystem::RegisterLoader<engine::Texture2D>(
            "fake-texture", [](const std::vector<uint8_t>&, const std::string& name) {
                PassGate(name);
                return WhitePixel(name);
            });
        engine::AssetSystem::RegisterLoader<engine::Sprite>(
            "fake-sprite", [](const std::vector<uint8_t>&, const std::string& name) {
                PassGate(name);
                return engine::Sprite::Create(WhitePixel(name), name);
            });
        return true;
    }();
    (void)registered;
}

const char* TypeTag(FakeAssets::Kind kind) {
    switch (kind) {
    case FakeAssets::Kind::Asset: return "fake";
    case FakeAssets::Kind::Template: return "fake-template";
    case FakeAssets::Kind::ShaderCollection: return "fake-shaders";
    case FakeAssets::Kind::Texture: return "fake-texture";
    case FakeAssets::Kind::Sprite: return "fake-sprite";
    }
    return "fake";
}

// One letter and 31 zero-padded digits make 32 characters, plus the terminator: number 12 gives an
// f, 29 zeros, then 12.
std::string GuidOf(size_t number) {
    char guid[33];
    std::snprintf(guid, sizeof guid, "f%031zu", number);
    return guid;
}

} // namespace

FakeAssets::FakeAssets(engine::testing::World& world) : world_(world) {
    RegisterFakeLoaders();
    engine::DataPaths::SetReadOnlyDataPath(folder_.path());
    std::lock_guard lock(TheGates().mutex);
    TheGates().byName.clear();
    TheGates().builders.clear();
}

FakeAssets::~FakeAssets() {
    // The loader thread must not stay shut in a gate when the world stops it.
    {
        std::lock_guard lock(TheGates().mutex);
        // Only the gate opens; the mode stays Held, which is not Fails, so a load released here
        // ends as a success.
        for (auto& [name, gate] : TheGates().byName) gate.open = true;
    }
    TheGates().changed.notify_all();
}

std::string FakeAssets::Add(const std::string& name, Mode mode, Kind kind) { return Catalogue(name, mode, TypeTag(kind)); }

std::string FakeAssets::Catalogue(const std::string& name, Mode mode, const char* typeTag) {
    std::string guid;
    {
        std::lock_guard lock(TheGates().mutex);
        auto& gates = TheGates().byName;
        // Only a held asset starts with its gate shut; a failing one goes straight through to the
        // throw. The gate is set before the asset is registered, so no load can arrive ahead of
        // it.
        gates[name] = Gate{mode, mode != Mode::Held, false, 0};
        guid = GuidOf(gates.size());
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // catalogue learns of it.
    std::ofstream(folder_.path() / (name + ".fake")) << name;
    EXPECT_TRUE(assets().catalog().Register(guid, name, typeTag, name + ".fake"));
    return guid;
}

// The inner scope gives the mutex back before Catalogue locks it again.
std::string FakeAssets::AddTemplate(const std::string& name, std::function<engine::GameObject&()> build, Mode mode) {
    {
        std::lock_guard lock(TheGates().mutex);
        TheGates().builders[name] = std::move(build);
    }
    return Catalogue(name, mode, "fake-built-template");
}

std::string FakeAssets::Guid(const std::string& name) const {
    const engine::AssetEntry* entry = assets().catalog().FindByName(name);
    // An unknown name gives an empty GUID, which Reference and TemplateReference pass on without
    // complaint.
    return entry ? entry->guid : std::string();
}

engine::AssetReferenceT<FakeAsset> FakeAssets::Reference(const std::string& name) const {
    return engine::AssetReferenceT<FakeAsset>(Guid(name));
}

engine::AssetReferenceT<engine::ObjectTemplate> FakeAssets::TemplateReference(const std::string& name) const {
    return engine::AssetReferenceT<engine::ObjectTemplate>(Guid(name));
}

namespace {

void Open(const std::string& name, FakeAssets::Mode mode) {
    Gates& gates = TheGates();
    std::unique_lock lock(gates.mutex);
    Gate& gate = gates.byName[name];
    // With no load in the gate there is nothing to wait for: the call returns at once, and a later
    // load finds the gate open with the new mode.
    bool wasInDecode = gate.inDecode;
    gate.mode = mode;
    gate.open = true;
    gates.changed.notify_all();
    // Waiting releases the mutex, which the loader thread needs to leave the gate. It is then past
    // the gate but may still be making its result, so the asset can take further frames to arrive.
    if (wasInDecode) gates.changed.wait(lock, [&] { return !gate.inDecode; });
}

// Counts a held asset as shut even when nobody has asked for it yet.
bool AnyGateShut() {
    std::lock_guard lock(TheGates().mutex);
    for (const auto& [name, gate] : TheGates().byName)
        if (!gate.open) return true;
    return false;
}

} // namespace

void FakeAssets::Finish(const std::string& name) { Open(name, Mode::Finishes); }
void FakeAssets::Fail(const std::string& name) { Open(name, Mode::Fails); }

int FakeAssets::Loads(const std::string& name) const {
    std::lock_guard lock(TheGates().mutex);
    auto found = TheGates().byName.find(name);
    return found == TheGates().byName.end() ? 0 : found->second.loads;
}

void FakeAssets::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Lockstep waits for the loader thread to be idle, which a shut gate would never let it be.
        assets().SetLockstep(!AnyGateShut());
        world_.Step();
    }
}

bool FakeAssets::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step and once more after the last, so a condition that already holds
        // costs no frame, and a maxFrames of 0 only tests it.
        if (done()) return true;
        Step();
        if (!AnyGateShut()) continue;
        // Without lockstep the frames do not wait for the loader thread, so a short sleep keeps
        // them from running out before it gets its turn.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace gametest
