#pragma once

// A decoration of a shelf that appears when its set is complete.
class IShelfEnvironmentItem {
public:
    virtual ~IShelfEnvironmentItem() = default;
    virtual void Show(bool immediate) = 0;
    virtual void Hide(bool immediate) = 0;
};
