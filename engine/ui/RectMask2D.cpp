#include "engine/ui/RectMask2D.h"

#include "engine/ui/UiChanges.h"

namespace engine {

RectMask2D::RectMask2D() { UiChanges::Touch(); }

RectMask2D::~RectMask2D() { UiChanges::Touch(); }

void RectMask2D::OnEnable() { UiChanges::Touch(); }

void RectMask2D::OnDisable() { UiChanges::Touch(); }

} // namespace engine
