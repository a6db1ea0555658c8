#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens, intervals and callbacks; its children run on its clock only. It is laid
// out before it plays: once it has started it takes no new elements.
class TweenSequenceCore final : public TweenCore {
public:
    TweenSequenceCore() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenCore> tween);
    // At the start of the last element added, however it was added.
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }
    void InsertCallback(double at, std::function<void()> callback);
    void Rewind() override;

protected:
    void RenderAt(double loopElapsed, int loopIndex) override;
    void PlayOutLoop(int loopIndex) override { RenderAt(duration, loopIndex); }
    void OnLoopRestart() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    bool TakesElements();
    void Adopt(TweenCore& tween);

    std::vector<Item> items_;
    double lastAddedAt_ = 0;
    double position_ = -1;
};

} // namespace engine
