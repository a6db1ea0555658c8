/*
 * Makes, reads and prints 16-byte identifiers. NewGuid fills the bytes from a random engine kept
 * per thread, so callers need no lock, then stamps the version and variant bits. Parse and ToText
 * share one rule for where hyphens stand, so both printed forms read back to the same bytes.
 */
#include "engine/storage/Guid.h"

#include <random>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Byte positions after which the hyphenated form puts a '-'.
constexpr bool HyphenAfter(size_t byte) { return byte == 3 || byte == 5 || byte == 7 || byte == 9; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

} // namespace

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> bytes;
    auto& generator = Generator();
    for (size_t i = 0; i < bytes.size(); i += 8) {
        uint64_t word = generator();
        // Lowest byte first: a word ending in hex 0201 puts 0x01 in bytes[i] and 0x02 in bytes[i +
        // 1].
        for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    // Must follow the fill, which would overwrite these bits: a random 0xab becomes 0x4b here, and
    // 0xff in byte 8 becomes 0xbf.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    // The length alone picks the form: 32 digits, or 36 with four hyphens. A lone brace is not
    // stripped and fails here or as a digit.
    bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;

    std::array<uint8_t, 16> bytes;
    size_t at = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        int high = HexValue(text[at]);
        int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
        at += 2;
        // After byte 3 `at` is 8, the first hyphen's place; the length check above keeps these
        // indexes inside the text.
        if (hyphens && HyphenAfter(i) && text[at++] != '-') return std::nullopt;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const { return ToText(true); }

std::string Guid::ToCompactString() const { return ToText(false); }

std::string Guid::ToText(bool hyphens) const {
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        text += kHexDigits[bytes_[i] >> 4];
        text += kHexDigits[bytes_[i] & 0x0f];
        if (hyphens && HyphenAfter(i)) text += '-';
    }
    return text;
}

} // namespace engine
