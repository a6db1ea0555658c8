/*
 * Keeps a 32-bit mask per layer, where bit b of masks[a] says whether a and b collide, and a
 * counter by which readers notice a change.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <array>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::array<uint32_t, 32> masks = [] {
    std::array<uint32_t, 32> all;
    all.fill(0xFFFFFFFFu);
    return all;
}();
unsigned changes = 0;

bool IsLayer(int layer) { return layer >= 0 && layer < 32; }

} // namespace

bool LayerCollisionMatrix::Collides(int a, int b) {
    // The range tests come first because they guard both the array index and the shift; a layer
    // outside 0-31 collides with nothing.
    return IsLayer(a) && IsLayer(b) && (masks[a] >> b & 1u) != 0;
}

uint32_t LayerCollisionMatrix::MaskOf(int layer) { return IsLayer(layer) ? masks[layer] : 0u; }

bool LayerCollisionMatrix::SetIgnored(int a, int b, bool ignore) {
    if (!IsLayer(a) || !IsLayer(b)) {
        Log::Error(Format("IgnoreLayerCollision: layers {0} and {1} must be between 0 and 31", a, b));
        return false;
    }
    // Both rows are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of
    // masks[3] and bit 3 of masks[5].
    if (ignore) {
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    } else {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    }
    ++changes;
    return true;
}

unsigned LayerCollisionMatrix::version() { return changes; }

} // namespace engine
