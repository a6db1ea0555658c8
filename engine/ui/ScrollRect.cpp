/*
 * Moves a content rectangle behind a view, by drag or by its own velocity, and reports the
 * normalized position when something changed. UpdateBounds measures view and content in the view's
 * local space, and CalculateOffset works from those stored bounds, so they must be refreshed after
 * the content moves and before an offset is taken. A drag places the content directly, while
 * OnLateUpdate measures the speed it had. After release OnLateUpdate uses that speed to glide,
 * spring back or stop at the edge.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far content dragged `overStretching` past an edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows with the drag but stays below viewSize. With a view of 200, a pull of 100 shows about
    // 43: (1 - 1 / 1.275) * 200. The sign of the pull is kept.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 0.4 it gives about 0.670.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        // Going from 10 to 0 with a result of -1, both comparisons are false and so equal: the
        // value lands on 0 and the velocity becomes zero.
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    if (viewport && !viewport->GetComponent<RectMask2D>()) viewport->gameObject().AddComponent<RectMask2D>();
}

RectTransform& ScrollRect::ViewRect() const {
    // Without a viewport the object's own rectangle is the view, and gets a RectTransform if it
    // has none.
    return viewport_ ? *viewport_ : RectTransform::Ensure(gameObject());
}

bool ScrollRect::LocalCursor(Vector2 screenPoint, Vector2& local) const {
    return RectTransform::ScreenPointToLocalPointInRectangle(ViewRect(), screenPoint, local);
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    viewBounds_ = view.rect();
    RectTransform* content = content_.get();
    if (!content) {
        // Equal bounds leave nothing hidden and no offset to correct.
        contentBounds_ = viewBounds_;
        return;
    }
    // Going through the world corners takes in the content's scale and rotation; the result is the
    // upright box around it in view space.
    auto corners = content->worldCorners();
    Vector3 first = view.transform().InverseTransformPoint(corners[0]);
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (const Vector3& corner : corners) {
        Vector3 p = view.transform().InverseTransformPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Content smaller than the view behaves as if it filled the view, anchored at its pivot.
    Vector2 size(x1 - x0, y1 - y0), center((x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0) {
            // Grows the box around the pivot. A 40 high content with pivot y 1 in a 100 high view
            // has an excess of 60: the centre drops by 30 and the half height grows by 30, so the
            // top edge stays put.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect(center - size * 0.5f, size);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    // `delta` is a move not yet made, counted from where the bounds were measured.
    Vector2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    if (horizontal_) {
        float minOffset = viewBounds_.xMin() - min.x, maxOffset = viewBounds_.xMax() - max.x;
        // A gap at the left gives a negative offset: a view from 0 to 100 and content whose left
        // edge is at 20 give -20. UpdateBounds makes the content at least as large as the view, so
        // gaps do not open at both ends. The small threshold ignores rounding.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = viewBounds_.yMin() - min.y, maxOffset = viewBounds_.yMax() - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // An axis that is switched off keeps its present position.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    // If the cursor cannot be placed in the view, dragging_ is not set by this call and OnDrag has
    // no new start point to work from.
    UpdateBounds();
    // From where the finger went down, so the content stays under it from the first move.
    if (!LocalCursor(eventData.pressPosition, pointerStart_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    Vector2 cursor;
    if (!LocalCursor(eventData.position, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not added up move by move, so a cursor that returns to
    // its start brings the content back even after it was held at an edge.
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    // The bounds belong to the present position, so only the difference from it is passed.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset above put the content exactly at the edge; this lets it out again by the
        // shortened distance. Clamped skips it and stays at the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

// Leaves velocity_ as it is, because the glide starts from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float deltaTime = Time::unscaledDeltaTime();
    // The spring and the measured speed both divide by this time.
    if (deltaTime <= 0) return;
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The target is the position at which the edges meet again. The spring takes over
                // the glide's speed, so the motion does not jump on passing the edge.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, deltaTime);
                // Below one unit per second the speed is cut to zero; otherwise it would fade
                // without ever ending.
                velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia_) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second, however many frames
                // that took.
                velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The bounds still describe the content before this frame's move, so the whole move is
        // passed as the delta.
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
        // Must run before previousPosition_ is overwritten below.
        Vector2 measured = (content->anchoredPosition() - previousPosition_) / deltaTime;
        // Blends over several frames so one uneven frame does not decide the release speed; at
        // 0.02 seconds it goes a fifth of the way.
        velocity_ = Vector2::Lerp(velocity_, measured, deltaTime * 10);
    }
    Vector2 position = content->anchoredPosition();
    if (!(viewBounds_ == previousView_) || !(contentBounds_ == previousContent_) || !(position == previousPosition_)) {
        // Stored before the event, so a move made by a listener is seen as a new change on the
        // next update.
        previousView_ = viewBounds_;
        previousContent_ = contentBounds_;
        previousPosition_ = position;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        float shown = viewBounds_.min()[axis] - contentBounds_.min()[axis];
        // With content 300, view 100 and 50 hidden below, this is 50 / 200 = 0.25. It is not
        // clamped: content pulled past an edge gives less than 0 or more than 1. When nothing is
        // hidden the division is avoided and the result is 0 or 1.
        result[axis] = hidden > 0.0001f ? shown / hidden : (shown > 0.001f ? 1.0f : 0.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetNormalizedAxis(float position, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
    // below the view's. The content is then written directly, so this also moves an axis that is
    // switched off for dragging.
    float targetMin = viewBounds_.min()[axis] - position * hidden;
    Vector2 anchored = content->anchoredPosition();
    anchored[axis] += targetMin - contentBounds_.min()[axis];
    content->SetAnchoredPosition(anchored);
    UpdateBounds();
}

} // namespace engine
