#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/LetterMesh.h"
#include "content/templates/TitleLetters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "tests/game/support/GameTest.h"

namespace {

constexpr float kRadius = 0.48f;
constexpr float kMaxHeight = 0.26f;
constexpr float kDegrees = 130;

class TitleLettersTest : public gametest::GameTest {
protected:
    // The word on a fresh spot: each letter's visual mesh, left to right.
    std::vector<std::shared_ptr<engine::Mesh>> Spell(const std::string& word, float maxHeight = kMaxHeight) {
        engine::GameObject& spot = engine::GameObject::Create("Spot");
        TitleLetters::Build(spot.transform(), word, kRadius, maxHeight, kDegrees,
                            ToonMaterial::Plastic("Letters", engine::Color::white()));
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
        for (engine::Transform* letter : spot.transform().children())
            meshes.push_back(letter->GetChild(0)->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh());
        engine::Destroy(spot);
        world.Step();
        return meshes;
    }

    static void ExpectSameShape(const engine::Mesh& made, const engine::Mesh& fresh, const std::string& label) {
        EXPECT_EQ(made.vertices(), fresh.vertices()) << label;
        EXPECT_EQ(made.normals(), fresh.normals()) << label;
        EXPECT_EQ(made.tangents(), fresh.tangents()) << label;
        EXPECT_EQ(made.triangles(), fresh.triangles()) << label;
    }
};

// Words prepared on another thread while the same words are spelled here: every letter is the
// shape a fresh build at the word's height gives, and a second spelling reuses those meshes.
TEST_F(TitleLettersTest, WordsPreparedAheadWhileSpelledHereComeOutAsBuiltOnTheSpot) {
    const std::vector<std::string> words{"Heroes", "Mages", "Christmas", "Halloween", "Blocks", "Hipsters", "Jig Saw"};
    std::thread ahead([&] {
        for (const std::string& word : words) TitleLetters::Prepare(word, kRadius, kMaxHeight, kDegrees);
    });
    std::vector<std::vector<std::shared_ptr<engine::Mesh>>> spelled;
    for (const std::string& word : words) spelled.push_back(Spell(word));
    ahead.join();
    for (size_t w = 0; w < words.size(); ++w) {
        const TitleLetters::Layout layout = TitleLetters::LayOut(words[w], kRadius, kMaxHeight, kDegrees);
        ASSERT_EQ(spelled[w].size(), layout.letters.size()) << words[w];
        const auto again = Spell(words[w]);
        for (size_t i = 0; i < layout.letters.size(); ++i) {
            const std::string label = words[w] + " #" + std::to_string(i);
            ASSERT_TRUE(spelled[w][i]) << label;
            EXPECT_EQ(again[i], spelled[w][i]) << label;
            ExpectSameShape(*spelled[w][i], *LetterMesh::Build(layout.letters[i].letter, layout.height), label);
        }
    }
}

// Two heights a hair apart: each word's letters are built at its own height, whichever came first.
TEST_F(TitleLettersTest, HeightsAHairApartEachGetTheirOwnLetters) {
    const float close[] = {0.2001f, 0.2004f};
    for (float maxHeight : close) {
        const auto meshes = Spell("O", maxHeight);
        ASSERT_EQ(meshes.size(), 1u);
        const float height = TitleLetters::LayOut("O", kRadius, maxHeight, kDegrees).height;
        ExpectSameShape(*meshes[0], *LetterMesh::Build('O', height), std::to_string(maxHeight));
    }
}

// Letters are capitals leaning one way then the other; a space takes room but no letter.
TEST_F(TitleLettersTest, TheLayoutSkipsWhatHasNoStrokesAndAlternatesTheLean) {
    const TitleLetters::Layout layout = TitleLetters::LayOut("ab c", kRadius, kMaxHeight, kDegrees);
    ASSERT_EQ(layout.letters.size(), 3u);
    EXPECT_EQ(layout.letters[0].letter, 'A');
    EXPECT_EQ(layout.letters[2].letter, 'C');
    EXPECT_EQ(layout.letters[0].lean, -layout.letters[1].lean);
    EXPECT_EQ(layout.letters[1].lean, -layout.letters[2].lean);
    const float gapAB = layout.letters[1].angle - layout.letters[0].angle;
    const float gapBC = layout.letters[2].angle - layout.letters[1].angle;
    EXPECT_GT(gapBC, gapAB) << "the space widens the gap";
}

} // namespace
