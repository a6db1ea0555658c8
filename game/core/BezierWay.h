#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"

// Flies objects along quadratic Bezier curves at a speed, spinning as they go; each flight ends
// with its object on the curve's end point.
class BezierWay : public engine::Behaviour {
public:
    struct BezierProcess {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 point1, point2, point3;
        float speed = 0;
        float lenght = 0;
        float distance = 0;
        float t = 0;
        // Degrees per second added to the object's Euler angles.
        engine::Vector3 angle;
    };

    // Starts a flight with a spin of 60 degrees per second about a random axis.
    void FollowWay(engine::Transform& obj, engine::Vector3 point1, engine::Vector3 point2, engine::Vector3 point3,
                   float speed);
    // The length of the curve's projection on the x-y plane, up to t = 0.95: the speed is
    // measured against this.
    static float GetLenght(engine::Vector3 point1, engine::Vector3 point2, engine::Vector3 point3);
    // One flight as a step sequence, without spin.
    engine::Sequence Following(engine::Transform& obj, engine::Vector3 point1, engine::Vector3 point2,
                               engine::Vector3 point3, float speed);

    std::vector<BezierProcess> bezierProcesses;

protected:
    void OnUpdate() override;

private:
    // Sets t from the distance travelled before this frame, then travels on; false once t
    // passes the end, with the object put on the end point.
    static bool Advance(BezierProcess& process, float deltaTime);
};
