#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/support/TempFolder.h"
#include "tests/selfplay/SelfPlay.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using selfplay::SelfPlay;
using selfplay::SelfPlayOptions;

// Not a sticker mesh, not JSON: what a disk fault or a stray tool leaves behind.
const std::string kGarbage("\x00\xff\x13garbage\x7f\x80\x01 not what was saved", 31);

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Plays a few levels on a copy of the shipped data that a case spoils, or on a progress folder
// that a case spoils.
class SelfPlayBadInputTest : public ::testing::Test {
public:
    SelfPlayBadInputTest() { fs::copy(TOYEGGS_CONTENT_DATA, content(), fs::copy_options::recursive); }

    fs::path content() const { return contentCopy.path() / "data"; }
    fs::path folder() const { return data.path(); }

    // One shipped data file, read, changed and written back in its member order.
    void EditData(const std::string& file, const std::function<void(Json&)>& edit) const {
        const fs::path path = content() / file;
        Json json = Json::parse(ReadBytes(path));
        edit(json);
        WriteBytes(path, json.dump(2));
    }

    // The whole preference file as the next start reads it.
    Json Prefs() const { return Json::parse(ReadBytes(folder() / "prefs.json")); }

    // A saved progress value, unwrapped.
    Json Saved(const std::string& key) const {
        const Json strings = Prefs().value("strings", Json::object());
        if (!strings.contains(key)) return nullptr;
        return Json::parse(strings.at(key).get<std::string>()).at("m_Value");
    }

    // The shipped game on this copy and folder, played in a process of its own.
    void PlayInChild(int levels) const {
        const engine::testing::ChildResult child =
            engine::testing::RunChild(SELFPLAY_RUNNER, {"--levels", std::to_string(levels), "--seed", "7", "--data-dir",
                                                        folder().string(), "--content-dir", content().string()});
        ASSERT_EQ(child.exitCode, 0) << child.output;
    }

    std::map<std::string, std::string> StickerFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder() / "Stickers"))
            files[entry.path().filename().string()] = ReadBytes(entry.path());
        return files;
    }

    void Play(int levels) {
        SelfPlayOptions options;
        options.levels = levels;
        options.seed = 7;
        options.dataDir = folder().string();
        options.contentDir = content().string();
        play = std::make_unique<SelfPlay>(options);
        play->Run();
    }

    bool Logged(const std::string& text) const {
        for (const auto* lines : {&play->errors(), &play->warnings()})
            for (const auto& line : *lines)
                if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::string Report() const {
        if (!play) return "not played";
        std::string text = play->failure() + "\n";
        for (const auto& line : play->lines()) text += line.Text() + "\n";
        for (const auto& line : play->errors()) text += "[Error] " + line + "\n";
        for (const auto& line : play->warnings()) text += "[Warning] " + line + "\n";
        return text;
    }

    // What a case keeps from before the play, for its check after it.
    std::map<std::string, std::string> before;
    Json beforeRecords;
    std::unique_ptr<SelfPlay> play;

private:
    gametest::TempFolder contentCopy;
    gametest::TempFolder data;
};

struct BadInput {
    const char* name;
    // Levels already saved in the folder when the spoilt play starts, and levels it plays.
    int savedLevels;
    int levels;
    std::function<void(SelfPlayBadInputTest&)> spoil;
    // Part of the line the game logs about it.
    std::string message;
    // Nothing saved is lost, and the bad input goes no further than its safe path.
    std::function<void(const SelfPlayBadInputTest&)> check;
};

void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.name; }

class SelfPlayBadInputCaseTest : public SelfPlayBadInputTest, public ::testing::WithParamInterface<BadInput> {};

// Every level is still played and saved, the log names what was wrong, and what the folder held
// before is still there.
TEST_P(SelfPlayBadInputCaseTest, IsNamedInTheLogAndTheLevelsArePlayedAndSaved) {
    const BadInput& bad = GetParam();
    bad.spoil(*this);
    if (HasFatalFailure()) return;
    Play(bad.levels);
    ASSERT_EQ(play->lines().size(), static_cast<size_t>(bad.levels)) << Report();
    EXPECT_TRUE(play->failure().empty() || play->failure() == "errors were logged") << Report();
    EXPECT_TRUE(Logged(bad.message)) << bad.message << "\n" << Report();
    EXPECT_EQ(Saved("level"), bad.savedLevels + bad.levels + 1) << Report();
    bad.check(*this);
}

void NoFurtherCheck(const SelfPlayBadInputTest&) {}

BadInput ShortChances() {
    return {"ShortChanceArrays", 0, 2,
            [](SelfPlayBadInputTest& test) {
                test.EditData("collection/ModelSetData.json", [](Json& json) {
                    Json& chances = json["modelSetList"][0]["epicChanceData"];
                    chances["startChances"] = Json::array({5, 10});
                    chances["chanceSteps"] = Json::array({5});
                });
            },
            "the epic chances of Heroes (shelf 0) are too short",
            NoFurtherCheck};
}

// The second set opens at once and takes the egg of a set the list no longer holds.
BadInput EggOfNoSet() {
    return {"EggNamingNoSet", 0, 2,
            [](SelfPlayBadInputTest& test) {
                test.EditData("collection/ModelSetData.json", [](Json& json) {
                    json["achieveLevels"][1] = 1;
                    Json& sets = json["modelSetList"];
                    ASSERT_EQ(sets.back()["setType"], "Hipsters");
                    sets[1]["eggPrefab"] = sets.back()["eggPrefab"];
                    sets.erase(sets.size() - 1);
                });
            },
            "the egg Egg_Hipsters names Hipsters (shelf 0), which is no set of the collection; it is left out",
            [](const SelfPlayBadInputTest& test) {
                for (const auto& line : test.play->lines()) {
                    EXPECT_FALSE(line.heap.contains("Hipsters")) << line.Text();
                    EXPECT_EQ(line.set, "Heroes") << line.Text();
                }
            }};
}

BadInput MissingPhaseTemplate() {
    return {"LevelNamingAMissingTemplate", 0, 2,
            [](SelfPlayBadInputTest& test) {
                test.EditData("levels/Level1.json", [](Json& json) {
                    json["levelPhases"][1]["phase"]["guid"] = "0123456789abcdef0123456789abcdef";
                });
            },
            "Level \"Level1\": levelPhases[1] has no phase template; the level is left out", NoFurtherCheck};
}

BadInput CorruptPrefs() {
    return {"CorruptPreferenceFile", 0, 2,
            [](SelfPlayBadInputTest& test) { WriteBytes(test.folder() / "prefs.json", kGarbage); },
            "is not a valid preference file",
            [](const SelfPlayBadInputTest& test) {
                EXPECT_EQ(ReadBytes(test.folder() / "prefs.json.corrupt-1"), kGarbage);
                EXPECT_TRUE(test.Logged("kept it as " + (test.folder() / "prefs.json.corrupt-1").string())) << test.Report();
            }};
}

// Two levels played in a process of their own leave stickers; the file of the first saved one
// is spoilt before the next start.
BadInput CorruptSticker() {
    return {"CorruptStickerFile", 2, 1,
            [](SelfPlayBadInputTest& test) {
                test.PlayInChild(2);
                if (::testing::Test::HasFatalFailure()) return;
                test.beforeRecords = test.Saved("savedStickers");
                ASSERT_TRUE(test.beforeRecords.is_array() && !test.beforeRecords.empty()) << test.beforeRecords.dump();
                const int spoilt = test.beforeRecords[0].value("stickerMeshIndex", -1);
                ASSERT_EQ(spoilt, 0) << test.beforeRecords.dump();
                WriteBytes(test.folder() / "Stickers" / "0.sticker", kGarbage);
                test.before = test.StickerFiles();
                ASSERT_GE(test.before.size(), 2u);
            },
            "sticker mesh 0 is missing or unreadable; the sticker shows nothing",
            [](const SelfPlayBadInputTest& test) {
                const auto after = test.StickerFiles();
                for (const auto& [name, bytes] : test.before) {
                    ASSERT_TRUE(after.contains(name)) << name;
                    EXPECT_EQ(after.at(name), bytes) << name;
                }
                const Json records = test.Saved("savedStickers");
                ASSERT_TRUE(records.is_array());
                ASSERT_GE(records.size(), test.beforeRecords.size());
                for (size_t i = 0; i < test.beforeRecords.size(); ++i) EXPECT_EQ(records[i], test.beforeRecords[i]) << i;
            }};
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfPlayBadInputCaseTest,
                         ::testing::Values(ShortChances(), EggOfNoSet(), MissingPhaseTemplate(), CorruptPrefs(), CorruptSticker()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
