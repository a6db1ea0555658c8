/*
 * Checks where DataPaths puts the persistent and read-only folders, from the environment, an
 * override or the executable's place. ScopedEnv points the environment into a temp folder for the
 * length of a test, and the fixture clears both overrides afterwards. Environment, overrides and
 * working folder belong to the whole process, so a test that changes one must put it back.
 */
#include "engine/storage/DataPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using testing::TempFolder;

// Sets an environment variable (or unsets it for nullopt) and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before Apply runs, because setenv may invalidate the pointer getenv
        // returned. A variable that was unset leaves old_ empty, and the destructor then unsets it
        // again.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }

    // Just the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DataPathsTest : public ::testing::Test {
protected:
    // An empty path clears an override. Without this a later test would see a path into a temp
    // folder of this one.
    ~DataPathsTest() override {
        DataPaths::SetPersistentDataPath({});
        DataPaths::SetReadOnlyDataPath({});
    }

    TempFolder folder;
};

struct XdgCase {
    const char* name;
    // nullopt means unset, which is a different case from an empty string, though both are
    // expected to fall back to HOME.
    std::optional<std::string> xdgDataHome;  // "@" stands for the temp folder
    const char* expectedUnderTemp;
};

class PersistentPathTest : public DataPathsTest, public ::testing::WithParamInterface<XdgCase> {};

TEST_P(PersistentPathTest, FollowsXdgDataHomeAndIsCreated) {
    const XdgCase& c = GetParam();
    std::optional<std::string> xdg = c.xdgDataHome;
    // The table is built before the temp folder exists, so its path is filled in here: "@/xdg"
    // becomes the folder's path followed by "/xdg". The relative case has no "@" and stays as it
    // is.
    if (xdg && xdg->starts_with("@")) *xdg = folder.path().string() + xdg->substr(1);
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
    // HOME is redirected in all cases, because the fallback creates its folder and would otherwise
    // do so in the real home.
    ScopedEnv homeEnv("HOME", (folder / "home").string());

    std::filesystem::path path = DataPaths::persistentDataPath();
    EXPECT_EQ(path, folder / c.expectedUnderTemp);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentPathTest,
    ::testing::Values(XdgCase{"Absolute", "@/xdg", "xdg/toyeggs"},
                      XdgCase{"Unset", std::nullopt, "home/.local/share/toyeggs"},
                      XdgCase{"Empty", "", "home/.local/share/toyeggs"},
                      XdgCase{"Relative", "relative/data", "home/.local/share/toyeggs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataPathsTest, TheOverrideWinsUntilCleared) {
    // Gives the cleared override a place inside the temp folder to fall back to.
    ScopedEnv xdgEnv("XDG_DATA_HOME", (folder / "xdg").string());
    DataPaths::SetPersistentDataPath(folder / "custom" / "data");
    EXPECT_EQ(DataPaths::persistentDataPath(), folder / "custom" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "custom" / "data"));

    DataPaths::SetPersistentDataPath({});
    EXPECT_EQ(DataPaths::persistentDataPath(), folder / "xdg" / "toyeggs");
}

TEST_F(DataPathsTest, ARelativeOverrideIsTakenFromTheWorkingFolderOfTheCall) {
    auto previous = std::filesystem::current_path();
    // The working folder is shared by the whole process, so it is put back right after the call
    // under test and before an expectation is checked.
    std::filesystem::current_path(folder.path());
    DataPaths::SetPersistentDataPath("saves");
    std::filesystem::current_path(previous);
    // Moving elsewhere afterwards does not move the saves.
    EXPECT_EQ(DataPaths::persistentDataPath(), std::filesystem::canonical(folder.path()) / "saves");
}

TEST_F(DataPathsTest, ReadOnlyPathDefaultsBesideTheExecutableAndCanBeSet) {
    // Linux keeps a link to the running program here, which gives its folder whatever the working
    // folder is.
    std::filesystem::path exeFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(DataPaths::readOnlyDataPath(), exeFolder / "data");

    DataPaths::SetReadOnlyDataPath(folder / "content" / "data");
    EXPECT_EQ(DataPaths::readOnlyDataPath(), folder / "content" / "data");
    // Read-only: asking for it creates nothing.
    EXPECT_FALSE(std::filesystem::exists(folder / "content"));

    // Clearing must bring back the default, not leave the last path set.
    DataPaths::SetReadOnlyDataPath({});
    EXPECT_EQ(DataPaths::readOnlyDataPath(), exeFolder / "data");
}

} // namespace
} // namespace engine
