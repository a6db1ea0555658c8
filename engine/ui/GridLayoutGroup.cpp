/*
 * Works out a grid's column and row counts, reports the size it needs, and places each child in
 * its cell. Sizes serves the parent's layout and Arrange does the placing; both use the same
 * constraint and rounding helpers, but a flexible grid's reported width is only a near-square
 * guess, while Arrange counts what really fits.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {
namespace {

// Rounds up: 7 children at 3 per line need 3 lines. Adding per - 1 before dividing would overflow
// when per is the INT_MAX that FittingCount can return.
int CeilDivide(int count, int per) { return per > 0 ? count / per + (count % per != 0 ? 1 : 0) : count; }

} // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    UiChanges::Touch();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    UiChanges::Touch();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    startCorner_ = corner;
    UiChanges::Touch();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    UiChanges::Touch();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    UiChanges::Touch();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // Arrange takes remainders by this count, so it must not be zero.
    constraintCount_ = std::max(count, 1);
    UiChanges::Touch();
}

// The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
// cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing an
// exact fit. At least one cell is returned even when none fits, and INT_MAX when cells take no
// room.
int GridLayoutGroup::FittingCount(int axis, float size) const {
    float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0) return INT_MAX;
    float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    return std::max(1, static_cast<int>(std::floor((inner + spacing_[axis] + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::Sizes(int axis) {
    int count = static_cast<int>(Children().size());
    int cells = 1;
    // With no constraint the width asks for a roughly square grid: 10 children give 4 columns.
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) cells = constraintCount_;
        else if (constraint_ == Constraint::FixedRowCount) cells = CeilDivide(count, constraintCount_);
        else cells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    } else {
        // A flexible grid's height depends on its current width, so the width must be settled
        // before this axis is asked for.
        if (constraint_ == Constraint::FixedColumnCount) cells = CeilDivide(count, constraintCount_);
        else if (constraint_ == Constraint::FixedRowCount) cells = constraintCount_;
        else cells = CeilDivide(count, FittingCount(0, rectTransform().rect().width));
    }
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    float size = padding + (cellSize_[axis] + spacing_[axis]) * cells - spacing_[axis];
    return {size, size, 0};
}

void GridLayoutGroup::Arrange() {
    const auto& children = Children();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    Rect area = rectTransform().rect();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDivide(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDivide(count, rows);
    } else {
        columns = FittingCount(0, area.width);
        rows = FittingCount(1, area.height);
    }

    // The enum's order matters here: the low bit means right and the next bit means lower, so
    // LowerRight, 3, sets both.
    int corner = static_cast<int>(startCorner_);
    bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
    int perMainAxis, usedColumns, usedRows;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = columns;
        // Counts only the cells children occupy, so two children in a grid with room for five
        // columns are aligned as a block two wide. It also keeps an INT_MAX count out of the size
        // sums.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDivide(count, perMainAxis));
    } else {
        perMainAxis = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perMainAxis));
    }
    Vector2 required(usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                     usedRows * cellSize_.y + (usedRows - 1) * spacing_.y);
    Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));

    for (int i = 0; i < count; ++i) {
        int column = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrored within the used columns: with 3 of them, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

} // namespace engine
