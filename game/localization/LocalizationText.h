#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Localization {

// Puts the publisher's text for its key into the labels on its object, again whenever the
// language changes. A key without a text blanks them. Format values fill the text's "{n}"
// placeholders (the text is data, never code); a text they do not fit is logged by key and the
// labels keep what they showed. The written escape "\n" becomes the rich-text break "<br>".
class LocalizationText : public engine::Behaviour {
public:
    void SetKey(const std::string& key);
    void SetContext(std::vector<std::string> values);
    // The rich label, looked up on the object the first time.
    engine::Text* Label();

    std::string key;
    // The rich text label and the plain one; either may be missing.
    engine::Ref<engine::Text> labelProUGUI;
    engine::Ref<engine::Text> labelUGUI;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindLabels();
    void Render();
    // The text to show, or none when its placeholders do not fit the values.
    std::optional<std::string> RenderedText();
    void Write(const std::string& result);

    std::string text;
    std::vector<std::string> values;
};

} // namespace Localization
