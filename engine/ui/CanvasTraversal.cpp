/*
 * Condenses the hierarchy under a canvas into one 64-bit hash, to be compared with an earlier one.
 * Digest visits nodes in pre-order and threads the same hash through them all. Sizes and anchors
 * are not read, so a change to those alone leaves the signature as it was.
 */
#include "engine/ui/CanvasTraversal.h"

#include <cstring>

namespace engine {
namespace {

void Mix(uint64_t& hash, uint64_t value) {
    // XOR followed by a multiply makes the result depend on the order of the values, which is how
    // sibling order shows up.
    hash ^= value;
    hash *= 0x100000001b3ull;
}

void MixFloats(uint64_t& hash, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        Mix(hash, bits);
    }
}

} // namespace

uint64_t CanvasTraversal::PoseSignature(const Canvas& canvas) {
    uint64_t hash = 0xcbf29ce484222325ull;
    Digest(canvas.rectTransform(), hash);
    return hash;
}

void CanvasTraversal::Digest(const RectTransform& node, uint64_t& hash) {
    const GameObject& object = node.gameObject();
    // The address tells apart two nodes with equal poses, and makes the hash meaningful only
    // within one run.
    Mix(hash, reinterpret_cast<uintptr_t>(&node));
    Mix(hash, object.activeSelf() ? 1 : 2);
    // Nothing below an inactive object is mixed in, so movement there does not alter the
    // signature.
    if (!object.activeSelf()) return;
    const Transform& t = node.transform();
    Vector3 position = t.localPosition(), scale = t.localScale();
    Quaternion rotation = t.localRotation();
    const float pose[] = {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                          scale.x,    scale.y,    scale.z};
    // The count has to match the array: 3 for position, 4 for rotation, 3 for scale.
    MixFloats(hash, pose, 10);
    for (Transform* child : t.children())
        if (const RectTransform* rect = RectTransform::Of(child->gameObject())) Digest(*rect, hash);
    // Closes the children, so moving a subtree to a sibling changes the digest.
    Mix(hash, 3);
}

} // namespace engine
