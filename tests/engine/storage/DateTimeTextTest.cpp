/*
 * Checks the two text forms of a local time, one for reading and one for file names, in fixed time
 * zones. UseZone switches the zone of the whole process through TZ, and the fixture's destructor
 * restores it. The zone has to be chosen before a time is formatted.
 */
#include "engine/storage/DateTimeText.h"

#include <cstdlib>
#include <optional>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

// Runs the test in a chosen time zone and restores the machine's afterwards.
class DateTimeTextTest : public ::testing::Test {
protected:
    ~DateTimeTextTest() override {
        if (oldZone_) ::setenv("TZ", oldZone_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

    // tzset makes the C library take up the new TZ; changing the variable alone need not affect
    // later conversions.
    void UseZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

private:
    // Read while the fixture is being built, before UseZone can change it, and copied because
    // setenv may invalidate getenv's pointer.
    std::optional<std::string> oldZone_ = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

struct ZoneCase {
    // In POSIX zone strings the number is added to local time to reach UTC, so EET-2 is two hours
    // ahead and EST5 five behind: 10:28:09 in UTC is 05:28:09 there.
    const char* zone;
    std::time_t time;
    const char* text;
    const char* fileName;
};

TEST_F(DateTimeTextTest, FormatsTheLocalTime) {
    const ZoneCase cases[] = {
        {"UTC0", 0, "1970-01-01 00:00:00", "1970-01-01_00-00-00"},
        {"UTC0", 1798280889, "2026-12-26 10:28:09", "2026-12-26_10-28-09"},
        {"UTC0", 1709193903, "2024-02-29 08:05:03", "2024-02-29_08-05-03"},
        // Two hours east of UTC: the local day has already turned.
        {"EET-2", 1798327800, "2026-12-27 01:30:00", "2026-12-27_01-30-00"},
        {"EST5", 1798280889, "2026-12-26 05:28:09", "2026-12-26_05-28-09"},
    };
    for (const ZoneCase& c : cases) {
        UseZone(c.zone);
        EXPECT_EQ(DateTimeText::Local(c.time), c.text) << c.zone << " " << c.time;
        EXPECT_EQ(DateTimeText::LocalForFileName(c.time), c.fileName) << c.zone << " " << c.time;
    }
}

TEST_F(DateTimeTextTest, NowIsTheCurrentTime) {
    UseZone("UTC0");
    // The second may turn between the calls, so the text may match the time taken before or after
    // them.
    std::time_t before = std::time(nullptr);
    std::string now = DateTimeText::LocalNow();
    std::string fileName = DateTimeText::LocalNowForFileName();
    std::time_t after = std::time(nullptr);
    EXPECT_TRUE(now == DateTimeText::Local(before) || now == DateTimeText::Local(after)) << now;
    EXPECT_TRUE(fileName == DateTimeText::LocalForFileName(before) || fileName == DateTimeText::LocalForFileName(after))
        << fileName;
    EXPECT_TRUE(testing::MatchesMask(fileName, "dddd-dd-dd_dd-dd-dd")) << fileName;
}

} // namespace
} // namespace engine
