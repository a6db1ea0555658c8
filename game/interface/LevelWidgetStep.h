#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// One dot of the level progress row: its inner fill takes the colour of its state, and it
// punches when it becomes the active one.
class LevelWidgetStep : public engine::Behaviour {
public:
    enum class StepState { None = 0, Clear = 1, Active = 2, Completed = 3 };

    static constexpr float kColorDuration = 0.3f;
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchDuration = 0.15f;

    StepState CurrentState() const { return currentState; }
    // No connector line to the left of the first dot, none to the right of the last.
    void SetAsFirst();
    void SetAsLast();
    void Complete(bool immediate);
    void Active(bool immediate);
    void Clear(bool immediate);

    engine::Ref<engine::RectTransform> leftLine;
    engine::Ref<engine::RectTransform> rightLine;
    engine::Ref<engine::Image> outCircleImage;
    engine::Ref<engine::Image> inCircleImage;
    engine::Color clearStepColor = engine::Color::white();
    engine::Color activeStepColor = engine::Color::white();
    engine::Color completedStepColor = engine::Color::white();

private:
    // Nothing happens when the step already is in `state`.
    bool ChangeState(StepState state, engine::Color color, bool immediate);

    StepState currentState = StepState::None;
};
