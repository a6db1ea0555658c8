/*
 * Keeps the frame clock as static state, which game code reads through the getters and FrameLoop,
 * as a friend, advances. A frame first moves the scaled, unscaled and real times on, then runs
 * fixed steps with inFixedStep_ raised, and that flag switches what deltaTime() and time() return.
 */
#pragma once

namespace engine {

// The frame clock. Game time is scaled by timeScale; real time is not. During fixed steps,
// time and deltaTime are those of the fixed step.
class Time {
public:
    static float deltaTime() { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float fixedDeltaTime() { return static_cast<float>(fixedDeltaTime_); }
    static float time() { return static_cast<float>(timeAsDouble()); }
    // Kept in double because a float past 131072 s moves in steps of 1/64 s, about a 60 Hz frame.
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static double fixedTimeAsDouble() { return fixedTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static long long frameCount() { return frameCount_; }
    static float timeScale() { return static_cast<float>(timeScale_); }
    // A negative scale becomes 0, so game time can stop but not run back. deltaTime_ changes only
    // at the next clock advance.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class FrameLoop;

    static inline double deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02;
    static inline double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0, realtime_ = 0, timeScale_ = 1;
    static inline long long frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

} // namespace engine
