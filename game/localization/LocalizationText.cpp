/*
 * Takes a key's text through look-up, the filling in of values, the conversion of breaks and the
 * writing to the labels. A new key, new values, enabling and a language change each run this whole
 * path again. The component listens for language changes only while enabled; OnEnable renders anew
 * and so makes up for a change missed in between.
 */
#include "game/localization/LocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/interface/Moravel.h"
#include "game/localization/LocalizationWraper.h"

namespace Localization {

namespace {

// The two characters backslash and "n", as translators write a line break.
constexpr std::string_view kWrittenBreak = "\\n";
constexpr std::string_view kRichBreak = "<br>";

std::string WithRichBreaks(std::string text) {
    // The search goes on behind the break just put in: one found at 1 is replaced by four
    // characters, and the next search starts at 5.
    for (size_t at = text.find(kWrittenBreak); at != std::string::npos; at = text.find(kWrittenBreak, at + kRichBreak.size()))
        text.replace(at, kWrittenBreak.size(), kRichBreak);
    return text;
}

} // namespace

void LocalizationText::SetKey(const std::string& newKey) {
    // Kept even when no label has been found yet; OnEnable renders it later.
    key = newKey;
    Render();
}

void LocalizationText::SetContext(std::vector<std::string> newValues) {
    values = std::move(newValues);
    Render();
}

engine::Text* LocalizationText::Label() {
    if (!labelProUGUI) FindLabels();
    return labelProUGUI.get();
}

void LocalizationText::OnEnable() {
    // Has to come before Render, which writes only to labels already found.
    FindLabels();
    Render();
    LocalizationWraper::OnChangeLanguage.Add(this, &LocalizationText::Render);
}

void LocalizationText::OnDisable() { LocalizationWraper::OnChangeLanguage.Remove(this, &LocalizationText::Render); }

void LocalizationText::FindLabels() {
    engine::Text* own = GetComponent<engine::Text>();
    if (!own) return;
    // Labels assigned beforehand are kept; the object's own text fills the rich or the plain
    // place, depending on its rich-text support.
    if (!labelProUGUI && own->supportRichText()) labelProUGUI = own;
    if (!labelUGUI && !own->supportRichText()) labelUGUI = own;
}

void LocalizationText::Render() {
    std::string result;
    if (Moravel::hasLocalizedMessage(key)) {
        text = Moravel::getLocalizedString(key);
        std::optional<std::string> rendered = RenderedText();
        if (!rendered) {
            engine::Log::Error(engine::Format(
                "LocalizationText: the text of \"{0}\" does not fit its {1} values; the label keeps its text", key,
                values.size()));
            return;
        }
        result = *rendered;
    }
    Write(result);
}

std::optional<std::string> LocalizationText::RenderedText() {
    // Without values the text skips formatting, so braces in it are shown as they stand.
    if (values.empty()) return WithRichBreaks(text);
    std::optional<std::string> formatted = engine::TryFormatIndexed(text, values);
    if (!formatted) return std::nullopt;
    // Converted after the filling, so a written break inside a value becomes a rich one too.
    return WithRichBreaks(*formatted);
}

void LocalizationText::Write(const std::string& result) {
    if (labelProUGUI) labelProUGUI->SetText(result);
    if (labelUGUI) labelUGUI->SetText(result);
}

} // namespace Localization
