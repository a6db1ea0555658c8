/*
 * Raises OnPointerDownAction for each pointer press and drops the event data.
 */
#include "game/interface/PointerDetecter.h"

void PointerDetecter::OnPointerDown(engine::PointerEventData&) { OnPointerDownAction.Raise(); }
