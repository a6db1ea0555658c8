#pragma once

// Which decoration a room shows; the location phase picks Phase, shelf rooms keep their own.
enum class LocationStyle : int { Phase = 0, ShelfLocked = 1, ShelfOpen = 2 };
