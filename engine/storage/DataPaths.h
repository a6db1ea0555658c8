#pragma once

#include <filesystem>

namespace engine {

// The game's two data folders. Both may be asked for from loader threads.
class DataPaths {
public:
    // Where saved progress lives: the override when set, else $XDG_DATA_HOME/toyeggs, else
    // $HOME/.local/share/toyeggs (XDG_DATA_HOME counts only when absolute, as XDG asks).
    // Created (mkdir -p) the first time it is handed out.
    static std::filesystem::path persistentDataPath();
    // The app's --data-dir; an empty path goes back to the XDG default.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    // The game's shipped data: the folder the app sets, else "<folder of the executable>/data".
    static std::filesystem::path readOnlyDataPath();
    // An empty path goes back to the default.
    static void SetReadOnlyDataPath(const std::filesystem::path& folder);
};

} // namespace engine
