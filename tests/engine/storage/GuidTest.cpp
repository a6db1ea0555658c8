/*
 * Checks the id type from both ends: fresh ids must be random version 4 and must not repeat, and
 * text must parse back to the same id or be refused. Formatting and parsing are tested against
 * each other, so an id printed with or without hyphens has to return equal. A set collects the ids
 * from the main thread and from eight others, and a failed insert reveals a repeat.
 */
#include "engine/storage/Guid.h"

#include <set>
#include <thread>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

TEST(GuidTest, NewGuidsAreRandomVersion4InBothTextForms) {
    std::set<Guid> seen;
    for (int i = 0; i < 2000; ++i) {
        Guid guid = Guid::NewGuid();
        std::string text = guid.ToString(), compact = guid.ToCompactString();
        ASSERT_TRUE(testing::MatchesMask(text, "hhhhhhhh-hhhh-4hhh-hhhh-hhhhhhhhhhhh")) << text;
        // Index 19 is the first digit of the fourth group: 8+1+4+1+4+1 characters come before it.
        // The variant fixes its top two bits to 10, which leaves 8, 9, a or b.
        ASSERT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;  // the variant
        std::erase(text, '-');
        ASSERT_EQ(compact, text);
        EXPECT_TRUE(seen.insert(guid).second) << "repeated " << guid.ToString();
    }
    // Each thread seeds its own generator; no two may run in step.
    std::vector<Guid> fromThreads(8);
    std::vector<std::thread> threads;
    // The vector already has its eight elements, so the references stay good and each thread
    // writes only its own slot. The slots are read after every join.
    for (Guid& slot : fromThreads) threads.emplace_back([&slot] { slot = Guid::NewGuid(); });
    for (auto& thread : threads) thread.join();
    for (const Guid& guid : fromThreads) EXPECT_TRUE(seen.insert(guid).second) << "repeated " << guid.ToString();
}

TEST(GuidTest, ParseReadsBothFormsInEitherCase) {
    const std::string hyphenated = "00112233-4455-6677-8899-aabbccddeeff";
    const std::string compact = "00112233445566778899aabbccddeeff";
    for (const std::string& text :
         {hyphenated, compact, std::string("00112233-4455-6677-8899-AABBCCDDEEFF"), "{" + hyphenated + "}",
          "{" + compact + "}"}) {
        auto guid = Guid::Parse(text);
        ASSERT_TRUE(guid) << text;
        EXPECT_EQ(guid->ToString(), hyphenated);
        EXPECT_EQ(guid->ToCompactString(), compact);
        EXPECT_EQ(guid->bytes()[0], 0x00);
        EXPECT_EQ(guid->bytes()[15], 0xff);
    }
    Guid fresh = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(fresh.ToString()), fresh);
    EXPECT_EQ(Guid::Parse(fresh.ToCompactString()), fresh);
    EXPECT_TRUE(Guid::Parse("00000000-0000-0000-0000-000000000000")->isEmpty());
    EXPECT_FALSE(fresh.isEmpty());
}

TEST(GuidTest, ParseRefusesAnythingElse) {
    for (const char* text : {
             "",
             "{}",
             "00112233-4455-6677-8899-aabbccddeef",    // short
             "00112233-4455-6677-8899-aabbccddeeff0",  // long
             "0011223-34455-6677-8899-aabbccddeeff",   // hyphen misplaced
             "00112233-4455-6677-8899_aabbccddeeff",   // not a hyphen
             "00112233-4455-6677-8899-aabbccddeegf",   // not hex
             "00112233445566778899aabbccddeefg",
             "0x112233445566778899aabbccddeeff",
             "{00112233-4455-6677-8899-aabbccddeeff",  // unclosed
             "-0112233-4455-6677-8899-aabbccddeeff",
         }) {
        EXPECT_EQ(Guid::Parse(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace engine
