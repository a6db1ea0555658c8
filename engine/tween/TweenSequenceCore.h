#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens, intervals and callbacks; its children run on its clock only.
class TweenSequenceCore final : public TweenCore {
public:
    TweenSequenceCore() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds) { duration += seconds; }
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void RenderAt(double loopElapsed, int loopIndex) override;
    void OnLoopRestart() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    void Adopt(TweenCore& tween);

    std::vector<Item> items_;
    double lastAppendAt_ = 0;
    double position_ = -1;
};

} // namespace engine
