#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class TextMesh;
} // namespace engine
namespace Localization {
class LocalizationText;
}

// Localized texts land in UI labels; a label in the world is a text mesh. While the
// localization on this object is enabled, its (undrawn) label's text is copied to the mesh.
class LocalizedTextMesh : public engine::Behaviour {
public:
    engine::Ref<Localization::LocalizationText> localization;
    engine::Ref<engine::Text> source;
    engine::Ref<engine::TextMesh> target;

protected:
    void OnLateUpdate() override;
};
