#pragma once

namespace Dorvik::SaveKeeper {

// Where a save keeper would read and write the saved progress. Nothing is stored yet, so the
// providers hold nothing.
class SaveProvider {
public:
    virtual ~SaveProvider() = default;

protected:
    SaveProvider() = default;
};

// The providers over the platform's preference store.
class PlayerPrefsProvider : public SaveProvider {
protected:
    PlayerPrefsProvider() = default;
};

} // namespace Dorvik::SaveKeeper
