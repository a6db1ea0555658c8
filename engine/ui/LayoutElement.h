#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes a layout group reads from an element: a value below zero leaves the
// element's own (its graphic's, or its own layout group's) in place. ignoreLayout takes the
// element out of its parent's layout altogether.
class LayoutElement final : public Component {
public:
    LayoutElement();
    ~LayoutElement() override;

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float flexibleWidth() const { return flexibleWidth_; }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

} // namespace engine
