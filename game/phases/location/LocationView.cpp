/*
 * Switches the objects of one room look on or off together, skipping empty references.
 */
#include "game/phases/location/LocationView.h"

void LocationView::Show() const {
    for (const auto& object : viewObjects)
        if (object) object->SetActive(true);
}

void LocationView::Hide() const {
    for (const auto& object : viewObjects)
        if (object) object->SetActive(false);
}
