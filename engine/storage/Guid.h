#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier; new ones are random (version 4).
class Guid {
public:
    Guid() = default;  // all zero
    explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();
    // Reads the hyphenated form ("00112233-4455-6677-8899-aabbccddeeff") or the 32-digit form,
    // either optionally in braces, hex digits in either case; nullopt for anything else.
    static std::optional<Guid> Parse(std::string_view text);

    // "00112233-4455-6677-8899-aabbccddeeff", lowercase.
    std::string ToString() const;
    // "00112233445566778899aabbccddeeff", lowercase.
    std::string ToCompactString() const;

    bool isEmpty() const { return *this == Guid(); }
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }

    auto operator<=>(const Guid&) const = default;

private:
    std::string ToText(bool hyphens) const;

    std::array<uint8_t, 16> bytes_{};
};

} // namespace engine
