/*
 * Tests the key-value store of strings, ints and floats and the JSON file behind it. Most tests
 * change a store, then open a second one on the same path, so that what they compare comes from
 * the disk and not from memory. Without a writer a set reaches the file before it returns; with a
 * FileWriter attached it is held in memory at once and Save waits for the disk. Other tests cover
 * texts made only when needed, the cap on file size, failed writes that are retried, and unusable
 * files that are moved aside. A captured log shows which of these were reported, and how often.
 */
#include "engine/storage/PreferenceStore.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/FileWriter.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Floats compare by bits, so NaN and -0 count as themselves.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// Gives each test its own folder and its own log capture. The file does not exist until a test or
// a store writes it, so a first store starts out empty without a report.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder / "prefs.json"; }

    TempFolder folder;
    LogCapture log;
};

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeReadBackFromAFreshStore) {
    // The "nul" value passes its length, 3, because a plain literal would end at the zero byte and
    // test only "a". The empty text and the empty key are ordinary entries and must not be taken
    // for absent ones.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"json", R"({"m_Version":"0.1.0","m_Value":[{"a":"q\"uote\\"}]})"},
        {"lines", "one\ntwo\ttab"},
        {"nul", std::string("a\0b", 3)},
        {"unicode", "ÿ ☃ 🥚"},
        {"", "the empty key"},
    };
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"level", 42}, {"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}};
    // JSON has no number for NaN or the infinities, so these need a form of their own in the file.
    // Negative zero and the smallest denormal show whether the sign and the last bit survive being
    // turned into text.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"inf", kInf},
        {"minusInf", -kInf},
    };
    {
        // The inner scope ends this store before the next one opens, so the values can only come
        // from the file.
        PreferenceStore store(file());
        for (const auto& [key, value] : strings) EXPECT_TRUE(store.SetString(key, value)) << key;
        for (const auto& [key, value] : ints) EXPECT_TRUE(store.SetInt(key, value)) << key;
        for (const auto& [key, value] : floats) EXPECT_TRUE(store.SetFloat(key, value)) << key;
    }
    PreferenceStore reopened(file());
    // The defaults "missing" and -1 are not among the stored values, so a lost key cannot pass for
    // a correct read.
    for (const auto& [key, value] : strings) EXPECT_EQ(reopened.GetString(key, "missing"), value) << key;
    for (const auto& [key, value] : ints) EXPECT_EQ(reopened.GetInt(key, -1), value) << key;
    for (const auto& [key, value] : floats)
        EXPECT_TRUE(SameFloat(reopened.GetFloat(key, -1), value)) << key << " read " << reopened.GetFloat(key, -1);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, FileHoldsEachTypeUnderItsOwnMember) {
    PreferenceStore store(file());
    store.SetString("name", "Ann");
    store.SetInt("levelPhase", 3);
    store.SetFloat("volume", 0.1f);
    auto json = nlohmann::json::parse(ReadWholeFile(file()));
    EXPECT_EQ(json["strings"]["name"], "Ann");
    EXPECT_EQ(json["ints"]["levelPhase"], 3);
    EXPECT_EQ(json["floats"]["volume"].get<double>(), 0.1);  // shortest text, not 0.10000000149...
}

TEST_F(PreferenceStoreTest, AKeyOfAnotherTypeGivesTheDefault) {
    PreferenceStore store(file());
    store.SetInt("n", 5);
    store.SetString("s", "text");
    store.SetFloat("f", 2.5f);
    // The getters do not convert: the int 5 read as text gives the fallback, not "5". Where no
    // default is passed, a mismatch gives 0.0f or the empty string.
    EXPECT_EQ(store.GetString("n", "fallback"), "fallback");
    EXPECT_EQ(store.GetFloat("n", 7.5f), 7.5f);
    EXPECT_EQ(store.GetInt("s", 9), 9);
    EXPECT_EQ(store.GetFloat("s"), 0.0f);
    EXPECT_EQ(store.GetInt("f", -3), -3);
    EXPECT_EQ(store.GetString("f"), "");
    EXPECT_EQ(store.GetInt("absent", 11), 11);

    // A set of another type replaces the value, on disk too.
    store.SetString("n", "now text");
    // The first store is still open here, so this also shows that the set wrote the file without a
    // Save. The old int must be gone from the file, since a key found under two types makes the
    // whole file unusable on opening.
    PreferenceStore reopened(file());
    EXPECT_EQ(reopened.GetInt("n", -1), -1);
    EXPECT_EQ(reopened.GetString("n"), "now text");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    PreferenceStore store(file());
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.SetFloat("c", 3.0f);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("z"));

    EXPECT_TRUE(store.DeleteKey("a"));
    // Deleting an absent key counts as success, since the key is gone afterwards either way.
    EXPECT_TRUE(store.DeleteKey("never there"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    {
        // Opened while the first store still lives, so the deletion itself must have written the
        // file.
        PreferenceStore reopened(file());
        EXPECT_FALSE(reopened.HasKey("a"));
        EXPECT_TRUE(reopened.HasKey("b"));
        EXPECT_TRUE(reopened.HasKey("c"));
    }
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    PreferenceStore reopened(file());
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_FALSE(reopened.HasKey("c"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedAndTheFileStaysValid) {
    PreferenceStore store(file());
    store.SetString("kept", "yes");
    // In order: a byte that UTF-8 does not use, a two-byte sequence cut short, an overlong zero,
    // the surrogate U+D800, and U+110000, one past the last code point.
    const std::vector<std::string> bad = {"\xff", "a\xc3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    for (const std::string& text : bad) {
        EXPECT_FALSE(store.SetString("value", text));
        // The bad text is now the key, which must be checked like a value. With five texts, each
        // refused twice, the log holds ten errors.
        EXPECT_FALSE(store.SetInt(text, 1));
    }
    EXPECT_FALSE(store.HasKey("value"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2 * bad.size());

    PreferenceStore reopened(file());
    EXPECT_EQ(reopened.GetString("kept"), "yes");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PreferenceStoreTest, AValueThatWouldOverflowTheFileCapIsRefused) {
    constexpr size_t cap = 1024;
    PreferenceStore store(file(), cap);
    ASSERT_TRUE(store.SetString("note", "small"));
    // One refusal replaces an existing value and the next adds a new key. The first must leave
    // "small" in place and the second must leave no key behind.
    EXPECT_FALSE(store.SetString("note", std::string(2 * cap, 'x')));
    EXPECT_FALSE(store.SetString("other", std::string(2 * cap, 'x')));
    ASSERT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("note"), std::string::npos);
    EXPECT_EQ(store.GetString("note"), "small");
    EXPECT_FALSE(store.HasKey("other"));
    // A refused value must not count towards the size afterwards, or this small change would be
    // refused too.
    EXPECT_TRUE(store.SetInt("later", 1));

    PreferenceStore reopened(file(), cap);
    EXPECT_EQ(reopened.GetString("note"), "small");
    EXPECT_EQ(reopened.GetInt("later"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PreferenceStoreTest, WritingBehindStillRefusesAValueOverTheCapAtOnce) {
    constexpr size_t cap = 1024;
    FileWriter writer;
    PreferenceStore store(file(), cap);
    store.WriteBehind(&writer);
    ASSERT_TRUE(store.SetString("note", "small"));
    EXPECT_FALSE(store.SetString("note", std::string(cap, '\x01')));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(store.GetString("note"), "small");
    // Waits for the writer, so the store opened on the next line finds the finished file.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file(), cap).GetString("note"), "small");
}

// A text set later, made by whoever needs it first, once, and counted.
struct CountedText {
    std::string text;
    // Atomic so that the count holds even when the maker runs on a thread other than the test's.
    std::atomic<int> made{0};

    // The maker points back to this object, which therefore has to stay alive, and in place, for
    // as long as a store may still call it.
    PreferenceStore::TextMaker Maker() {
        return [this] {
            ++made;
            return text;
        };
    }
};

TEST_F(PreferenceStoreTest, ATextSetLaterIsMadeOnceForTheFileAndForReads) {
    for (bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "written behind" : "written at once");
        // Declared before the store, so it is destroyed after it; the store is given only its
        // address.
        FileWriter writer;
        PreferenceStore store(file());
        if (behind) store.WriteBehind(&writer);
        CountedText list{"[1,2,3]"};
        ASSERT_TRUE(store.SetStringLater("list", list.Maker()));
        EXPECT_TRUE(store.HasKey("list"));
        // Without a writer or with one, the text has been made by the time this returns. The reads
        // below must reuse that text, which is why the count stays at one.
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(store.GetString("list"), "[1,2,3]");
        ASSERT_EQ(store.Value("list"), PreferenceValue(std::string("[1,2,3]")));
        EXPECT_EQ(list.made, 1);
        EXPECT_EQ(PreferenceStore(file()).GetString("list"), "[1,2,3]");
        // The list is destroyed before the store, so the writer is detached while the object
        // behind the maker still exists.
        store.WriteBehind(nullptr);
    }
}

TEST_F(PreferenceStoreTest, ATextSetLaterGivesWayToTheNextChangeOfItsKey) {
    // Built without a path, so there is no file to write and only a read could ask for the text.
    // That lets the test expect a count of zero.
    PreferenceStore store;
    CountedText list{"first"};
    ASSERT_TRUE(store.SetStringLater("list", list.Maker()));
    ASSERT_TRUE(store.SetString("list", "second"));
    EXPECT_EQ(store.GetString("list"), "second");
    EXPECT_EQ(list.made, 0);

    // Equal to the placeholder it sat as until made, and still a change.
    ASSERT_TRUE(store.SetStringLater("list", list.Maker()));
    ASSERT_TRUE(store.SetString("list", ""));
    // The default "none" tells a stored empty text from an absent key.
    EXPECT_EQ(store.GetString("list", "none"), "");
    ASSERT_TRUE(store.SetStringLater("list", list.Maker()));
    ASSERT_TRUE(store.DeleteKey("list"));
    EXPECT_FALSE(store.HasKey("list"));
    EXPECT_EQ(list.made, 0);
}

TEST_F(PreferenceStoreTest, AChangeRefusedOverTheCapKeepsTheTextSetLater) {
    constexpr size_t cap = 1024;
    PreferenceStore store(file(), cap);
    CountedText list{"kept"};
    ASSERT_TRUE(store.SetStringLater("list", list.Maker()));
    // A refusal has to put back the pending maker, not just the value in its place, or the read
    // below would not give "kept".
    EXPECT_FALSE(store.SetString("list", std::string(2 * cap, 'x')));
    EXPECT_EQ(store.GetString("list"), "kept");
    EXPECT_EQ(PreferenceStore(file(), cap).GetString("list"), "kept");
}

TEST_F(PreferenceStoreTest, ATextSetLaterOverTheCapLeavesTheFileAsItWasAndSaveFails) {
    constexpr size_t cap = 1024;
    FileWriter writer;
    PreferenceStore store(file(), cap);
    store.WriteBehind(&writer);
    ASSERT_TRUE(store.SetString("note", "small"));
    ASSERT_TRUE(store.Save());
    CountedText huge{std::string(2 * cap, 'x')};
    // Succeeds because the text does not exist yet and its size is unknown. The cap can only be
    // checked once the text is made, so it is Save that reports the failure.
    EXPECT_TRUE(store.SetStringLater("list", huge.Maker()));
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("over its limit"), std::string::npos);
    // The first store still holds the oversized text, while the file keeps its last good contents,
    // without the new key.
    PreferenceStore onDisk(file(), cap);
    EXPECT_EQ(onDisk.GetString("note"), "small");
    EXPECT_FALSE(onDisk.HasKey("list"));

    // Once the value fits again, the next change writes everything.
    ASSERT_TRUE(store.SetString("list", "short"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file(), cap).GetString("list"), "short");
    store.WriteBehind(nullptr);
}

TEST_F(PreferenceStoreTest, KeepAsideMovesATextSetLaterAsMade) {
    PreferenceStore store(file());
    CountedText list{"odd"};
    ASSERT_TRUE(store.SetStringLater("list", list.Maker()));
    // Nothing has read the text before this, so the move has to bring the maker's result along and
    // not an empty placeholder.
    EXPECT_EQ(store.KeepAside("list"), "list.unreadable-1");
    EXPECT_FALSE(store.HasKey("list"));
    EXPECT_EQ(PreferenceStore(file()).GetString("list.unreadable-1"), "odd");
}

TEST_F(PreferenceStoreTest, ATextSetLaterThatIsNotUtf8IsStoredEmpty) {
    PreferenceStore store(file());
    // In UTF-8 the byte E9 opens a three-byte sequence, and here nothing follows it.
    CountedText bad{"caf\xE9"};
    // Returns true since the text is not known yet. When it is made and found bad, the key stays
    // with an empty value and one error is logged, so the file remains valid JSON.
    ASSERT_TRUE(store.SetStringLater("name", bad.Maker()));
    EXPECT_EQ(store.GetString("name", "none"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(PreferenceStore(file()).GetString("name", "none"), "");
}

// Changes skip the size check by text when the bound allows: it must never fall short of it.
TEST(PreferenceFileTest, MostBytesIsNeverBelowTheWrittenText) {
    std::string controls;
    for (char c = 1; c < 0x20; ++c) controls += c;
    const std::string record = R"({"m_Version":"1.0","m_Value":[{"position":{"x":0.125,"y":-3.5,"z":1e-07}}]})";
    // Two hundred copies of text full of quotes, each of which needs a backslash once stored as a
    // JSON string, as happens when one JSON text is saved inside another.
    std::string records;
    for (int i = 0; i < 200; ++i) records += record;
    const std::vector<PreferenceValues> cases = {
        {},
        {{"", std::string()}},
        {{"level", std::numeric_limits<int>::min()}, {"big", std::numeric_limits<int>::max()}},
        {{"max", -std::numeric_limits<float>::max()}, {"nan", std::numeric_limits<float>::quiet_NaN()},
         {"inf", -kInf}, {"tiny", std::numeric_limits<float>::denorm_min()}, {"third", 1.0f / 3}},
        {{controls, controls}, {"\"\\", std::string(100, '"')}, {"\xc3\xbc", std::string("\xe6\x97\xa5\x01")}},
        {{"savedStickers", records}, {"a", 1}, {"b", 2.5f}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_GE(PreferenceFile::MostBytes(cases[i]), PreferenceFile::Write(cases[i]).size()) << "case " << i;
}

TEST_F(PreferenceStoreTest, CurrentIsAnInMemoryStoreUntilOneIsSet) {
    // Clears any store set earlier, so the next line gives the fallback.
    PreferenceStore::SetCurrent(nullptr);
    PreferenceStore& fallback = PreferenceStore::Current();
    EXPECT_TRUE(fallback.path().empty());
    EXPECT_TRUE(fallback.SetInt("memory", 4));
    EXPECT_EQ(PreferenceStore::Current().GetInt("memory"), 4);
    // This same fallback object is handed out again below, so its value would otherwise stay
    // behind.
    fallback.DeleteAll();
    {
        PreferenceStore store(file());
        // Only the address is registered, so the store has to withdraw itself when it is destroyed
        // at the end of this scope.
        PreferenceStore::SetCurrent(&store);
        EXPECT_EQ(&PreferenceStore::Current(), &store);
        PreferenceStore::Current().SetInt("onDisk", 8);
    }
    // The destroyed store must not stay current.
    EXPECT_EQ(&PreferenceStore::Current(), &fallback);
    EXPECT_EQ(PreferenceStore(file()).GetInt("onDisk"), 8);
}

TEST_F(PreferenceStoreTest, AFailedWriteIsReportedKeptInMemoryAndRetriedBySave) {
    // A file where the store's folder should be: no write can succeed there, even as root.
    std::filesystem::path blocker = folder / "blocker";
    WriteWholeFile(blocker, "not a folder");
    // The path leads through a regular file, so the folder cannot be created and the write fails
    // whatever rights the user has.
    std::filesystem::path blocked = blocker / "prefs.json";
    PreferenceStore store(blocked);

    // False here means not on disk; the value is still held in memory, as the read below shows.
    // This differs from a value over the cap, which is refused in both places.
    EXPECT_FALSE(store.SetInt("level", 5));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(store.GetInt("level"), 5);
    EXPECT_FALSE(store.Save());

    std::filesystem::remove(blocker);
    // With the blocker gone, Save creates the folder and writes what memory holds, so the value
    // need not be set again.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(blocked).GetInt("level"), 5);
}

// Handed to a writer, a change is held at once and on disk once the writer is done, the last
// one before the store is gone; a failed write is logged, Save tells of it and the next retries.
TEST_F(PreferenceStoreTest, WritingBehindHoldsChangesAtOnceAndSaveWaitsForTheDisk) {
    // Serves both stores in this test, so it is declared outside the scope of the first and
    // outlives them.
    FileWriter writer;
    {
        PreferenceStore store(file());
        store.WriteBehind(&writer);
        EXPECT_TRUE(store.SetInt("level", 5));
        EXPECT_EQ(store.GetInt("level"), 5);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file()).GetInt("level"), 5);
        // No Save follows, so the end of the scope has to bring this last change to the disk
        // before the store is gone.
        EXPECT_TRUE(store.SetInt("level", 6));
    }
    EXPECT_EQ(PreferenceStore(file()).GetInt("level"), 6);

    std::filesystem::path blocker = folder / "blocker";
    WriteWholeFile(blocker, "not a folder");
    PreferenceStore blocked(blocker / "prefs.json");
    blocked.WriteBehind(&writer);
    // True although the write is bound to fail: with a writer the set answers for memory only, and
    // the failure shows in Save.
    EXPECT_TRUE(blocked.SetInt("level", 7));
    EXPECT_FALSE(blocked.Save());
    // At least one, because the write behind the set and the one made by Save can each log a
    // failure.
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(blocked.GetInt("level"), 7);
    std::filesystem::remove(blocker);
    EXPECT_TRUE(blocked.Save());
    EXPECT_EQ(PreferenceStore(blocker / "prefs.json").GetInt("level"), 7);
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderMakesSetReportFailure) {
    std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directory(locked);
    PreferenceStore store(locked / "prefs.json");
    // Written before the folder is locked, so there is an earlier file that the failed write has
    // to leave intact.
    ASSERT_TRUE(store.SetInt("before", 1));
    ::chmod(locked.c_str(), 0500);
    // Mode 0500 lets the owner list and enter the folder but not create files in it. Root is not
    // held to that, and the failure expected below would not occur.
    if (testing::CanWriteInto(locked)) GTEST_SKIP() << "permission bits do not bind this user (root?)";

    EXPECT_FALSE(store.SetInt("after", 2));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(store.GetInt("after"), 2);
    EXPECT_EQ(PreferenceStore(locked / "prefs.json").GetInt("before"), 1);

    ::chmod(locked.c_str(), 0700);
    // Writes the value that was only in memory, now that the folder accepts files again.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(locked / "prefs.json").GetInt("after"), 2);
}

struct BadFile {
    // Becomes the last part of the test's name, so it must be unique and may hold only letters and
    // digits.
    const char* name;
    // A std::string and not a C string, because one case contains a zero byte.
    std::string contents;
    const char* reason;  // part of the warning
};

class BadPreferenceFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPreferenceFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
    // Larger than every case but "OverTheSizeCap", whose text alone is 5000 bytes. The 3000
    // brackets of "DeepNesting" fit, so that file is refused for its contents and not its size.
    constexpr size_t cap = 4096;
    const BadFile& bad = GetParam();
    WriteWholeFile(file(), bad.contents);

    PreferenceStore store(file(), cap);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    std::string warning = log.Texts(LogLevel::Error)[0];
    EXPECT_NE(warning.find(file().string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(bad.reason), std::string::npos) << warning;
    // Some cases hold a readable "a" before the fault, such as {"ints":{"a":1,"b". None of it may
    // be taken over: a bad file gives an empty store, not half of one.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);

    std::filesystem::path aside = folder / "prefs.json.corrupt-1";
    EXPECT_EQ(ReadWholeFile(aside), bad.contents);
    // The file is moved, not copied, so its place is free for the next write.
    EXPECT_FALSE(std::filesystem::exists(file()));

    EXPECT_TRUE(store.SetInt("next", 1));
    // Drops the error from the first opening, so the count below speaks only of the second.
    log.Clear();
    PreferenceStore reopened(file(), cap);
    EXPECT_EQ(reopened.GetInt("next"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(ReadWholeFile(aside), bad.contents);
}

// The columns count from 1. The truncated text has 18 characters, so its end is met at column 19;
// in "BadUtf8" the bad byte comes after 17 good ones, at column 18. 2147483648 is one more than
// the largest 32-bit int, and 1e39 is beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPreferenceFileTest,
    ::testing::Values(
        BadFile{"Empty", "", "empty"},
        BadFile{"Truncated", R"({"ints":{"a":1,"b")", "it ends too soon at line 1, column 19"},
        BadFile{"Binary", std::string("\0\xff\x13garbage", 10), "syntax error at line 1, column 1"},
        BadFile{"TrailingGarbage", "{\"ints\":{\"a\":1}}\n x", "syntax error at line 2, column 2"},
        BadFile{"TopLevelArray", R"([{"ints":{"a":1}}])", "top level is not an object"},
        BadFile{"TopLevelNumber", "12", "top level is not an object"},
        BadFile{"MemberNotObject", R"({"ints":[1,2]})", "member \"ints\" is not an object"},
        BadFile{"UnknownMember", R"({"ints":{"a":1},"extra":{}})", "unexpected member \"extra\""},
        BadFile{"StringInInts", R"({"ints":{"a":"1"}})", "\"a\" in \"ints\" is not a 32-bit int"},
        BadFile{"FractionInInts", R"({"ints":{"a":1.5}})", "\"a\" in \"ints\" is not a 32-bit int"},
        BadFile{"IntOutOfRange", R"({"ints":{"a":2147483648}})", "\"a\" in \"ints\" is not a 32-bit int"},
        BadFile{"NumberInStrings", R"({"strings":{"a":1}})", "\"a\" in \"strings\" is not a string"},
        BadFile{"NullInStrings", R"({"strings":{"a":null}})", "\"a\" in \"strings\" is not a string"},
        BadFile{"WordInFloats", R"({"floats":{"a":"soon"}})", "\"a\" in \"floats\" is not a float"},
        BadFile{"FloatOutOfRange", R"({"floats":{"a":1e39}})", "\"a\" in \"floats\" is not a float"},
        BadFile{"NestedValue", R"({"strings":{"a":{"deep":"x"}}})", "\"a\" in \"strings\" is not a string"},
        BadFile{"DeepNesting", std::string(3000, '['), "top level is not an object"},
        BadFile{"KeyInTwoMembers", R"({"ints":{"a":1},"strings":{"a":"x"}})", "\"a\" appears more than once"},
        BadFile{"BadUtf8", "{\"strings\":{\"a\":\"\xff\"}}", "syntax error at line 1, column 18"},
        BadFile{"OverTheSizeCap", R"({"strings":{"a":")" + std::string(5000, 'x') + R"("}})", "over the limit"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parser's own message quotes what it was reading, and a preference may be a secret.
TEST_F(PreferenceStoreTest, ABrokenFileIsReportedWithoutQuotingIt) {
    // The value contains a raw line break, which JSON does not allow inside a string. It is the
    // 30th character, which gives the column expected below.
    WriteWholeFile(file(), "{\"strings\": {\"token\": \"s3cr3t\n\"}}");
    PreferenceStore store(file());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    std::string warning = log.Texts(LogLevel::Error)[0];
    EXPECT_NE(warning.find("is not a valid preference file: syntax error at line 1, column 30"), std::string::npos)
        << warning;
    EXPECT_EQ(warning.find("s3cr3t"), std::string::npos) << warning;
}

TEST_F(PreferenceStoreTest, KeepAsideMovesAValueOfAnyTypeToTheNextFreeName) {
    {
        PreferenceStore store(file());
        store.SetString("s", "text");
        store.SetInt("i", 4);
        store.SetFloat("f", 0.25f);
        // Takes the first name that "s" would move to, so "s" has to go on to number 2. The
        // numbers are counted for each key, so "i" and "f" still start at 1.
        store.SetString("s.unreadable-1", "older");
        EXPECT_EQ(store.KeepAside("s"), "s.unreadable-2");
        EXPECT_EQ(store.KeepAside("i"), "i.unreadable-1");
        EXPECT_EQ(store.KeepAside("f"), "f.unreadable-1");
        // With no value to move there is no new name, and no empty entry may appear under one.
        EXPECT_EQ(store.KeepAside("missing"), std::nullopt);
        EXPECT_FALSE(store.HasKey("missing.unreadable-1"));
    }
    PreferenceStore reopened(file());
    for (const char* moved : {"s", "i", "f"}) EXPECT_FALSE(reopened.HasKey(moved)) << moved;
    EXPECT_EQ(reopened.GetString("s.unreadable-1"), "older");
    EXPECT_EQ(reopened.GetString("s.unreadable-2"), "text");
    EXPECT_EQ(reopened.GetInt("i.unreadable-1"), 4);
    EXPECT_EQ(reopened.GetFloat("f.unreadable-1"), 0.25f);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, KeepAsideThatWouldTakeTheFileOverItsCapLeavesTheValueWhereItIs) {
    constexpr size_t cap = 256;
    // Measures the file with an empty note. An x needs no escape and adds one byte, so the text
    // below fills the file to exactly 256 bytes, which is still accepted.
    size_t emptyNote = PreferenceFile::Write({{"note", std::string()}}).size();
    const std::string full(cap - emptyNote, 'x');
    PreferenceStore store(file(), cap);
    ASSERT_TRUE(store.SetString("note", full));

    // The new name is longer by ".unreadable-1", 13 characters, so the file would grow from 256 to
    // 269 bytes. The move is refused as a whole: the value keeps its old key and no second copy
    // appears.
    EXPECT_EQ(store.KeepAside("note"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(store.GetString("note"), full);
    EXPECT_FALSE(store.HasKey("note.unreadable-1"));
    EXPECT_EQ(PreferenceStore(file(), cap).GetString("note"), full);
}

TEST_F(PreferenceStoreTest, ValueTellsTheTypeAKeyIsStoredAs) {
    PreferenceStore store;
    store.SetInt("n", 5);
    store.SetString("s", "five");
    // A getter gives its default both for an absent key and for one of another type; Value tells
    // the two apart.
    EXPECT_EQ(store.Value("n"), PreferenceValue(5));
    EXPECT_EQ(store.Value("s"), PreferenceValue("five"));
    EXPECT_EQ(store.Value("missing"), std::nullopt);
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheFileIsKeptAside) {
    // A folder at this path can be neither read as preferences nor replaced by a file, so it is
    // moved aside whole, with what is in it.
    std::filesystem::create_directory(file());
    WriteWholeFile(file() / "inside", "kept");
    PreferenceStore store(file());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("not a regular file"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(folder / "prefs.json.corrupt-1" / "inside"), "kept");
    EXPECT_TRUE(store.SetInt("next", 1));
    EXPECT_EQ(PreferenceStore(file()).GetInt("next"), 1);
}

TEST_F(PreferenceStoreTest, ASecondBadFileDoesNotOverwriteTheFirst) {
    WriteWholeFile(file(), "first");
    { PreferenceStore store(file()); }
    // The first bad file already holds the name ending in 1, so this one must get 2 and leave the
    // earlier contents alone.
    WriteWholeFile(file(), "second");
    { PreferenceStore store(file()); }
    EXPECT_EQ(ReadWholeFile(folder / "prefs.json.corrupt-1"), "first");
    EXPECT_EQ(ReadWholeFile(folder / "prefs.json.corrupt-2"), "second");
}

TEST_F(PreferenceStoreTest, ABadFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directory(locked);
    WriteWholeFile(locked / "prefs.json", "{broken");
    ::chmod(locked.c_str(), 0500);
    if (testing::CanWriteInto(locked)) GTEST_SKIP() << "permission bits do not bind this user (root?)";

    PreferenceStore store(locked / "prefs.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // Fails because the bad file still stands in the way, and writing over it would destroy the
    // only copy. The value stays in memory for the save below.
    EXPECT_FALSE(store.SetInt("a", 1));
    EXPECT_EQ(ReadWholeFile(locked / "prefs.json"), "{broken");

    // Once the folder can be written, the next save moves the bad file aside first.
    ::chmod(locked.c_str(), 0700);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadWholeFile(locked / "prefs.json.corrupt-1"), "{broken");
    // The value was set while the folder was locked, and the later save wrote it without another
    // set.
    EXPECT_EQ(PreferenceStore(locked / "prefs.json").GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, AMissingFileIsAnEmptyStoreWithoutWarning) {
    // Two levels of folders are missing as well as the file. That is the normal state of a first
    // run, so it is not logged and creates no copy aside.
    PreferenceStore store(folder / "not" / "yet" / "prefs.json");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(store.SetInt("a", 1));  // makes the folders
    EXPECT_EQ(PreferenceStore(folder / "not" / "yet" / "prefs.json").GetInt("a"), 1);
}

} // namespace
} // namespace engine
