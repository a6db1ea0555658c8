/*
 * Checks asset references as plain values, with no asset system behind them. A reference keeps its
 * GUID text exactly as given, while validity, equality and hashing look through the differences of
 * case and hyphens. The JSON form is an object with a "guid" member, which brings the text back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"

using namespace engine;

namespace {

// An empty type is enough here, since nothing is loaded and only the type parameter matters.
struct Texture {};

TEST(AssetReferenceTest, ValidityOfGuidTexts) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Accepted are 32 hex digits in either case, bare or with hyphens in the usual 8-4-4-4-12
    // grouping. One hyphen left out, braces or a digit beyond f make the text invalid.
    const Case cases[] = {
        {"8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b", true},
        {"8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B", true},
        {"", false},
        {"00000000000000000000000000000000", false},  // the unset GUID
        {"8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6", false},   // one digit short
        {"8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6bb", false},
        {"8c1e5a0f-4b2d4e6f-9a7b-3c5d1e2f4a6b", false},
        {"{8c1e5a0f-4b2d-4e6f-9a7b-3c5d1e2f4a6b}", false},
        {"8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6g", false},
        {"Levels", false},
    };
    for (const Case& c : cases) {
        // Building a reference from bad text neither throws nor alters the text; validity is a
        // separate question to ask.
        AssetReference reference(c.text);
        EXPECT_EQ(reference.RuntimeKeyIsValid(), c.valid) << c.text;
        EXPECT_EQ(reference.guid(), c.text);  // kept as given
        EXPECT_EQ(reference.RuntimeKey(), c.text);
    }
}

TEST(AssetReferenceTest, EqualAndHashedAlikeWhateverTheGuidForm) {
    AssetReference compact("8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b");
    AssetReference hyphens("8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B");
    AssetReference other("8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6c");
    EXPECT_EQ(compact, hyphens);
    // Equal references must hash alike, or an unordered container could keep both forms as
    // different keys. The set below takes three references and ends with two.
    EXPECT_EQ(std::hash<AssetReference>()(compact), std::hash<AssetReference>()(hyphens));
    EXPECT_NE(compact, other);
    EXPECT_EQ(AssetReference(), AssetReference(""));
    // Text that is not a GUID has no normal form, so it is compared as written, case included.
    EXPECT_NE(AssetReference("junk"), AssetReference("Junk"));

    std::unordered_set<AssetReference> set{compact, hyphens, other};
    EXPECT_EQ(set.size(), 2u);
    AssetReferenceT<Texture> typed("8c1e5a0f-4b2d-4e6f-9a7b-3c5d1e2f4a6b");
    EXPECT_EQ(typed, compact);
    EXPECT_EQ(std::hash<AssetReferenceT<Texture>>()(typed), std::hash<AssetReference>()(compact));
}

TEST(AssetReferenceTest, JsonIsAnObjectWithTheGuid) {
    nlohmann::json written = AssetReference("8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B");
    // Written in the form it was given, with capitals and hyphens, so saving data again does not
    // rewrite its GUIDs.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"guid": "8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B"})"));
    EXPECT_EQ(written.get<AssetReference>().guid(), "8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B");

    auto data = nlohmann::ordered_json::parse(R"({"icon": {"guid": "8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b"}})");
    auto icon = data["icon"].get<AssetReferenceT<Texture>>();
    EXPECT_TRUE(icon.RuntimeKeyIsValid());
    EXPECT_EQ(icon.guid(), "8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b");
    nlohmann::ordered_json rewritten = icon;
    EXPECT_EQ(rewritten, data["icon"]);

    // A null, an absent member and a null member all read as the empty reference without throwing,
    // so data may leave a reference unset.
    for (const char* unset : {"null", "{}", R"({"guid": ""})", R"({"guid": null})"}) {
        auto reference = nlohmann::json::parse(unset).get<AssetReference>();
        EXPECT_EQ(reference.guid(), "") << unset;
        EXPECT_FALSE(reference.RuntimeKeyIsValid()) << unset;
    }
}

TEST(AssetReferenceTest, JsonOfAnotherShapeIsATypeError) {
    // A bare string is refused even when it holds a valid GUID; the text has to be inside an
    // object. A number as the "guid" member is a type error too, unlike null.
    for (const char* bad : {R"("8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b")", "12", "[]", R"({"guid": 12})"}) {
        auto json = nlohmann::json::parse(bad);
        EXPECT_THROW(json.get<AssetReference>(), nlohmann::json::type_error) << bad;
        EXPECT_THROW(json.get<AssetReferenceT<Texture>>(), nlohmann::json::type_error) << bad;
    }
}

} // namespace
