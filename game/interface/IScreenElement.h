#pragma once

namespace UI {

// A panel, HUD or widget of the canvas that the screen manager shows and hides.
class IScreenElement {
public:
    // How long an element takes to fade in or out.
    static constexpr float kFadeDuration = 0.3f;

    virtual ~IScreenElement() = default;
    // Activates the element's object and makes it visible, at once or with its fade.
    virtual void Show(bool immediately) = 0;
    // Makes the element invisible and deactivates its object, at once or at the end of its fade.
    virtual void Hide(bool immediately) = 0;
};

} // namespace UI
