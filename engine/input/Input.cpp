/*
 * Answers polled input queries by going, on each call, from the current scene to its InputSystem
 * and reading the PolledInput there. Nothing is cached here, so the answers follow a change of
 * scene. A missing scene, system or button comes back from the helpers as a null pointer, which
 * the queries turn into an empty answer.
 */
#include "engine/input/Input.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const PolledInput* Polled() {
    if (!Scene::HasCurrent()) return nullptr;
    const InputSystem* system = Scene::Current().FindSystem<InputSystem>();
    return system ? &system->polled() : nullptr;
}

// Only button 0 has a state; GetMouseButton(1) gets null here and so reports false.
const ButtonState* PrimaryButton(int button) {
    const PolledInput* polled = Polled();
    return polled && button == 0 ? &polled->primaryButton() : nullptr;
}

const ButtonState* Key(KeyCode key) {
    const PolledInput* polled = Polled();
    return polled ? &polled->key(key) : nullptr;
}

} // namespace

bool Input::GetMouseButtonDown(int button) {
    const ButtonState* state = PrimaryButton(button);
    return state && state->pressedThisFrame();
}

bool Input::GetMouseButton(int button) {
    const ButtonState* state = PrimaryButton(button);
    return state && state->held();
}

bool Input::GetMouseButtonUp(int button) {
    const ButtonState* state = PrimaryButton(button);
    return state && state->releasedThisFrame();
}

Vector3 Input::mousePosition() {
    const PolledInput* polled = Polled();
    return polled ? Vector3(polled->pointerPosition()) : Vector3::zero();
}

int Input::touchCount() {
    const PolledInput* polled = Polled();
    return polled ? polled->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const PolledInput* polled = Polled();
    // With no polled input the count is 0, so any index fails the range test and the dereference
    // of polled below is never reached with null.
    int count = polled ? polled->touchCount() : 0;
    if (index < 0 || index >= count) {
        Log::Error(Format("Input.GetTouch({0}) is out of range: {1} touches", index, count));
        return {};
    }
    return polled->touch(index);
}

bool Input::GetKeyDown(KeyCode key) {
    const ButtonState* state = Key(key);
    return state && state->pressedThisFrame();
}

bool Input::GetKey(KeyCode key) {
    const ButtonState* state = Key(key);
    return state && state->held();
}

bool Input::GetKeyUp(KeyCode key) {
    const ButtonState* state = Key(key);
    return state && state->releasedThisFrame();
}

} // namespace engine
