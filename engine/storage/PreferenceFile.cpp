/*
 * Turns a map of preferences into JSON text and back. Write sorts the values by type into three
 * objects; Read lets the parser call a reader that stores each value straight into the caller's
 * map and stops at the first thing that does not fit. CanHold has to pass for keys and strings
 * before Write sees them, because the JSON library throws when it dumps malformed UTF-8. MostBytes
 * bounds the size of Write's text from key and string lengths alone.
 */
#include "engine/storage/PreferenceFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log/Format.h"
#include "engine/storage/JsonSyntaxError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The order matters: Mismatch uses the value as an index into its table of expected types.
enum class Member { Floats, Ints, Strings };

constexpr std::string_view MemberName(Member member) {
    switch (member) {
    case Member::Floats: return "floats";
    case Member::Ints: return "ints";
    case Member::Strings: return "strings";
    }
    return "";
}

// Doubles from here up round to infinity as floats; the shortest text of FLT_MAX reads back a
// little above FLT_MAX.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

// The shortest decimal that reads back as the same float, so the file shows 0.1 rather than
// 0.10000000149011612; the exact double of the float when the shortest one would not.
Json FloatJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    // A float's shortest text has at most nine significant digits plus sign, point and exponent,
    // so it fits and the result needs no error check.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::optional<float> NonFiniteFloat(std::string_view text) {
    if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Takes the file apart event by event, refusing the first thing the writer would not have
// written; nesting deeper than key -> value stops the parse at once.
class PreferenceReader : public nlohmann::json_sax<Json> {
public:
    PreferenceReader(PreferenceValues& values, std::string_view text) : values_(values), text_(text) {}

    const std::string& why() const { return why_; }

    bool null() override { return Mismatch(); }
    bool boolean(bool) override { return Mismatch(); }
    // The parser sends negative whole numbers here and the others to number_unsigned, so both need
    // a range check. Under "floats" a whole number is taken too, so a hand-written 3 reads as 3.0.
    bool number_integer(number_integer_t value) override {
        if (InMember(Member::Floats)) return Store(static_cast<float>(value));
        bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return fits && InMember(Member::Ints) ? Store(static_cast<int>(value)) : Mismatch();
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (InMember(Member::Floats)) return Store(static_cast<float>(value));
        // 2147483647 passes and 2147483648 is refused rather than wrapped to a negative int.
        bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max());
        return fits && InMember(Member::Ints) ? Store(static_cast<int>(value)) : Mismatch();
    }
    bool number_float(number_float_t value, const string_t&) override {
        // Checked as a double, before the cast: 3.4028235e38 is a little above FLT_MAX yet passes
        // and rounds to it, while 3.5e38 is refused.
        bool fits = std::isfinite(value) && std::fabs(value) < kFloatOverflow;
        return fits && InMember(Member::Floats) ? Store(static_cast<float>(value)) : Mismatch();
    }
    bool string(string_t& value) override {
        // Strings come first, so the text "NaN" under "strings" stays text; only under "floats"
        // does it become a number.
        if (InMember(Member::Strings)) return Store(std::move(value));
        if (auto special = NonFiniteFloat(value); special && InMember(Member::Floats)) return Store(*special);
        return Mismatch();
    }
    bool binary(binary_t&) override { return Mismatch(); }

    bool start_object(std::size_t) override {
        // An object may open at the top or as the value of a member just named. Depth 2 is
        // therefore reached only with member_ set, which Mismatch relies on when it dereferences
        // it.
        if (depth_ == 0 || (depth_ == 1 && member_)) {
            ++depth_;
            return true;
        }
        return Mismatch();
    }
    bool key(string_t& name) override {
        // Inside a member every name is a preference key, even "ints"; it is kept until its value
        // arrives.
        if (depth_ == 2) {
            key_ = std::move(name);
            return true;
        }
        for (Member member : {Member::Floats, Member::Ints, Member::Strings}) {
            if (name == MemberName(member)) {
                member_ = member;
                return true;
            }
        }
        why_ = Format("unexpected member \"{0}\"", name);
        return false;
    }
    bool end_object() override {
        // Going from 2 to 1 closes a member, so the next name is looked up as a member again.
        if (--depth_ == 1) member_.reset();
        return true;
    }
    bool start_array(std::size_t) override { return Mismatch(); }
    bool end_array() override { return Mismatch(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // The parser's message is dropped for one that gives only the reason and the place, so no
        // file text reaches the log through it.
        why_ = JsonSyntaxError(text_, position, error).what();
        return false;
    }

private:
    bool InMember(Member member) const { return depth_ == 2 && member_ == member; }

    bool Store(PreferenceValue value) {
        // try_emplace leaves an existing entry alone and says so. All three members share this one
        // map, so "level" under both "ints" and "strings" is refused, and so is a key the caller's
        // map already held.
        if (!values_.try_emplace(key_, std::move(value)).second) {
            why_ = Format("key \"{0}\" appears more than once", key_);
            return false;
        }
        return true;
    }

    bool Mismatch() {
        // The depth tells what was expected: a string for "level" inside "ints" gives "level" in
        // "ints" is not a 32-bit int.
        if (depth_ == 0) {
            why_ = "the top level is not an object";
        } else if (depth_ == 1) {
            why_ = Format("member \"{0}\" is not an object", member_ ? MemberName(*member_) : "");
        } else {
            static constexpr std::string_view expected[] = {"a float", "a 32-bit int", "a string"};
            why_ = Format("\"{0}\" in \"{1}\" is not {2}", key_, MemberName(*member_),
                          expected[static_cast<int>(*member_)]);
        }
        return false;
    }

    PreferenceValues& values_;
    std::string_view text_;
    std::string why_;
    int depth_ = 0;  // 1 inside the top object, 2 inside one of its members
    std::optional<Member> member_;
    std::string key_;
};

// Length of the UTF-8 sequence starting at text[at], or 0 when it is not well formed
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t SequenceLength(std::string_view text, size_t at) {
    // Past the end this gives 0, which no continuation range admits, so a sequence cut short
    // counts as malformed.
    auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    auto continuation = [&](size_t i, unsigned low = 0x80, unsigned high = 0xbf) {
        return byte(i) >= low && byte(i) <= high;
    };
    unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return continuation(at + 1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        // The second byte's range is narrower after some leads: 0xe0 and 0xf0 raise the low end to
        // bar overlong forms, 0xed lowers the high end to bar surrogates, and 0xf4 to stop at
        // U+10FFFF. So ed 9f bf has length 3 and ed a0 80 gives 0.
        unsigned low = lead == 0xe0 ? 0xa0 : 0x80;
        unsigned high = lead == 0xed ? 0x9f : 0xbf;
        return continuation(at + 1, low, high) && continuation(at + 2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        unsigned low = lead == 0xf0 ? 0x90 : 0x80;
        unsigned high = lead == 0xf4 ? 0x8f : 0xbf;
        return continuation(at + 1, low, high) && continuation(at + 2) && continuation(at + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

std::string PreferenceFile::Write(const PreferenceValues& values) {
    Json floats = Json::object(), ints = Json::object(), strings = Json::object();
    for (const auto& [key, value] : values) {
        if (auto* text = std::get_if<std::string>(&value)) strings[key] = *text;
        else if (auto* number = std::get_if<int>(&value)) ints[key] = *number;
        else floats[key] = FloatJson(std::get<float>(value));
    }
    // All three members are written even when empty, so an empty map still gives text that Read
    // accepts.
    Json root = Json::object();
    root[std::string(MemberName(Member::Floats))] = std::move(floats);
    root[std::string(MemberName(Member::Ints))] = std::move(ints);
    root[std::string(MemberName(Member::Strings))] = std::move(strings);
    return root.dump(1, '\t') + "\n";
}

size_t PreferenceFile::MostBytes(const PreferenceValues& values) {
    // An escaped byte takes at most 6 ("\u001f"); a number, its quotes, indents and separators
    // stay within a line's allowance.
    constexpr size_t kEscapedByte = 6, kLine = 64, kFrame = 128;
    // One int under the key "level" gives 128 + 64 + 6 * 5 = 222 bytes, well above its real text.
    size_t bytes = kFrame;
    for (const auto& [key, value] : values) {
        bytes += kLine + kEscapedByte * key.size();
        if (auto* text = std::get_if<std::string>(&value)) bytes += kEscapedByte * text->size();
    }
    return bytes;
}

bool PreferenceFile::Read(std::string_view text, PreferenceValues& values, std::string& why) {
    // Given its own reason here; the parser would call it a syntax error.
    if (text.empty()) {
        why = "the file is empty";
        return false;
    }
    PreferenceReader reader(values, text);
    if (Json::sax_parse(text, &reader)) return true;
    why = reader.why();
    return false;
}

bool PreferenceFile::CanHold(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

} // namespace engine
