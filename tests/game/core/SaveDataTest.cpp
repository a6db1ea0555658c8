/*
 * Covers SaveData as a keyed store and as a file format: which values it accepts, how they are
 * written and how exactly they come back. Most tests fill a store through its index operator and
 * then either read it directly or send it through RoundTrip, which saves and loads one file.
 * Refusals are compared as text through ErrorOf. Record types of the tests' own are registered
 * through RegisterBuddy before a store or a file uses them. The last tests deal with where a save
 * goes and what a failed save leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/storage/DataPaths.h"
#include "game/core/Rotator.h"
#include "game/core/SaveData.h"
#include "tests/game/support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Quaternion;
using engine::Vector3;

// Binary mode matters for the byte-for-byte comparisons: text mode may translate line ends on some
// platforms.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs `action` and gives the SaveDataError's message, or a note that none came.
template <typename Action>
std::string ErrorOf(Action&& action) {
    // Other exception types pass through and fail the test, so a refusal counts only when it
    // arrives as a SaveDataError.
    try {
        action();
    } catch (const SaveDataError& e) {
        return e.what();
    }
    return "(no SaveDataError)";
}

class SaveDataTest : public gametest::GameTest {
protected:
    fs::path File(const std::string& name) const { return data.path() / name; }

    // Saves `store` and reads it back from the same file.
    SaveData RoundTrip(SaveData& store) {
        // The file stays in the data folder after the load, so a test can still read "round.uml"
        // and check its text.
        store.Save(File("round.uml"));
        return SaveData::Load(File("round.uml"));
    }
};

TEST_F(SaveDataTest, ValuesAreKeptByKeyAndReplacedInTheirPlace) {
    SaveData store("Progress");
    store["Name"] = "Mia";
    store["HealthPotions"] = 10;
    // The first value came from a C string and this one is a std::string. Both are stored as the
    // same type, so the later read as std::string works for either.
    store["Name"] = std::string("Theo");

    EXPECT_TRUE(store.HasKey("Name"));
    // Keys are compared with their case.
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetValue<std::string>("Name"), "Theo");
    EXPECT_EQ(store.GetValue<int>("HealthPotions"), 10);
    // A replaced value keeps its place in the file.
    SaveData loaded = RoundTrip(store);
    std::string file = ReadAll(File("round.uml"));
    // Were a replaced entry removed and added again, Name would come after HealthPotions here.
    EXPECT_LT(file.find("<key>Name</key>"), file.find("<key>HealthPotions</key>"));
    EXPECT_EQ(loaded.fileName, "Progress");
}

TEST_F(SaveDataTest, GetValueNamesTheKeyWhenItIsMissingOrOfAnotherType) {
    SaveData store("s");
    store["Speed"] = 2.5f;
    EXPECT_EQ(ErrorOf([&] { store.GetValue<float>("Missing"); }), "No value under \"Missing\"");
    EXPECT_EQ(ErrorOf([&] { store.GetValue<int>("Speed"); }), "The value under \"Speed\" is of type float, not int");
    // Even the lossless step from float to double is refused: a value is read as the type it was
    // stored as, or not at all.
    EXPECT_EQ(ErrorOf([&] { store.GetValue<double>("Speed"); }), "The value under \"Speed\" is of type float, not double");
}

TEST_F(SaveDataTest, TryGetValueTakesOnlyTheExactTypeAndElseGivesTheDefault) {
    SaveData store("s");
    store["Speed"] = 2.5f;
    store["Count"] = int64_t{7};
    store["Title"] = "Eggs";

    // Starting from 99 shows that a failed read overwrites the variable with the type's default,
    // here 0, and does not leave it alone. A caller cannot preset its own fallback this way.
    int asInt = 99;
    EXPECT_FALSE(store.TryGetValue("Speed", asInt));
    EXPECT_EQ(asInt, 0);
    int narrower = 99;
    EXPECT_FALSE(store.TryGetValue("Count", narrower)) << "a long is not an int";
    EXPECT_EQ(narrower, 0);
    std::string missing = "left over";
    EXPECT_FALSE(store.TryGetValue("Nothing", missing));
    EXPECT_EQ(missing, "");

    float speed = 0;
    EXPECT_TRUE(store.TryGetValue("Speed", speed));
    EXPECT_EQ(speed, 2.5f);
    std::string title;
    EXPECT_TRUE(store.TryGetValue("Title", title)) << "a C string is stored as a text";
    EXPECT_EQ(title, "Eggs");
}

// The refusal has to hold for a reference, a pointer, an engine handle and a pointer to the base
// class, since each reaches the store as a different type.
TEST_F(SaveDataTest, AComponentIsRefusedHoweverItIsHandedIn) {
    Rotator& rotator = engine::GameObject::Create("spinner").AddComponent<Rotator>();
    SaveData store("s");
    const std::string refused = "Cannot serialize classes derived from Component!";
    EXPECT_EQ(ErrorOf([&] { store["byReference"] = rotator; }), refused);
    EXPECT_EQ(ErrorOf([&] { store["byPointer"] = &rotator; }), refused);
    EXPECT_EQ(ErrorOf([&] { store["byHandle"] = engine::Ref<Rotator>(rotator); }), refused);
    EXPECT_EQ(ErrorOf([&] { store["asComponent"] = static_cast<engine::Component*>(&rotator); }), refused);
    // The index operator has already run when the assignment is refused, so this checks that it
    // leaves no empty entry under the key.
    EXPECT_FALSE(store.HasKey("byReference") || store.HasKey("byPointer") || store.HasKey("byHandle") ||
                 store.HasKey("asComponent"));
}

// Never registered as a record, so it stands for any type the store does not know. Registering it
// would break the tests that rely on its refusal.
struct Unlisted {
    int a = 0;
};

TEST_F(SaveDataTest, ATypeOffTheListOrANullIsRefusedNamingTheKey) {
    SaveData store("s");
    // The message is checked in two parts because the type's own name between them is left open.
    EXPECT_EQ(ErrorOf([&] { store["odd"] = Unlisted{}; }).find("Cannot store a value of type "), 0u);
    EXPECT_NE(ErrorOf([&] { store["odd"] = Unlisted{}; }).find("under \"odd\""), std::string::npos);
    EXPECT_EQ(ErrorOf([&] { store["none"] = nullptr; }), "Cannot store a null under \"none\"");
    // A null C string has a different type from nullptr and would otherwise be taken as text, so
    // it needs a case of its own.
    const char* noText = nullptr;
    EXPECT_EQ(ErrorOf([&] { store["noText"] = noText; }), "Cannot store a null under \"noText\"");
    EXPECT_FALSE(store.HasKey("odd") || store.HasKey("none") || store.HasKey("noText"));
}

// The layout a reader of the file relies on, byte for byte.
TEST_F(SaveDataTest, TheFileListsTheNonPrimitiveTypesOnceAndNamesEachValuesType) {
    // The values are chosen to cover the list of types: string and engine.Vector3 appear in the
    // order of first use, Vector3 once although two entries have it, and int and bool not at all.
    SaveData store("Progress");
    store["Name"] = "Mia";
    store["Level"] = 3;
    store["Start"] = Vector3(20, 3, -5);
    store["End"] = Vector3(0.5f, 0, 1);
    store["Sound"] = true;
    store.Save(File("layout.uml"));

    EXPECT_EQ(ReadAll(File("layout.uml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<SaveData>\n"
              "    <fileName>Progress</fileName>\n"
              "    <serializedTypes>\n"
              "        <string>string</string>\n"
              "        <string>engine.Vector3</string>\n"
              "    </serializedTypes>\n"
              "    <serializedData>\n"
              "        <DataContainer>\n"
              "            <key>Name</key>\n"
              "            <value type=\"string\">Mia</value>\n"
              "        </DataContainer>\n"
              "        <DataContainer>\n"
              "            <key>Level</key>\n"
              "            <value type=\"int\">3</value>\n"
              "        </DataContainer>\n"
              "        <DataContainer>\n"
              "            <key>Start</key>\n"
              "            <value type=\"engine.Vector3\">\n"
              "                <x>20</x>\n"
              "                <y>3</y>\n"
              "                <z>-5</z>\n"
              "            </value>\n"
              "        </DataContainer>\n"
              "        <DataContainer>\n"
              "            <key>End</key>\n"
              "            <value type=\"engine.Vector3\">\n"
              "                <x>0.5</x>\n"
              "                <y>0</y>\n"
              "                <z>1</z>\n"
              "            </value>\n"
              "        </DataContainer>\n"
              "        <DataContainer>\n"
              "            <key>Sound</key>\n"
              "            <value type=\"bool\">true</value>\n"
              "        </DataContainer>\n"
              "    </serializedData>\n"
              "</SaveData>\n");
    // Both lists are working space for writing the file. The values themselves live elsewhere in
    // the store, so empty lists do not mean an empty store.
    EXPECT_TRUE(store.serializedTypes.empty()) << "filled only while saving";
    EXPECT_TRUE(store.serializedData.empty());
}

TEST_F(SaveDataTest, OnlyNumbersFlagsAndCharactersListNoType) {
    SaveData store("s");
    store["i"] = 1;
    store["l"] = int64_t{2};
    store["f"] = 3.0f;
    store["d"] = 4.0;
    store["b"] = false;
    store["c"] = 'x';
    store.Save(File("primitive.uml"));
    // With no type to list, the element is still written, in its self-closing form.
    EXPECT_NE(ReadAll(File("primitive.uml")).find("<serializedTypes/>"), std::string::npos);

    SaveData loaded = SaveData::Load(File("primitive.uml"));
    EXPECT_TRUE(loaded.serializedTypes.empty()) << "filled only while loading";
    EXPECT_TRUE(loaded.serializedData.empty());
    EXPECT_EQ(loaded.GetValue<char>("c"), 'x');
}

// Texts XML would change or drop on the way: a carriage return, markup, control characters,
// blanks at either end, an empty text, and bytes that are not ASCII.
TEST_F(SaveDataTest, EveryValueReadsBackExactly) {
    // The last text ends in a byte that is not valid UTF-8, so the store has to carry bytes and
    // not just well-formed characters.
    const std::vector<std::string> texts = {"a\r\nb\rc", "<b>&amp;\"'</b>", "\x01\x1f\x7f", "  spaced  \t\n", "", " ", "\n\t",
                                            "\xc3\xa9\xe2\x9c\x93 \xff"};
    SaveData store("s");
    // The index becomes part of the key, text0 to text7, and the loop after the load rebuilds the
    // same keys.
    for (size_t i = 0; i < texts.size(); ++i) store["text" + std::to_string(i)] = texts[i];
    store["intLow"] = std::numeric_limits<int>::min();
    store["intHigh"] = std::numeric_limits<int>::max();
    store["long"] = std::numeric_limits<int64_t>::min();
    // One third has no finite binary or short decimal form, so it comes back equal only if enough
    // digits are written; nine significant digits are enough for any float.
    store["third"] = 1.0f / 3.0f;
    // The smallest positive float is a subnormal number, which a reader that treats underflow as
    // an error would refuse.
    store["tiny"] = std::numeric_limits<float>::denorm_min();
    store["minusZero"] = -0.0f;
    store["infinite"] = -std::numeric_limits<float>::infinity();
    store["nan"] = std::numeric_limits<double>::quiet_NaN();
    store["precise"] = 0.1;
    // A single NUL character can be stored, while a text that contains one makes the save fail, as
    // a later test shows.
    store["nul"] = '\0';
    store["high"] = '\xff';
    store["v2"] = engine::Vector2(-1.5f, 1e-7f);
    store["v4"] = engine::Vector4(1, 2, 3, 4);
    store["q"] = Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
    store["c"] = engine::Color(1, 0.5f, 0.25f, 0);
    // The key needs the same care as a text: it holds markup and a carriage return, which XML
    // would otherwise turn into a line feed.
    store["<&key\r>"] = true;

    SaveData loaded = RoundTrip(store);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(loaded.GetValue<std::string>("text" + std::to_string(i)), texts[i]);
    EXPECT_EQ(loaded.GetValue<int>("intLow"), std::numeric_limits<int>::min());
    EXPECT_EQ(loaded.GetValue<int>("intHigh"), std::numeric_limits<int>::max());
    EXPECT_EQ(loaded.GetValue<int64_t>("long"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(loaded.GetValue<float>("third"), 1.0f / 3.0f);
    EXPECT_EQ(loaded.GetValue<float>("tiny"), std::numeric_limits<float>::denorm_min());
    // -0.0f equals 0.0f, so a plain comparison would miss a lost sign.
    EXPECT_TRUE(std::signbit(loaded.GetValue<float>("minusZero")));
    EXPECT_EQ(loaded.GetValue<float>("infinite"), -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(loaded.GetValue<double>("nan")));
    EXPECT_EQ(loaded.GetValue<double>("precise"), 0.1);
    EXPECT_EQ(loaded.GetValue<char>("nul"), '\0');
    EXPECT_EQ(loaded.GetValue<char>("high"), '\xff');
    engine::Vector2 v2 = loaded.GetValue<engine::Vector2>("v2");
    EXPECT_EQ(v2.x, -1.5f);
    EXPECT_EQ(v2.y, 1e-7f);
    engine::Vector4 v4 = loaded.GetValue<engine::Vector4>("v4");
    // Comparing the single components keeps the check exact, whatever the type's own equality
    // accepts.
    EXPECT_EQ(std::vector<float>({v4.x, v4.y, v4.z, v4.w}), std::vector<float>({1, 2, 3, 4}));
    Quaternion q = loaded.GetValue<Quaternion>("q");
    EXPECT_EQ(std::vector<float>({q.x, q.y, q.z, q.w}), std::vector<float>({0.1f, 0.2f, 0.3f, 0.9f}));
    engine::Color c = loaded.GetValue<engine::Color>("c");
    EXPECT_EQ(std::vector<float>({c.r, c.g, c.b, c.a}), std::vector<float>({1, 0.5f, 0.25f, 0}));
    EXPECT_TRUE(loaded.GetValue<bool>("<&key\r>"));
}

// A record that mixes a text, a number and an engine type. The number has an explicit default
// because a field absent from a file keeps the value it was constructed with.
struct Buddy {
    std::string name;
    int age = 0;
    Vector3 home;
};

// Holds another record as a field, so saving it has to go down two levels.
struct Party {
    Buddy leader;
    bool ready = false;
};

void RegisterBuddy() {
    // The static makes the registration run once per process, whichever test comes first, since a
    // name that is already taken is refused.
    static const bool registered = [] {
        SaveValueType::RegisterRecord("Tests.Buddy", SaveField{"name", &Buddy::name}, SaveField{"age", &Buddy::age},
                                      SaveField{"home", &Buddy::home});
        // Party has a Buddy field, and a field whose type is not known is refused, so Buddy has to
        // be registered first.
        SaveValueType::RegisterRecord("Tests.Party", SaveField{"leader", &Party::leader},
                                      SaveField{"ready", &Party::ready});
        return true;
    }();
    (void)registered;
}

TEST_F(SaveDataTest, ARegisteredRecordIsListedByItsNameAndReadsBackFieldByField) {
    RegisterBuddy();
    SaveData store("s");
    store["buddy"] = Buddy{"Theo", 7, Vector3(1, 2, 3)};
    store["party"] = Party{Buddy{"Mia", 8, Vector3(0, 0, 1)}, true};
    SaveData loaded = RoundTrip(store);

    std::string file = ReadAll(File("round.uml"));
    // The file names the record by the name it was registered with, not by its C++ name. Changing
    // that name would make existing files refer to an unknown type.
    EXPECT_NE(file.find("<string>Tests.Buddy</string>"), std::string::npos);
    EXPECT_NE(file.find("<value type=\"Tests.Party\">"), std::string::npos);
    Buddy buddy = loaded.GetValue<Buddy>("buddy");
    EXPECT_EQ(buddy.name, "Theo");
    EXPECT_EQ(buddy.age, 7);
    EXPECT_EQ(buddy.home, Vector3(1, 2, 3));
    Party party = loaded.GetValue<Party>("party");
    EXPECT_EQ(party.leader.name, "Mia");
    EXPECT_TRUE(party.ready);
}

TEST_F(SaveDataTest, ARecordFieldMissingFromTheFileKeepsItsDefault) {
    RegisterBuddy();
    // Written by hand in place of a save, with only the name field in the record. The fileName
    // element is absent as well, and the file still loads.
    WriteAll(File("old.uml"), "<SaveData><serializedTypes><string>Tests.Buddy</string></serializedTypes><serializedData>"
                              "<DataContainer><key>b</key><value type=\"Tests.Buddy\"><name>Ann</name></value></DataContainer>"
                              "</serializedData></SaveData>");
    Buddy buddy = SaveData::Load(File("old.uml")).GetValue<Buddy>("b");
    EXPECT_EQ(buddy.name, "Ann");
    EXPECT_EQ(buddy.age, 0);
    EXPECT_EQ(buddy.home, Vector3(0, 0, 0));
}

// The inner field has a type that was never registered, while value is a plain int, so the tests
// can pick a good or a bad field from one struct.
struct Odd {
    Unlisted inner;
    int value = 0;
};

TEST_F(SaveDataTest, ARecordIsRefusedForATakenNameABadFieldNameOrAFieldOffTheList) {
    // A good field, so the refusal on the next line can only come from the name "string", which
    // belongs to a built-in type.
    const SaveField value{"value", &Odd::value};
    EXPECT_THROW(SaveValueType::RegisterRecord("string", value), std::invalid_argument);
    // Field names become XML element names, so a blank inside one or a digit at its start is
    // refused. These are mistakes in the calling code and come as std::invalid_argument, not as
    // SaveDataError.
    EXPECT_THROW(SaveValueType::RegisterRecord("Tests.Odd", SaveField{"a value", &Odd::value}), std::invalid_argument);
    EXPECT_THROW(SaveValueType::RegisterRecord("Tests.Odd", SaveField{"1st", &Odd::value}), std::invalid_argument);
    EXPECT_THROW(SaveValueType::RegisterRecord("Tests.Odd", SaveField{"inner", &Odd::inner}), std::invalid_argument);
    // Three attempts used this name, and the last failed on a field after the name itself was
    // acceptable. Finding nothing shows that the entry is added only once everything has been
    // checked.
    EXPECT_EQ(SaveValueType::Find("Tests.Odd"), nullptr) << "nothing half-registered";
}

TEST_F(SaveDataTest, ATextXmlCannotHoldFailsTheSaveNamingTheFileAndKeyAndLeavesTheOldFile) {
    SaveData store("s");
    store["fine"] = 1;
    store.Save(File("kept.uml"));
    const std::string before = ReadAll(File("kept.uml"));
    // The length is given because the constructor without it would stop at the NUL and store just
    // "a". The assignment itself succeeds; the refusal comes when the store is saved.
    store["broken"] = std::string("a\0b", 3);

    std::string error = ErrorOf([&] { store.Save(File("kept.uml")); });
    EXPECT_NE(error.find(File("kept.uml").string()), std::string::npos) << error;
    EXPECT_NE(error.find("\"broken\""), std::string::npos) << error;
    EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    // The earlier file survives byte for byte, so a save must not touch the target before all
    // values have been turned into text.
    EXPECT_EQ(ReadAll(File("kept.uml")), before);
    // The working lists are emptied on the failing path too, so a later save starts clean.
    EXPECT_TRUE(store.serializedTypes.empty());
    EXPECT_TRUE(store.serializedData.empty());
}

TEST_F(SaveDataTest, SaveWritesUnderStreamingAssetsInThePersistentFolderAndRefusesAPathAsName) {
    SaveData store("Progress");
    store["Level"] = 4;
    // Without a path, the target is built from the store's fileName, here "Progress", plus the
    // ".uml" extension.
    store.Save();
    fs::path saved = engine::DataPaths::persistentDataPath() / "StreamingAssets" / "Progress.uml";
    EXPECT_EQ(SaveData::StreamingAssetsPath() / "Progress.uml", saved);
    EXPECT_EQ(SaveData::Load(saved).GetValue<int>("Level"), 4);

    // The name is joined to a folder, so a name with a separator could point outside it. An empty
    // name is refused by the same rule.
    for (const char* name : {"../Progress", "a/b", ""}) {
        SaveData escaping(name);
        std::string error = ErrorOf([&] { escaping.Save(); });
        EXPECT_NE(error.find("not a file name"), std::string::npos) << name << ": " << error;
    }
    // This is where "../Progress" would have landed, one level above StreamingAssets.
    EXPECT_FALSE(fs::exists(engine::DataPaths::persistentDataPath() / "Progress.uml"));
}

TEST_F(SaveDataTest, SavingIntoAFolderThatIsNotThereNamesThePath) {
    SaveData store("s");
    store["a"] = 1;
    // A save to an explicit path does not create the folder it names; the error carries the full
    // path.
    std::string error = ErrorOf([&] { store.Save(File("missing/s.uml")); });
    EXPECT_NE(error.find("Cannot write " + File("missing/s.uml").string()), std::string::npos) << error;
}

} // namespace
