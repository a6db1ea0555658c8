#pragma once

#include <any>
#include <map>
#include <string>

namespace Dorvik::SaveKeeper {

// One kept snapshot of the saved progress, under a label.
struct SaveContainer {
    std::string id;
    std::string device;
    std::string version;
    std::string label;
    std::string description;
    std::string date;
    std::map<std::string, std::any> values;
};

} // namespace Dorvik::SaveKeeper
