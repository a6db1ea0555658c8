/*
 * Copies the label's text to the world mesh in late update, and only when the two differ.
 */
#include "content/templates/LocalizedTextMesh.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/localization/LocalizationText.h"

void LocalizedTextMesh::OnLateUpdate() {
    if (!localization || !localization->enabled() || !source || !target) return;
    if (target->text() != source->text()) target->SetText(source->text());
}
