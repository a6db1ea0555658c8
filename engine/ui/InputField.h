#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. A click focuses it; while focused, typed text (UiSystem's
// HandleTextInput, fed from the window's text events, or InsertText) is added at the end,
// filtered by the content type, Backspace takes the last character away and Return ends the
// edit. Pressing anywhere else, or disabling it, ends the edit too. onValueChanged follows
// every change of the text; onEndEdit gets the text when an edit ends. Its text component
// shows the text; the placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Taken as given, though cut to the character limit.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    // Characters (not bytes); 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Adds what the content type accepts of `typed` at the end; refused while not focused.
    void InsertText(const std::string& typed);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool Accepts(uint32_t codepoint) const;
    void Set(std::string text, bool notify);
    void Backspace();
    void Show();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

} // namespace engine
