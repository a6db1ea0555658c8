#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// Reports what is wrong in one file once per kind of fault, with a count: a file of two million
// bad entries gives a line per kind, not two million lines. Each kind is logged as its first
// message, followed by " (and N more like it)" when it repeated, in the order the kinds first
// came, when the report goes out of scope.
class RepeatedErrors {
public:
    explicit RepeatedErrors(LogLevel level = LogLevel::Error) : level_(level) {}
    ~RepeatedErrors();
    RepeatedErrors(const RepeatedErrors&) = delete;
    RepeatedErrors& operator=(const RepeatedErrors&) = delete;

    // `kind` leaves out the details that differ between faults of one kind (the pattern their
    // messages are made from does), and comes from a fixed set. `makeMessage` runs only for the
    // first fault of its kind.
    template <typename MakeMessage>
    void Add(std::string_view kind, MakeMessage&& makeMessage) {
        if (Kind* seen = Find(kind)) {
            ++seen->more;
            return;
        }
        kinds_.push_back({std::string(kind), std::forward<MakeMessage>(makeMessage)(), 0});
    }

private:
    struct Kind {
        std::string name;
        std::string first;
        size_t more;
    };
    Kind* Find(std::string_view kind);

    LogLevel level_;
    std::vector<Kind> kinds_;
};

} // namespace engine
