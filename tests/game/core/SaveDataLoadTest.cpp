/*
 * Feeds SaveData::Load files that it has to refuse and checks the message of the SaveDataError.
 * Write puts raw text in the test's data folder, FileWith wraps a fragment in an otherwise valid
 * save, and LoadError turns the outcome of a load into a string to compare. The cases go from a
 * wrong path through broken content and truncated saves to a file that is too large. Apart from
 * the path cases, the message has to contain the path of the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/math/Vector3.h"
#include "game/core/SaveData.h"
#include "tests/game/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

class SaveDataLoadTest : public gametest::GameTest {
protected:
    // Binary mode keeps the bytes as given, and the temporary stream is closed before the path is
    // returned, so a load can follow at once. A file of the same name is overwritten.
    fs::path Write(const std::string& name, const std::string& text) const {
        fs::path path = data.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Loads and gives the SaveDataError's message, or a note that none came.
    static std::string LoadError(const fs::path& path) {
        // Only SaveDataError is caught. Another exception type leaves this helper and fails the
        // test, so a parser or library error cannot pass for a proper refusal.
        try {
            SaveData::Load(path);
        } catch (const SaveDataError& e) {
            return e.what();
        }
        return "(loaded)";
    }

    // A file as the store writes it, with one entry around `entry`.
    static std::string FileWith(const std::string& types, const std::string& entry) {
        // A valid entry always comes first, so the fragment under test is the second one. That is
        // why the messages below say "entry 2", and it shows that one good entry does not save a
        // bad file.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SaveData><fileName>f</fileName><serializedTypes>" + types +
               "</serializedTypes><serializedData><DataContainer><key>ok</key><value type=\"int\">1</value></DataContainer>" +
               entry + "</serializedData></SaveData>\n";
    }
};

TEST_F(SaveDataLoadTest, NoFileOrAnotherExtensionIsFileDoesNotExist) {
    SaveData store("s");
    store["a"] = 1;
    store.Save(data.path() / "real.xml");
    store.Save(data.path() / "real.UML");
    store.Save(data.path() / "real.uml.bak");
    fs::create_directory(data.path() / "folder.uml");
    // The extension is compared with its case, so "real.UML" is refused although the file exists,
    // and "folder.uml" shows that a directory with the right extension does not count as a file.
    for (const char* name : {"missing.uml", "real.xml", "real.UML", "real.uml.bak", "folder.uml", "real"})
        EXPECT_EQ(LoadError(data.path() / name), "File does not exist!") << name;
}

// Each broken file names itself and what is wrong with it.
TEST_F(SaveDataLoadTest, ABrokenFileNamesItselfAndTheFault) {
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    // Each fault is searched for as a part of the message, so a case spells out only what matters
    // to it. The numeric cases sit on edges: 2147483648 is one more than the largest 32-bit int,
    // 1e99 is beyond the range of float, and " 5" fails because blanks are not skipped. The last
    // case has a line break in a type name, which must come out as "?" so that a file cannot start
    // a new line in the log.
    const Case cases[] = {
        {"empty", "", "not a readable XML file (XML_ERROR_EMPTY_DOCUMENT"},
        {"prose", "Dear diary, today I found an egg.", "not a readable XML file"},
        {"json", "{\"serializedData\": []}", "not a readable XML file"},
        {"other root", "<?xml version=\"1.0\"?><Settings/>", "no SaveData element at its root"},
        {"unknown listed type", FileWith("<string>System.Diagnostics.Process</string>", ""),
         "serializedTypes names the unknown type \"System.Diagnostics.Process\""},
        {"unknown value type",
         FileWith("", "<DataContainer><key>k</key><value type=\"Evil.Type\">1</value></DataContainer>"),
         "entry 2: the value under \"k\" is of the unknown type \"Evil.Type\""},
        {"unlisted value type",
         FileWith("", "<DataContainer><key>k</key><value type=\"string\">a</value></DataContainer>"),
         "entry 2: the value under \"k\" is of type string, which serializedTypes does not list"},
        {"no type", FileWith("", "<DataContainer><key>k</key><value>1</value></DataContainer>"),
         "entry 2: the value under \"k\" names no type"},
        {"no key", FileWith("", "<DataContainer><value type=\"int\">1</value></DataContainer>"), "entry 2: no key"},
        {"no value", FileWith("", "<DataContainer><key>k</key></DataContainer>"), "entry 2: no value under \"k\""},
        {"stray element", FileWith("", "<Entry/>"), "entry 2: not a DataContainer"},
        {"words for a number", FileWith("", "<DataContainer><key>k</key><value type=\"int\">ten</value></DataContainer>"),
         "entry 2: the value under \"k\": \"ten\" does not read as int"},
        {"int overflow",
         FileWith("", "<DataContainer><key>k</key><value type=\"int\">2147483648</value></DataContainer>"),
         "\"2147483648\" does not read as int"},
        {"padded int", FileWith("", "<DataContainer><key>k</key><value type=\"int\"> 5</value></DataContainer>"),
         "\" 5\" does not read as int"},
        {"empty int", FileWith("", "<DataContainer><key>k</key><value type=\"int\"/></DataContainer>"), "\"\" does not read as int"},
        {"float overflow", FileWith("", "<DataContainer><key>k</key><value type=\"float\">1e99</value></DataContainer>"),
         "\"1e99\" does not read as float"},
        {"bool", FileWith("", "<DataContainer><key>k</key><value type=\"bool\">yes</value></DataContainer>"),
         "\"yes\" does not read as bool"},
        {"char", FileWith("", "<DataContainer><key>k</key><value type=\"char\">300</value></DataContainer>"),
         "\"300\" does not read as char"},
        {"vector component",
         FileWith("<string>engine.Vector3</string>",
                  "<DataContainer><key>k</key><value type=\"engine.Vector3\"><x>1</x><y>up</y></value></DataContainer>"),
         "the value under \"k\": y: \"up\" does not read as float"},
        {"control characters in a name",
         FileWith("<string>Bad&#10;[Error] forged line</string>", ""), "unknown type \"Bad?[Error] forged line\""},
    };
    for (const Case& c : cases) {
        fs::path path = Write("broken.uml", c.text);
        std::string error = LoadError(path);
        // Position 0 means that the message begins with the path, not just that it mentions it.
        EXPECT_EQ(error.find(path.string() + ": "), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
    }
}

// A save cut short anywhere before its end, as a full disk or a crash leaves it.
TEST_F(SaveDataLoadTest, AFileCutShortAnywhereIsRefusedAndNamed) {
    SaveData store("s");
    store["Name"] = "Mia";
    store["Level"] = 12;
    store["Position"] = engine::Vector3(20, 3, -5);
    fs::path whole = data.path() / "whole.uml";
    store.Save(whole);
    std::ifstream in(whole, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Searching from the end finds the closing tag of the root, which marks where the document is
    // nearly complete.
    const size_t end = text.rfind("</SaveData>");
    ASSERT_NE(end, std::string::npos);

    // The cuts run from an empty file up to nine characters into the closing tag, which leaves
    // "</SaveDat". A cut that loses just the final line break is not tried, since the whole
    // document is still there.
    for (size_t length = 0; length < end + 10; ++length) {
        fs::path path = Write("cut.uml", text.substr(0, length));
        std::string error = LoadError(path);
        EXPECT_EQ(error.find(path.string() + ": "), 0u) << "cut at " << length << ": " << error;
    }
    // The uncut file loads, so the refusals above come from the cut and not from the content.
    EXPECT_EQ(SaveData::Load(whole).GetValue<int>("Level"), 12);
}

TEST_F(SaveDataLoadTest, AFileOverTheLimitIsRefusedUnread) {
    fs::path path = data.path() / "huge.uml";
    std::ofstream(path) << "<SaveData>";
    // Growing the file this way reaches one byte over the limit without writing the content out.
    fs::resize_file(path, SaveData::kMaxFileBytes + 1);
    std::string error = LoadError(path);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // The text "<SaveData>" alone would be refused as broken XML too, so the message has to name
    // the limit to show that the size was what counted.
    EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
}

} // namespace
