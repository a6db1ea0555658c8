#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// The look of every model set the collection ships, in the order the default egg flow plays
// them.
class CollectionArt {
public:
    static const std::vector<SetArt>& Sets();
};
