#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Logs the exception being handled as "Exception in <where>: <what>" ("Exception in <where>"
// for one that is not a std::exception). Call it inside a catch block only.
void LogCurrentException(std::string_view where);

// Runs code on someone's behalf (a hook, an event handler): an exception it throws is logged
// and goes no further, so the caller goes on with the others. `where` names the culprit and is
// only asked when something was thrown.
template <typename Where, typename Call>
void CallLogged(Where&& where, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        LogCurrentException(where());
    }
}

} // namespace engine
