#include "engine/physics/BytesHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

// Runs up to 72 bytes go through every path: single bytes, 8-byte words, and 32-byte stripes
// with what is left after them. No byte of any of them may go unread, and runs of zeros that
// differ only in length must not meet.
TEST(BytesHashTest, EveryByteAndTheLengthCount) {
    std::set<size_t> zeros;
    for (size_t length = 0; length <= 72; ++length) {
        const std::string run(length, '\0');
        const size_t plain = HashBytes(run);
        zeros.insert(plain);
        for (size_t at = 0; at < length; ++at) {
            std::string changed = run;
            changed[at] = '\x01';
            EXPECT_NE(HashBytes(changed), plain) << "byte " << at << " of " << length;
        }
    }
    EXPECT_EQ(zeros.size(), 73u);
}

} // namespace
} // namespace engine
