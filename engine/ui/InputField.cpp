#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

size_t CountCharacters(const std::string& text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) RichText::DecodeUtf8(text, at);
    return count;
}

// The text cut to `limit` characters (0 keeps it whole).
std::string CutToLimit(std::string text, int limit) {
    if (limit <= 0) return text;
    size_t at = 0;
    for (int count = 0; at < text.size() && count < limit; ++count) RichText::DecodeUtf8(text, at);
    text.resize(at);
    return text;
}

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    text = CutToLimit(std::move(text), characterLimit_);
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent_.get()) {
        // What the player typed is shown as typed, never read as tags.
        shown->SetSupportRichText(false);
        shown->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.get()) placeholder->SetEnabled(text_.empty());
}

bool InputField::Accepts(uint32_t c) const {
    switch (contentType_) {
    case ContentType::Standard: return c >= 0x20 && c != 0x7F;
    case ContentType::IntegerNumber:
        return (c >= '0' && c <= '9') || (c == '-' && text_.empty());
    case ContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && text_.empty()) ||
               ((c == '.' || c == ',') && text_.find('.') == std::string::npos);
    }
    return false;
}

void InputField::InsertText(const std::string& typed) {
    if (!focused_ || !IsInteractable()) return;
    std::string before = text_;
    size_t limit = static_cast<size_t>(characterLimit_);
    size_t room = limit > 0 ? limit - std::min(limit, CountCharacters(text_)) : typed.size();
    for (size_t at = 0; at < typed.size() && room > 0;) {
        uint32_t c = RichText::DecodeUtf8(typed, at);
        if (!Accepts(c)) continue;
        // Decimal commas are written as points, so the text always parses.
        AppendUtf8(text_, contentType_ == ContentType::DecimalNumber && c == ',' ? '.' : c);
        --room;
    }
    if (text_ == before) return;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<uint8_t>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.resize(cut);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    UiSystem& system = gameObject().scene().System<UiSystem>();
    if (InputField* other = system.focusedInputField(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    system.SetFocusedInputField(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (auto* system = gameObject().scene().FindSystem<UiSystem>(); system && system->focusedInputField() == this)
        system->SetFocusedInputField(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdate() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

} // namespace engine
