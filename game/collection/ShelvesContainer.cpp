#include "game/collection/ShelvesContainer.h"

void ShelvesContainer::Hide() { gameObject().SetActive(false); }
