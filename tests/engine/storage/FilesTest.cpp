/*
 * Checks the blocking file helpers: capped reads, atomic writes, deletion, folder making, removal
 * of leftover temps and file name checks. The tests arrange real files, links, FIFOs and folders
 * in a temp folder, call a helper, then look at its result, the disk and the captured errors. The
 * error counts add up over a test until the log is cleared, so the order of calls matters to them.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

class FilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
};

TEST_F(FilesTest, AtomicWritesReadBackAndMakeTheirFolders) {
    // The zeros and the 255 would be cut short or altered if the data were handled as a C string
    // or as text.
    const std::vector<uint8_t> bytes = {'M', 'e', 's', 'h', 0, 255, 0, 7};
    std::filesystem::path path = folder / "Stickers" / "deep" / "0.sticker";
    ASSERT_TRUE(Files::WriteBinaryAtomic(path, bytes));
    EXPECT_EQ(Files::ReadBinary(path, 1024), bytes);

    ASSERT_TRUE(Files::WriteTextAtomic(path, "replaced"));
    EXPECT_EQ(Files::ReadText(path, 1024), "replaced");
    // An empty file reads back as an empty string, which is distinct from the nullopt of a failed
    // read.
    ASSERT_TRUE(Files::WriteTextAtomic(path, ""));
    EXPECT_EQ(Files::ReadText(path, 1024), "");

    // Temps carry ".tmp-" in their names and sit beside the target, so after three writes none may
    // be left there.
    EXPECT_TRUE(testing::NamesContaining(path.parent_path(), ".tmp-").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(FilesTest, AMissingFileIsSilentUnlessAsked) {
    EXPECT_EQ(Files::ReadBinary(folder / "none", 10), std::nullopt);
    // A missing parent folder counts as a missing file too, and stays just as quiet.
    EXPECT_EQ(Files::ReadText(folder / "none" / "deeper", 10), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_EQ(Files::ReadBinary(folder / "none", 10, Files::LogMissing::Yes), std::nullopt);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find((folder / "none").string()), std::string::npos);

    Files::Problem problem;
    // TryReadText hands the reason to the caller instead of logging it, so the error count stays
    // at the 1 from the read before.
    EXPECT_EQ(Files::TryReadText(folder / "none", 10, problem), std::nullopt);
    EXPECT_TRUE(problem.missing);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, ReadsAreCappedAtMaxBytes) {
    WriteWholeFile(folder / "ten", "0123456789");
    // The cap is inclusive: ten bytes pass a limit of 10, and a limit of 9 refuses the file whole
    // instead of returning its first nine bytes.
    EXPECT_EQ(Files::ReadText(folder / "ten", 10), "0123456789");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_EQ(Files::ReadText(folder / "ten", 9), std::nullopt);
    EXPECT_EQ(Files::ReadBinary(folder / "ten", 0), std::nullopt);
    ASSERT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("over the limit of 9"), std::string::npos);

    Files::Problem problem;
    EXPECT_EQ(Files::TryReadText(folder / "ten", 9, problem), std::nullopt);
    // Lets a caller tell a file that is too big from one that is not there.
    EXPECT_FALSE(problem.missing);
    EXPECT_NE(problem.reason.find("ten"), std::string::npos);
}

TEST_F(FilesTest, ReadsOfThingsThatAreNotFilesFailWithoutBlocking) {
    std::filesystem::create_directory(folder / "dir");
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(Files::ReadText(folder / "dir", 100), std::nullopt);
    EXPECT_EQ(Files::ReadText(folder / "fifo", 100), std::nullopt);
    // Kernel files report size 0 yet have content: the cap still holds.
    EXPECT_EQ(Files::ReadText("/proc/self/maps", 16), std::nullopt);
    auto errors = log.Texts(LogLevel::Error);
    // Stops before the indexing below if an error is missing; the entries are in the order of the
    // three reads.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("not a regular file"), std::string::npos);
    EXPECT_NE(errors[1].find("not a regular file"), std::string::npos);
    EXPECT_NE(errors[2].find("over the limit of 16"), std::string::npos);
}

TEST_F(FilesTest, AFailedAtomicWriteLeavesTheTargetAndNoTemp) {
    std::filesystem::create_directory(folder / "target");
    WriteWholeFile(folder / "target" / "inside", "kept");
    // The target is a folder with something in it. The write must fail, leave that content alone
    // and clear away any temp it made.
    EXPECT_FALSE(Files::WriteTextAtomic(folder / "target", "new"));
    EXPECT_EQ(ReadWholeFile(folder / "target" / "inside"), "kept");
    EXPECT_TRUE(testing::NamesContaining(folder.path(), ".tmp-").empty());

    WriteWholeFile(folder / "plain", "file");
    // The parent is a plain file, so the folder for the child cannot be made, and the file must
    // not be replaced to make room.
    EXPECT_FALSE(Files::WriteTextAtomic(folder / "plain" / "child", "new"));
    EXPECT_EQ(ReadWholeFile(folder / "plain"), "file");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// A write replaces a directory entry: it must never take the place of a FIFO, a device or a
// folder planted under the file's name, nor make folders the caller said must exist.
TEST_F(FilesTest, AtomicWritesReplaceOnlyRegularFiles) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // Covers a link whose target is not a regular file; it is refused like the FIFO itself,
    // whereas the link to a text file below is replaced.
    std::filesystem::create_symlink(folder / "fifo", folder / "to-fifo");
    WriteWholeFile(folder / "target.txt", "target");
    std::filesystem::create_symlink(folder / "target.txt", folder / "to-target");

    EXPECT_FALSE(Files::WriteTextAtomic(folder / "fifo", "new"));
    EXPECT_FALSE(Files::WriteTextAtomic(folder / "to-fifo", "new"));
    struct stat info {};
    // lstat looks at the entry itself. With stat the link would be followed, and its replacement
    // could go unnoticed.
    ASSERT_EQ(::lstat((folder / "fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat((folder / "to-fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Cannot write " + (folder / "fifo").string() + ": " + (folder / "fifo").string() +
                             " is not a regular file");

    // A link to a file is replaced by the file; what it pointed at is not written through.
    EXPECT_TRUE(Files::WriteTextAtomic(folder / "to-target", "new"));
    ASSERT_EQ(::lstat((folder / "to-target").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(ReadWholeFile(folder / "to-target"), "new");
    EXPECT_EQ(ReadWholeFile(folder / "target.txt"), "target");

    // Drops the two refusals above so that the next count covers one call.
    log.Clear();
    const std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_FALSE(Files::WriteBinaryAtomic(folder / "missing" / "x.png", bytes, Files::Folders::MustExist));
    // The failed write must not have made the folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("the folder " + (folder / "missing").string() + " does not exist"),
              std::string::npos);
    EXPECT_TRUE(Files::WriteBinaryAtomic(folder / "x.png", bytes, Files::Folders::MustExist));
    EXPECT_TRUE(testing::NamesContaining(folder.path(), ".tmp-").empty());
}

TEST_F(FilesTest, DeleteExistsAndEnsureDirectory) {
    WriteWholeFile(folder / "f", "x");
    EXPECT_TRUE(Files::Exists(folder / "f"));
    EXPECT_TRUE(Files::Delete(folder / "f"));
    EXPECT_FALSE(Files::Exists(folder / "f"));
    // Deleting aims at the file being gone, so a missing one is a success and logs nothing.
    EXPECT_TRUE(Files::Delete(folder / "f"));  // already gone

    // Makes the whole chain of folders; the trailing slash must not confuse it.
    EXPECT_TRUE(Files::EnsureDirectory(folder / "a" / "b" / "c/"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b" / "c"));
    EXPECT_TRUE(Files::EnsureDirectory(folder / "a" / "b"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    WriteWholeFile(folder / "file", "x");
    // A file in the way is an error, both as the last part of the path and in the middle of it.
    EXPECT_FALSE(Files::EnsureDirectory(folder / "file"));
    EXPECT_FALSE(Files::EnsureDirectory(folder / "file" / "sub"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(FilesTest, LeftoverTempsOfDeadProcessesAreRemoved) {
    // A short-lived child supplies a process id that has just ended. It has to be waited for,
    // because an unreaped child still holds its id and would look alive.
    pid_t dead = ::fork();
    // _exit leaves at once, without running the exit handlers and flushing the buffers the child
    // copied from the test process.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // Temps are named after the target, then ".tmp-", the writer's process id, a dash and a
    // number; the id is what tells a leftover from one in use.
    std::string deadTemp = "prefs.json.tmp-" + std::to_string(dead) + "-0";
    std::string liveTemp = "prefs.json.tmp-" + std::to_string(::getpid()) + "-0";
    // Names that must survive: the target itself, one with no process id after ".tmp-", and a temp
    // that belongs to another target.
    for (const char* name : {"prefs.json", "prefs.json.tmp-x", "other.json.tmp-1-0"}) WriteWholeFile(folder / name, "x");
    WriteWholeFile(folder / deadTemp, "x");
    WriteWholeFile(folder / liveTemp, "x");

    Files::RemoveLeftoverTemps(folder / "prefs.json");
    EXPECT_FALSE(Files::Exists(folder / deadTemp));
    // A live writer's temp and names that are not our temps stay.
    EXPECT_TRUE(Files::Exists(folder / liveTemp));
    for (const char* name : {"prefs.json", "prefs.json.tmp-x", "other.json.tmp-1-0"})
        EXPECT_TRUE(Files::Exists(folder / name)) << name;
}

struct FileNameCase {
    std::string name;
    bool safe;
};

TEST_F(FilesTest, JoinSafeRefusesNamesThatLeaveTheFolder) {
    // Names of 255 characters pass and 256 fail, matching the usual Linux limit for one path
    // component. The name with a zero byte is built with its length, 3; without it the string
    // would end at "a" and be an acceptable name.
    const std::vector<FileNameCase> cases = {
        {"12.sticker", true},        {"x", true},         {std::string(255, 'n'), true},
        {"../x", false},             {"a/b", false},      {"", false},
        {"..", false},               {".", false},        {"a\\b", false},
        {"/etc/passwd", false},      {"x/..", false},     {std::string("a\0b", 3), false},
        {std::string(256, 'n'), false},
    };
    for (const FileNameCase& c : cases) {
        log.Clear();
        // Checked within the same log count as JoinSafe: a refused name gives one error in total
        // from both calls, and an accepted one gives none.
        EXPECT_EQ(Files::IsSafeFileName(c.name), c.safe) << c.name;
        auto joined = Files::JoinSafe(folder.path(), c.name);
        if (c.safe) {
            EXPECT_EQ(joined, folder.path() / c.name);
            // The joined path must lie directly in the folder, not merely somewhere below it.
            EXPECT_EQ(joined->parent_path(), folder.path());
        } else {
            EXPECT_EQ(joined, std::nullopt) << c.name;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), c.safe ? 0u : 1u) << c.name;
    }
}

} // namespace
} // namespace engine
