#pragma once

namespace UI {

// A panel, HUD or widget of the canvas that the screen manager shows and hides.
class IScreenElement {
public:
    virtual ~IScreenElement() = default;
    virtual void Show(bool immediately) = 0;
    virtual void Hide(bool immediately) = 0;
};

} // namespace UI
