#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/phases/sticker/StickerModel.h"
#include "tests/game/phases/assembly/LinkPhaseFixture.h"

namespace linktest {
namespace {

using engine::LogLevel;
using linktest::PrintTo;
using engine::Vector3;

class LinkPhaseTest : public LinkPhaseFixture {
protected:
    void EndOnCompletion() {
        onComplete = [this] { phase->End(); };
    }
    // Part 1 waits for part 0, part 2 goes in, then part 0 goes in and snaps part 1: the toy
    // reports twice, 0.075 s apart.
    void ConnectLastWithASnappedChild() {
        ASSERT_FALSE(Release(toy, 1)) << "waits for part 0";
        ASSERT_TRUE(Release(toy, 2));
        world.StepSeconds(0.3);
        ASSERT_TRUE(Release(toy, 0));
    }
};

enum class Source { Stash, Preset, Set };
struct SourceCase {
    const char* name;
    Source source;
};

class LinkPhaseSourceTest : public LinkPhaseTest, public ::testing::WithParamInterface<SourceCase> {};

// Wherever the toy comes from, it stands on the stand, out of the phase, stored, its parts on the pads.
TEST_P(LinkPhaseSourceTest, TheToyIsTakenStoredAndLaidOut) {
    const Source source = GetParam().source;
    StickerModel* stickers = nullptr;
    if (source == Source::Stash) {
        StashToy();
        stickers = &toy.model->gameObject().AddComponent<StickerModel>();
    }
    if (source == Source::Set) ChooseSet("Crab");
    StartPhase({.presetToy = source == Source::Preset});

    ASSERT_TRUE(GameStash::linkModel);
    EXPECT_EQ(GameStash::linkModel.get(), toy.model);
    EXPECT_EQ(phase->linkModel.get(), toy.model);
    EXPECT_EQ(toy.model->transform().parent(), nullptr);
    EXPECT_TRUE(toy.model->gameObject().activeInHierarchy());
    EXPECT_EQ(toy.model->transform().position(), kModelSpot);
    for (int i = 0; i < toytest::Toy::kParts; ++i)
        EXPECT_EQ(toy.part(i).transform().parent(), container->spots[static_cast<size_t>(i)].get()) << "part " << i;
    if (stickers) {
        EXPECT_FALSE(stickers->enabled());
    }
    if (source == Source::Set) {
        EXPECT_EQ(toy.model->gameObject().name(), "Crab");
    }
    if (source == Source::Preset) {
        EXPECT_EQ(toy.model->gameObject().name(), "preset");
    }
    EXPECT_EQ(VoicesOf(startClip), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);

    // The toy outlives the phase.
    phase->End();
    phase->Clear();
    world.Step();
    EXPECT_TRUE(GameStash::linkModel);
    EXPECT_TRUE(toy.model->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Sources, LinkPhaseSourceTest,
                         ::testing::Values(SourceCase{"stash", Source::Stash}, SourceCase{"preset", Source::Preset},
                                           SourceCase{"set", Source::Set}),
                         CaseName());

// As the camera arrives, the stashed toy's sticker pictures and glitter maps start loading;
// a sticker without a glitter map asks for none.
TEST_F(LinkPhaseTest, TheStickersStartLoadingAsTheCameraArrives) {
    StashToy();
    auto& stickers = toy.model->gameObject().AddComponent<StickerModel>();
    stickers.stickerSetData = std::make_shared<StickerSetData>();
    StickerInfo glittering;
    glittering.sprite = engine::AssetReferenceT<engine::Sprite>(fakes.Guid("Sticker"));
    glittering.glitterMap = engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("Glitter"));
    StickerInfo plain;
    plain.sprite = glittering.sprite;
    stickers.stickerSetData->stickerInfos = {glittering, plain};
    StartPhase();
    world.StepSeconds(0.9);
    EXPECT_EQ(fakes.Loads("Sticker"), 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(fakes.Loads("Sticker"), 1);
    EXPECT_EQ(fakes.Loads("Glitter"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);
}

struct NoToyCase {
    const char* name;
    const char* set;  // nullptr: none chosen
    const char* error;
};

class LinkPhaseNoToyTest : public LinkPhaseTest, public ::testing::WithParamInterface<NoToyCase> {};

// Nothing to assemble: an error naming the phase (and the toy), and the level goes on a frame later.
TEST_P(LinkPhaseNoToyTest, WithoutAToyThePhaseCompletesAFrameLater) {
    if (GetParam().set) ChooseSet(GetParam().set);
    EndOnCompletion();
    StartPhase();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, std::string("LinkPhase: ") + GetParam().error));
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(completions, 1);
    world.StepSeconds(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(GameStash::linkModel);
    EXPECT_FALSE(phase->isTutorialActive) << "no tutorial for a skipped step";
    EXPECT_EQ(ChunkReports().size(), 2u) << "the chunk still opens and closes";
}

INSTANTIATE_TEST_SUITE_P(
    Toys, LinkPhaseNoToyTest,
    ::testing::Values(NoToyCase{"noSet", nullptr, "no toy was handed over, none is preset and no set is chosen"},
                      NoToyCase{"notLoading", "Broken", "the toy 'Broken' did not load"},
                      NoToyCase{"noLinkModel", "Empty", "the toy 'Empty' carries no LinkModel"}),
    CaseName());

// The chunk opens at Play with its log line and closes at End with its own; End leaves the
// phase object inactive and the toy untouched.
TEST_F(LinkPhaseTest, TheLinkChunkOpensAtPlayAndClosesAtEnd) {
    StashToy();
    StartPhase();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "link chunk start"), 1);
    auto reports = ChunkReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["event"], "trackChunkStarted");
    EXPECT_EQ(reports[0]["args"], nlohmann::json({{"name", "Link"}, {"sequenceNumber", 4}}));
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 0);
    Settle();
    phase->End();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 1);
    reports = ChunkReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["event"], "trackChunkCompleted");
    EXPECT_FALSE(phase->gameObject().activeSelf());
    EXPECT_TRUE(toy.model->gameObject().activeInHierarchy());
}

// Seen the first time: the overlay at once as the camera arrives (1 s), the flag saved.
TEST_F(LinkPhaseTest, TheFirstTutorialShowsAsTheCameraArrivesAndIsRecorded) {
    PlayerData::Instance()->tutorials.EditValue().linkModelShowed = false;
    StashToy();
    StartPhase();
    world.StepSeconds(0.9);
    EXPECT_FALSE(phase->isTutorialActive);
    world.StepSeconds(0.15);
    EXPECT_TRUE(phase->isTutorialActive);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(PlayerData::Instance()->tutorials.Value().linkModelShowed);
    EXPECT_NE(Stored("tutorials").find("\"linkModelShowed\":true"), std::string::npos);
}

class LinkPhaseFrameTest : public LinkPhaseTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    LinkPhaseFrameTest() { world.SetFrameTime(GetParam().frame); }
    double frame() const { return GetParam().frame; }
};

// Already seen: the overlay 3 s after the camera arrives; a grip stops that wait and hides it,
// each release starts it again.
TEST_P(LinkPhaseFrameTest, TheTutorialComesBack3SecondsAfterEachRelease) {
    StashToy();
    StartPhase();
    Settle();
    EXPECT_FALSE(phase->isTutorialActive);
    Down(PartCentre(0));
    world.Step();
    ASSERT_EQ(linker->partInGrip.get(), &toy.part(0));
    EXPECT_EQ(VoicesOf(pickClip), 1);
    world.StepSeconds(3.5);
    EXPECT_FALSE(phase->isTutorialActive) << "the grip stopped the wait begun on arrival";
    Up(PartCentre(0));
    world.Step();
    EXPECT_EQ(VoicesOf(releaseClip), 1);
    const double took = StepUntil([&] { return phase->isTutorialActive; }, 5);
    EXPECT_NEAR(took, 3 - frame(), frame() + 1e-4);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
}

// The last part connects and snaps its waiting child: two reports from the toy, one sound, one
// completion 2.5 s after the first, which ends and clears the phase from inside its handler.
TEST_P(LinkPhaseFrameTest, TheLastConnectionCompletesThePhaseOnce) {
    StashToy();
    int reports = 0;
    double firstReport = -1;
    toy.model->OnComplete.Add([&] {
        if (reports++ == 0) firstReport = engine::Time::timeAsDouble();
    });
    double completedAt = -1;
    onComplete = [&] {
        completedAt = engine::Time::timeAsDouble();
        phase->End();
        phase->Clear();
    };
    StartPhase();
    Settle();
    ConnectLastWithASnappedChild();
    StepUntil([&] { return reports >= 2; }, 1);
    ASSERT_EQ(reports, 2);
    EXPECT_EQ(VoicesOf(completeClip), 1);
    EXPECT_TRUE(phase->isCompleted);
    world.StepSeconds(0.8);
    EXPECT_TRUE(completeFx->isPlaying());
    world.StepSeconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - firstReport, 2.5, frame() + 1e-4);
    EXPECT_EQ(VoicesOf(completeClip), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 1);
    EXPECT_EQ(phase.get(), nullptr) << "cleared";
    EXPECT_TRUE(toy.model->gameObject().activeInHierarchy());
}

// The level flow only ends the phase: the second report's sequence dies with the deactivation.
TEST_F(LinkPhaseTest, AnEndedPhaseReportsNoSecondCompletion) {
    StashToy();
    EndOnCompletion();
    StartPhase();
    Settle();
    ConnectLastWithASnappedChild();
    world.StepSeconds(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(phase->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LinkPhaseFrameTest,
                         kFrameCases,
                         CaseName());

} // namespace
} // namespace linktest
