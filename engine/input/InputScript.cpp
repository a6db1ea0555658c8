/*
 * Turns the text of an input script into a time-sorted list of events and hands it to a scene to
 * play. Parse feeds the lines to a ScriptReader, which splits each into fields, looks up the verb
 * and appends one event, or several for a drag. Once all lines are read, the events are sorted and
 * walked to check that each press and release fits the state before it. An error in any step
 * empties the list, so a script plays whole or not at all. Positions stay in top-left pixels until
 * ToRawEvent flips them.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScreenPoint.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The longest line: time, verb and a drag's seven arguments.
constexpr size_t kMaxFields = 9;

// One row of the verb table. The arguments text is both the usage shown in errors and the source
// of field names for Field, so argumentCount must equal the number of words in it.
struct Verb {
    std::string_view name;
    RawInputType type;
    std::string_view arguments;
    size_t argumentCount;
    bool drag = false;
};

// ReadDrag takes its field names from row 3, so drag must stay at that index. A verb with more
// than seven arguments would also need a larger kMaxFields.
constexpr std::array<Verb, 6> kVerbs = {{
    {"down", RawInputType::PointerDown, "<id> <x> <y>", 3},
    {"move", RawInputType::PointerMove, "<id> <x> <y>", 3},
    {"up", RawInputType::PointerUp, "<id> <x> <y>", 3},
    {"drag", RawInputType::PointerDown, "<id> <x0> <y0> <x1> <y1> <seconds> <steps>", 7, true},
    {"key", RawInputType::KeyDown, "<name>", 1},
    {"keyup", RawInputType::KeyUp, "<name>", 1},
}};

// Hostile text goes into the log shortened and printable.
std::string Quoted(std::string_view text) {
    constexpr size_t kMaxShown = 32;
    std::string shown = "'";
    for (size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        shown += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > kMaxShown) shown += "...";
    return shown + "'";
}

// Gives the index-th word of a usage text, counted from 0. For "<id> <x> <y>" and index 1, start
// becomes 5 and the next blank is at 8, which gives "<x>". For the last word no blank is found and
// substr stops at the end of the text. The index must be below the number of words.
std::string_view Field(std::string_view usage, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) start = usage.find(' ', start) + 1;
    return usage.substr(start, usage.find(' ', start) - start);
}

// The fields are views into the line they were split from, so they hold only as long as the
// script's text does.
struct Fields {
    std::array<std::string_view, kMaxFields + 1> text;
    size_t count = 0;
};

// Splits at blanks up to one field more than any line may have, so the extra one can be named.
Fields Split(std::string_view line) {
    Fields fields;
    size_t at = 0;
    while (fields.count < fields.text.size()) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        // The last field has no blank after it; the npos found then is cut down to the end of the
        // line.
        size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        fields.text[fields.count++] = line.substr(at, end - at);
        at = end;
    }
    return fields;
}

// Reads and checks one script, keeping the current line number so that Fail can put it in the
// message. A method that fails has already set error_, so its callers just return false, and Parse
// tells success from an empty error_.
class ScriptReader {
public:
    explicit ScriptReader(std::string_view name) : name_(name) {}

    bool ReadLine(std::string_view line, int lineNumber, std::vector<ScriptedEvent>& events);
    // Walks the sorted events as they will play, pointer by pointer and key by key.
    bool CheckPressOrder(const std::vector<ScriptedEvent>& events);
    std::string& error() { return error_; }

private:
    // Returns false so that a caller can report and leave in one statement.
    bool Fail(std::string_view message) {
        error_ = Format("{0}:{1}: {2}", name_, line_, message);
        return false;
    }
    std::optional<double> Real(std::string_view text, std::string_view field, double low, double high);
    std::optional<int> Whole(std::string_view text, std::string_view field, int low, int high);
    std::optional<int> PointerId(std::string_view text);
    bool ReadPointer(const Verb& verb, double time, const Fields& fields, std::vector<ScriptedEvent>& events);
    bool ReadDrag(double time, const Fields& fields, std::vector<ScriptedEvent>& events);
    bool ReadKey(const Verb& verb, double time, const Fields& fields, std::vector<ScriptedEvent>& events);
    bool Room(std::vector<ScriptedEvent>& events, size_t more);

    std::string_view name_;
    int line_ = 0;
    std::string error_;
};

bool ScriptReader::ReadLine(std::string_view line, int lineNumber, std::vector<ScriptedEvent>& events) {
    line_ = lineNumber;
    // The comment is cut off before splitting, so a '#' ends the line even in the middle of a
    // field. Without one, find gives npos and the whole line is kept.
    Fields fields = Split(line.substr(0, line.find('#')));
    if (fields.count == 0) return true;
    auto time = Real(fields.text[0], "time", 0, InputScript::kMaxSeconds);
    if (!time) return false;
    if (fields.count < 2) return Fail("missing verb after the time");
    auto verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const Verb& v) { return v.name == fields.text[1]; });
    if (verb == kVerbs.end()) return Fail(Format("unknown verb {0}", Quoted(fields.text[1])));
    size_t given = fields.count - 2;
    // The time and the verb are not counted as given. For "1.0 down 0 5" given is 2 of 3, and word
    // 2 of the usage names the missing "<y>".
    if (given < verb->argumentCount)
        return Fail(Format("missing {0} in '{1} {2}'", Field(verb->arguments, given), verb->name, verb->arguments));
    // The first surplus field is named. For a drag that is index 9, the one extra slot that Split
    // fills beyond the longest line.
    if (given > verb->argumentCount)
        return Fail(Format("unexpected {0} after '{1} {2}'", Quoted(fields.text[2 + verb->argumentCount]), verb->name,
                           verb->arguments));
    if (verb->drag) return ReadDrag(*time, fields, events);
    // The argument count alone tells key verbs from pointer verbs, so a new pointer verb with a
    // single argument would end up in ReadKey.
    if (verb->argumentCount == 1) return ReadKey(*verb, *time, fields, events);
    return ReadPointer(*verb, *time, fields, events);
}

std::optional<double> ScriptReader::Real(std::string_view text, std::string_view field, double low, double high) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end must be checked to refuse
    // "12abc". It also accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(Format("{0} {1} is not a number", field, Quoted(text)));
        return std::nullopt;
    }
    if (value < low || value > high) {
        // The limits are whole numbers, shown as such rather than as 1e+05.
        Fail(Format("{0} {1} is out of range ({2} to {3})", field, Quoted(text), static_cast<long long>(low),
                    static_cast<long long>(high)));
        return std::nullopt;
    }
    return value;
}

// Like Real but for integers: "2.5" stops at the point and is refused, and a number too large for
// int comes back as an error from from_chars. Both limits are allowed values.
std::optional<int> ScriptReader::Whole(std::string_view text, std::string_view field, int low, int high) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        Fail(Format("{0} {1} is not a whole number from {2} to {3}", field, Quoted(text), low, high));
        return std::nullopt;
    }
    return value;
}

std::optional<int> ScriptReader::PointerId(std::string_view text) {
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id < PointerEventData::kMouseId ||
        id >= PointerEventData::kMaxFingers) {
        Fail(Format("pointer id {0} is neither the mouse (-1) nor a finger 0-{1}", Quoted(text),
                    PointerEventData::kMaxFingers - 1));
        return std::nullopt;
    }
    return id;
}

// Called before anything is appended, with the full number of events a line will add, so the list
// never grows past kMaxEvents.
bool ScriptReader::Room(std::vector<ScriptedEvent>& events, size_t more) {
    if (events.size() + more <= InputScript::kMaxEvents) return true;
    return Fail(Format("more than {0} events", InputScript::kMaxEvents));
}

bool ScriptReader::ReadPointer(const Verb& verb, double time, const Fields& fields, std::vector<ScriptedEvent>& events) {
    auto id = PointerId(fields.text[2]);
    if (!id) return false;
    auto x = Real(fields.text[3], "<x>", -InputScript::kMaxCoordinate, InputScript::kMaxCoordinate);
    if (!x) return false;
    auto y = Real(fields.text[4], "<y>", -InputScript::kMaxCoordinate, InputScript::kMaxCoordinate);
    if (!y || !Room(events, 1)) return false;
    events.push_back({time, line_, verb.type, *id, Vector2(static_cast<float>(*x), static_cast<float>(*y))});
    return true;
}

bool ScriptReader::ReadDrag(double time, const Fields& fields, std::vector<ScriptedEvent>& events) {
    auto id = PointerId(fields.text[2]);
    if (!id) return false;
    std::array<float, 4> ends{};
    // Fields 3 to 6 are x0, y0, x1 and y1. Their names are words 1 to 4 of the usage, since word 0
    // is the id.
    for (size_t i = 0; i < ends.size(); ++i) {
        auto value = Real(fields.text[3 + i], Field(kVerbs[3].arguments, 1 + i), -InputScript::kMaxCoordinate,
                          InputScript::kMaxCoordinate);
        if (!value) return false;
        ends[i] = static_cast<float>(*value);
    }
    auto seconds = Real(fields.text[7], "<seconds>", 0, InputScript::kMaxSeconds);
    if (!seconds) return false;
    // The range test above lets 0 through because its limits are inclusive, so a drag without
    // duration is refused here.
    if (*seconds <= 0) return Fail(Format("<seconds> {0} must be above 0", Quoted(fields.text[7])));
    auto steps = Whole(fields.text[8], "<steps>", 1, InputScript::kMaxDragSteps);
    // A drag adds a press, one move per step and a release: 10 steps make 12 events.
    if (!steps || !Room(events, static_cast<size_t>(*steps) + 2)) return false;

    Vector2 from(ends[0], ends[1]), to(ends[2], ends[3]);
    events.push_back({time, line_, RawInputType::PointerDown, *id, from});
    for (int step = 1; step <= *steps; ++step) {
        // Steps count from 1, as the press already stands at the start. For "1.00 drag 0 250 480
        // 100 480 0.5 10", step 1 has fraction 0.1 and moves to x 235 at 1.05 s, and step 10 has
        // fraction 1 and reaches x 100 at 1.5 s.
        double fraction = static_cast<double>(step) / *steps;
        Vector2 at = Vector2::LerpUnclamped(from, to, static_cast<float>(fraction));
        events.push_back({time + *seconds * fraction, line_, RawInputType::PointerMove, *id, at});
    }
    // This has the same time as the last move, so it must be appended after it; the stable sort
    // then keeps the release last.
    events.push_back({time + *seconds, line_, RawInputType::PointerUp, *id, to});
    return true;
}

bool ScriptReader::ReadKey(const Verb& verb, double time, const Fields& fields, std::vector<ScriptedEvent>& events) {
    auto key = KeyCodeFromName(fields.text[2]);
    if (!key) return Fail(Format("unknown key {0}", Quoted(fields.text[2])));
    if (!Room(events, 1)) return false;
    // A key event has no pointer. The mouse id fills the field and keeps the index in
    // CheckPressOrder within its array.
    events.push_back({time, line_, verb.type, PointerEventData::kMouseId, Vector2(), *key});
    return true;
}

bool ScriptReader::CheckPressOrder(const std::vector<ScriptedEvent>& events) {
    std::array<bool, PointerEventData::kMaxFingers + 1> pointerDown{};
    std::array<bool, kKeyCodeCount> keyDown{};
    for (const ScriptedEvent& event : events) {
        // After sorting, neighbouring events may come from different lines, so the line number for
        // Fail is taken from the event.
        line_ = event.line;
        // The mouse is -1, so ids are shifted by one: the mouse uses slot 0 and finger 0 uses slot
        // 1.
        bool& down = pointerDown[event.pointerId + 1];
        switch (event.type) {
        case RawInputType::PointerDown:
            if (down) return Fail(Format("pointer {0} is already down", event.pointerId));
            down = true;
            break;
        case RawInputType::PointerMove:
            if (!down && event.pointerId != PointerEventData::kMouseId)
                return Fail(Format("pointer {0} is not down", event.pointerId));
            break;
        case RawInputType::PointerUp:
            if (!down) return Fail(Format("pointer {0} is not down", event.pointerId));
            down = false;
            break;
        case RawInputType::KeyDown:
        case RawInputType::KeyUp: {
            bool& held = keyDown[static_cast<int>(event.key)];
            bool pressing = event.type == RawInputType::KeyDown;
            // A key event must change the key's state. Pressing a held key or releasing one that
            // is up leaves held equal to pressing and is an error; a key still down at the end is
            // accepted.
            if (held == pressing)
                return Fail(Format("key '{0}' is {1}", KeyCodeName(event.key), held ? "already down" : "not down"));
            held = pressing;
            break;
        }
        default: break;
        }
    }
    return true;
}

} // namespace

// The flip is made on each call rather than while parsing, because it depends on the screen at
// that moment.
RawInputEvent ScriptedEvent::ToRawEvent() const {
    return {type, pointerId, ScreenPointFromTopLeft(topLeft.x, topLeft.y), key};
}

InputScript::Result InputScript::Parse(std::string_view text, std::string_view name) {
    Result result;
    if (text.size() > kMaxBytes) {
        result.error = Format("{0}: larger than the limit of {1} bytes", name, kMaxBytes);
        return result;
    }
    ScriptReader reader(name);
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        // The last line may lack a newline; end is then the text's size and the next start lies
        // past it, which ends the loop. A carriage return before the newline is dropped by Split
        // as a blank.
        size_t end = std::min(text.find('\n', start), text.size());
        if (!reader.ReadLine(text.substr(start, end - start), ++lineNumber, result.events)) break;
        start = end + 1;
    }
    if (reader.error().empty()) {
        // The sort must be stable: a drag's last move and its release share one time, and swapping
        // them would make a finger move after it was lifted.
        std::stable_sort(result.events.begin(), result.events.end(),
                         [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
        // The result is not needed here, because a failure leaves its message in the reader and
        // the test below finds it.
        reader.CheckPressOrder(result.events);
    }
    if (!reader.error().empty()) {
        // Events read before the bad line are dropped, which keeps the rule that a result holds
        // either events or an error.
        result.events.clear();
        result.error = std::move(reader.error());
    }
    return result;
}

InputScript::Result InputScript::Load(const std::filesystem::path& path) {
    Files::Problem problem;
    auto text = Files::TryReadText(path, kMaxBytes, problem);
    if (!text) return {{}, problem.reason};
    return Parse(*text, path.string());
}

bool InputScript::Install(Scene& scene, const std::string& path) {
    // The whole script is read and checked before the scene is touched, so a bad one leaves the
    // scene as it was.
    Result script = Load(path);
    if (!script.ok()) {
        Log::Error(script.error);
        return false;
    }
    Log::Info(Format("Input script {0}: {1} events", path, script.events.size()));
    scene.System<InputSystem>();
    scene.System<ScriptedInput>().Play(std::move(script.events));
    return true;
}

} // namespace engine
