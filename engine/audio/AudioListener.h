#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where spatial sound is heard from: the last enabled listener's transform.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
