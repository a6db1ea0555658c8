#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/storage/DataPaths.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/World.h"

namespace engine::testing {

// What the "test-text" loader makes: the file's text and the threads that handled it.
struct TextAsset {
    std::string text;
    std::thread::id decodedOn;
    std::thread::id finishedOn;
};

// Another asset type, to ask for the wrong one.
struct OtherAsset {};

// Records what the test loader decoded, in order, across the loader thread.
class DecodeLog {
public:
    static void Add(const std::string& name) {
        std::lock_guard lock(mutex());
        names().push_back(name);
    }
    static int Count(const std::string& name) {
        std::lock_guard lock(mutex());
        int count = 0;
        for (auto& each : names()) count += each == name;
        return count;
    }
    static std::vector<std::string> Names() {
        std::lock_guard lock(mutex());
        return names();
    }
    static void Clear() {
        std::lock_guard lock(mutex());
        names().clear();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& names() {
        static std::vector<std::string> n;
        return n;
    }
};

inline std::atomic<bool> slowDecodeStarted{false};

// File text drives the test loader: "throw" throws, "null" gives nothing, "slow..." takes 50 ms,
// "unfinished" fails its finishing step.
inline std::shared_ptr<TextAsset> DecodeText(const std::vector<uint8_t>& bytes, const std::string& name) {
    std::string text(bytes.begin(), bytes.end());
    DecodeLog::Add(name);
    if (text == "throw") throw std::runtime_error("refused by the test decoder");
    if (text == "null") return nullptr;
    if (text.starts_with("slow")) {
        slowDecodeStarted = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::make_shared<TextAsset>(TextAsset{text, std::this_thread::get_id(), {}});
}

inline void FinishText(std::shared_ptr<TextAsset>& asset) {
    if (asset->text == "unfinished") throw std::runtime_error("upload refused");
    asset->finishedOn = std::this_thread::get_id();
}

inline constexpr size_t kTextMaxBytes = 1024;

inline void RegisterTestLoaders() {
    static const bool registered = AssetSystem::RegisterLoader<TextAsset>("test-text", DecodeText, FinishText,
                                                                          kTextMaxBytes);
    EXPECT_TRUE(registered);
}

// A world whose read-only data folder is a fresh temp folder.
class AssetWorldTest : public ::testing::Test {
protected:
    AssetWorldTest() {
        RegisterTestLoaders();
        DecodeLog::Clear();
        slowDecodeStarted = false;
        DataPaths::SetReadOnlyDataPath(data_.path());
        world_.emplace();
    }
    ~AssetWorldTest() override {
        world_.reset();
        DataPaths::SetReadOnlyDataPath({});
    }

    World& world() { return *world_; }
    AssetSystem& assets() { return world_->scene().System<AssetSystem>(); }
    // Owns the listeners of tests that are not about who listens.
    GameObject& owner() {
        if (!owner_) owner_ = &world_->scene().CreateGameObject("listener owner");
        return *owner_;
    }

    void WriteData(const std::string& relativePath, std::string_view text) {
        std::filesystem::path path = data_.path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        WriteWholeFile(path, text);
    }

    // A catalogued file asset.
    void AddFile(const std::string& guid, const std::string& name, const std::string& type, std::string_view text) {
        std::string location = name + ".data";
        WriteData(location, text);
        ASSERT_TRUE(assets().catalog().Register(guid, name, type, location));
    }

    // Steps frames, giving the loader thread time, until the load is done.
    bool StepUntilDone(const AssetHandleBase& handle) {
        for (int i = 0; i < 5000 && !handle.IsDone(); ++i) {
            world().Step();
            if (!handle.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return handle.IsDone();
    }

    TempFolder data_;
    std::optional<World> world_;
    Ref<GameObject> owner_;
};

} // namespace engine::testing
