/*
 * Checks how LocalizationText turns a key and its values into the text of a label. The fixture
 * writes a small English table to a temporary folder, points the read-only data path at it and
 * initialises Moravel, which supplies the texts. Labels render when they are enabled, when their
 * key is set and, while enabled, when the language change event is raised.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Text.h"
#include "game/interface/Moravel.h"
#include "game/localization/LocalizationText.h"
#include "game/localization/LocalizationWraper.h"
#include "tests/game/support/GameTest.h"

namespace {

using Localization::LocalizationText;

// The publisher's texts read from a table of the test's own; the shipped one is put back after.
class LocalizationTextTest : public gametest::GameTest {
protected:
    LocalizationTextTest() {
        std::filesystem::create_directories(texts.path() / "localization");
        // The stream is a temporary, so the file is flushed and closed before init reads it. After
        // JSON parsing "two_lines" holds a backslash followed by n, while "real_break" holds a
        // true line feed; only the first becomes <br>.
        std::ofstream(texts.path() / "localization" / "en.json") << R"({
            "two_lines": "{0}\\n{1}",
            "real_break": "one\ntwo",
            "plain": "Hello",
            "second": "Bye",
            "bad_index": "{0} and {2}",
            "stray_brace": "{0} }"
        })";
        engine::DataPaths::SetReadOnlyDataPath(texts.path());
        Moravel::init(MoravelConfig());
    }
    ~LocalizationTextTest() override {
        // The path and texts are global, so they are put back before the member `texts` is
        // destroyed, which happens after this body.
        engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
        Moravel::init(MoravelConfig());
    }

    // A label object; the localized label is switched on once the key is in.
    LocalizationText& Label(const std::string& key, bool richText = true, std::vector<std::string> values = {}) {
        engine::GameObject& object = engine::GameObject::Create("Label");
        // Kept inactive until key and values are set, so the first rendering already has both.
        object.SetActive(false);
        object.AddComponent<engine::Text>().SetSupportRichText(richText);
        auto& label = object.AddComponent<LocalizationText>();
        label.key = key;
        // Without values SetContext is not called at all, and the placeholders stay in the text as
        // written.
        if (!values.empty()) label.SetContext(std::move(values));
        object.SetActive(true);
        return label;
    }

    static std::string Shown(const LocalizationText& label) { return label.GetComponent<engine::Text>()->text(); }

    gametest::TempFolder texts;
};

TEST_F(LocalizationTextTest, TextsAreFormattedAsDataAndWrittenBreaksBecomeRichBreaks) {
    struct Case {
        const char* key;
        std::vector<std::string> values;
        const char* shown;
    };
    // In the third row a value looks like a placeholder itself. Values are inserted once and not
    // formatted again; a second pass would give "x<br>x".
    const std::vector<Case> cases = {
        {"two_lines", {"Tom", "Ann"}, "Tom<br>Ann"},
        {"two_lines", {}, "{0}<br>{1}"},
        {"two_lines", {"{1}", "x"}, "{1}<br>x"},
        {"real_break", {}, "one\ntwo"},
        {"plain", {"unused"}, "Hello"},
        {"missing_key", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Shown(Label(c.key, true, c.values)), c.shown);
    }
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, ""), 0);
}

// With two values "{2}" has nothing to take, and a lone closing brace cannot be parsed. Both must
// leave "Hello" standing.
TEST_F(LocalizationTextTest, ATextItsValuesDoNotFitIsLoggedByKeyAndTheLabelKeepsWhatItShowed) {
    for (const char* key : {"bad_index", "stray_brace"}) {
        SCOPED_TRACE(key);
        world.ClearLog();
        LocalizationText& label = Label("plain", true, {"a", "b"});
        ASSERT_EQ(Shown(label), "Hello");
        label.SetKey(key);
        EXPECT_EQ(Shown(label), "Hello");
        EXPECT_EQ(world.CountLog(engine::LogLevel::Error, std::string("\"") + key + "\""), 1);
    }
}

TEST_F(LocalizationTextTest, APlainLabelGetsTheSameTextAndBothLabelsOfOneComponentAgree) {
    EXPECT_EQ(Shown(Label("two_lines", false, {"a", "b"})), "a<br>b");

    LocalizationText& label = Label("plain");
    engine::GameObject& other = engine::GameObject::Create("Plain");
    auto& plain = other.AddComponent<engine::Text>();
    plain.SetSupportRichText(false);
    // Attaches a second label by hand; one SetKey must then write both.
    label.labelUGUI = &plain;
    label.SetKey("second");
    EXPECT_EQ(Shown(label), "Bye");
    EXPECT_EQ(plain.text(), "Bye");
}

TEST_F(LocalizationTextTest, SetKeyOnADisabledLabelRendersIntoTheLabelsItKnowsAndEnablingRendersAgain) {
    LocalizationText& label = Label("plain");
    label.gameObject().SetActive(false);
    label.SetKey("second");
    EXPECT_EQ(Shown(label), "Bye") << "found at the earlier enabling";

    // This label has never been enabled, so SetKey has no text component to write to yet. It only
    // keeps the key, and enabling renders it.
    engine::GameObject& fresh = engine::GameObject::Create("Fresh");
    fresh.SetActive(false);
    auto& text = fresh.AddComponent<engine::Text>();
    auto& unseen = fresh.AddComponent<LocalizationText>();
    unseen.SetKey("plain");
    EXPECT_EQ(text.text(), "") << "not yet found";
    fresh.SetActive(true);
    EXPECT_EQ(text.text(), "Hello");
}

TEST_F(LocalizationTextTest, ALanguageChangeRendersTheEnabledLabelsOnly) {
    LocalizationText& shown = Label("plain");
    LocalizationText& hidden = Label("plain");
    hidden.gameObject().SetActive(false);
    // Overwriting the text by hand makes a new rendering visible even though the language's text
    // is unchanged.
    shown.GetComponent<engine::Text>()->SetText("stale");
    hidden.GetComponent<engine::Text>()->SetText("stale");
    Localization::LocalizationWraper::OnChangeLanguage.Raise();
    EXPECT_EQ(Shown(shown), "Hello");
    EXPECT_EQ(Shown(hidden), "stale");
}

} // namespace
