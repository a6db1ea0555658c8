#pragma once

// A saved value that can be written out, or wiped so the next start reads its default.
class IPlayerPrefsData {
public:
    virtual ~IPlayerPrefsData() = default;
    virtual void Save() = 0;
    virtual void Dispose() = 0;
};
