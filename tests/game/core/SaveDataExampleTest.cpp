/*
 * Runs the SaveDataExample component in a test world and checks its log, the data it holds and the
 * file on disk. The work happens in the first step after the component is added, so the file name,
 * or an obstacle in the folder's place, has to be set up before that step. One test follows a save
 * that succeeds, the other a save that fails on its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/storage/DataPaths.h"
#include "game/core/SaveDataExample.h"
#include "tests/game/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

class SaveDataExampleTest : public gametest::GameTest {
protected:
    // Keeps the order of the log and drops the other levels, so an error cannot pass for one of
    // the expected lines.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : world.log())
            if (line.level == engine::LogLevel::Info) lines.push_back(line.text);
        return lines;
    }
};

TEST_F(SaveDataExampleTest, WhenTheSceneStartsItSavesReadsBackAndLogsTheEightLines) {
    auto& example = engine::GameObject::Create("SaveDataExample").AddComponent<SaveDataExample>();
    example.fileName = "ExampleSave";
    world.Step();

    EXPECT_EQ(InfoLines(), (std::vector<std::string>{
                               "Name : Mia",
                               "Has health potions : True",
                               "Health potion count : 10",
                               "Has buddy : True",
                               "Buddy's name : Theo",
                               "Current position : (20, 3, -5)",
                               "Has key : True",
                               "Rotation : (0.1, 0.1, 0.1, 1)",
                           }));
    // This has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(example.saveData().has_value());
    const SaveData& loaded = *example.saveData();
    EXPECT_EQ(loaded.fileName, "ExampleSave");
    EXPECT_EQ(loaded.GetValue<engine::Vector3>("Position"), engine::Vector3(20, 3, -5));
    EXPECT_EQ(loaded.GetValue<engine::Quaternion>("Rotation").w, 1);
    EXPECT_TRUE(fs::is_regular_file(engine::DataPaths::persistentDataPath() / "StreamingAssets" / "ExampleSave.uml"));

    world.Step(3);
    EXPECT_EQ(InfoLines().size(), 8u) << "once, when the scene starts";
}

// The example is no part of the game: a folder it cannot write to is logged, never fatal.
TEST_F(SaveDataExampleTest, AStreamingAssetsFolderItCannotMakeIsLoggedAndTheFrameGoesOn) {
    // The temporary stream closes at the end of the statement, so a plain file already holds the
    // folder's name when the component starts.
    std::ofstream(engine::DataPaths::persistentDataPath() / "StreamingAssets") << "a file in the folder's place";
    auto& example = engine::GameObject::Create("SaveDataExample").AddComponent<SaveDataExample>();
    // The second step shows that the failure is logged once and not again in the next frame.
    world.Step(2);

    EXPECT_FALSE(example.saveData().has_value());
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "[SaveDataExample]"), 1);
    EXPECT_TRUE(InfoLines().empty());
}

} // namespace
