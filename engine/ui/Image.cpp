#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2 * Mathf::PI;

// Where a ray from the centre at `angle` leaves a box of these half extents.
Vector2 BoundaryPoint(Vector2 center, Vector2 half, float angle) {
    Vector2 direction(std::cos(angle), std::sin(angle));
    float tx = std::fabs(direction.x) > 1e-6f ? half.x / std::fabs(direction.x) : Mathf::Infinity;
    float ty = std::fabs(direction.y) > 1e-6f ? half.y / std::fabs(direction.y) : Mathf::Infinity;
    return center + direction * std::min(tx, ty);
}

float WrapAngle(float angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

Vector2 MapUv(Vector2 point, const Rect& area, const Rect& uv) {
    float u = area.width != 0 ? (point.x - area.x) / area.width : 0;
    float v = area.height != 0 ? (point.y - area.y) / area.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetDirty();
}

void Image::SetType(Type type) {
    type_ = type;
    SetDirty();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetDirty();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = rectTransform();
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(sprite_->rect().size());
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite_ && sprite_->texture() ? sprite_->texture() : Graphic::mainTexture();
}

Vector2 Image::preferredSize() const { return sprite_ ? sprite_->rect().size() : Vector2(-1, -1); }

Rect Image::DrawRect() const {
    Rect area = rectTransform().rect();
    if (!preserveAspect_ || !sprite_ || area.empty()) return area;
    Vector2 spriteSize = sprite_->rect().size();
    float scale = std::min(area.width / spriteSize.x, area.height / spriteSize.y);
    Vector2 size = spriteSize * scale;
    // The fitted picture keeps its place at the pivot, as the rectangle does.
    Vector2 pivot = rectTransform().pivot();
    return {area.x + (area.width - size.x) * pivot.x, area.y + (area.height - size.y) * pivot.y, size.x, size.y};
}

void Image::Populate(UiMesh& mesh, float) {
    Rect area = DrawRect();
    Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
    if (area.empty()) return;
    if (type_ == Type::Simple || fillAmount_ >= 1) {
        mesh.AddQuad(area, uv, color());
        return;
    }
    if (fillAmount_ <= 0) return;
    switch (fillMethod_) {
    case FillMethod::Horizontal: {
        float width = area.width * fillAmount_;
        float x = fillOrigin_ == static_cast<int>(OriginHorizontal::Right) ? area.xMax() - width : area.x;
        Rect part(x, area.y, width, area.height);
        mesh.AddQuad(part, Rect::MinMaxRect(MapUv(part.min(), area, uv).x, uv.y, MapUv(part.max(), area, uv).x, uv.yMax()),
                     color());
        return;
    }
    case FillMethod::Vertical: {
        float height = area.height * fillAmount_;
        float y = fillOrigin_ == static_cast<int>(OriginVertical::Top) ? area.yMax() - height : area.y;
        Rect part(area.x, y, area.width, height);
        mesh.AddQuad(part, Rect::MinMaxRect(uv.x, MapUv(part.min(), area, uv).y, uv.xMax(), MapUv(part.max(), area, uv).y),
                     color());
        return;
    }
    case FillMethod::Radial360: PopulateRadial(mesh, area, uv); return;
    }
}

// A fan from the centre over the part of the rectangle the sweep has passed: the edge point
// where it starts, every corner passed, the edge point where it ends.
void Image::PopulateRadial(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    static constexpr std::array<float, 4> kOriginAngles = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    float start = kOriginAngles[std::clamp(fillOrigin_, 0, 3)];
    float sweep = fillAmount_ * kTwoPi;
    float direction = fillClockwise_ ? -1.0f : 1.0f;
    Vector2 center = area.center();
    Vector2 half = area.size() * 0.5f;

    float cornerAngle = std::atan2(half.y, half.x);
    std::array<std::pair<float, Vector2>, 4> corners = {{
        {cornerAngle, area.max()},
        {Mathf::PI - cornerAngle, {area.xMin(), area.yMax()}},
        {-Mathf::PI + cornerAngle, area.min()},
        {-cornerAngle, {area.xMax(), area.yMin()}},
    }};
    std::array<std::pair<float, Vector2>, 4> passed;
    size_t passedCount = 0;
    for (const auto& [angle, point] : corners) {
        float travelled = WrapAngle((angle - start) * direction);
        if (travelled > 0 && travelled < sweep) passed[passedCount++] = {travelled, point};
    }
    // At most four, in the order the sweep meets them.
    for (size_t i = 1; i < passedCount; ++i)
        for (size_t j = i; j > 0 && passed[j].first < passed[j - 1].first; --j) std::swap(passed[j], passed[j - 1]);

    Color tone = color();
    uint32_t hub = mesh.AddVertex(center, MapUv(center, area, uv), tone);
    auto addRim = [&](Vector2 point) { return mesh.AddVertex(point, MapUv(point, area, uv), tone); };
    uint32_t previous = addRim(BoundaryPoint(center, half, start));
    for (size_t i = 0; i < passedCount; ++i) {
        uint32_t next = addRim(passed[i].second);
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
    uint32_t last = addRim(BoundaryPoint(center, half, start + direction * sweep));
    mesh.AddTriangle(hub, previous, last);
}

} // namespace engine
