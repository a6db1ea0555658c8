#pragma once

#include "engine/core/Ref.h"

class LinkModelPart;
class LinkModelPartProjection;

// A loose part and the slot it belongs in.
class LinkPair {
public:
    engine::Ref<LinkModelPart> linkPart;
    engine::Ref<LinkModelPartProjection> correctProjection;

    // Puts the part in its slot at once, flags untouched.
    void Group();
    void HideProjection();
};
