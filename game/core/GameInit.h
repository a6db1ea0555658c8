#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ShaderCollection.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/Runtime.h"

// Brings the game up behind the loading bar: raises the loader's limits, builds the sticker
// lookups, warms the shaders up, waits for the publisher package, orders and preloads the sets,
// preloads the rooms, builds the shelves and the room, lets the bar fill up, restores the limits,
// starts the game and removes itself. Each stage is logged with the time since the work began.
class GameInit : public engine::Behaviour {
public:
    // How long a wait may take before the log says what start-up still waits for; it goes on
    // waiting, as a slow device is no failure.
    static constexpr double kPatienceSeconds = 10;

    // Set when the scene is built.
    engine::Ref<Runtime> _runtime;
    engine::Ref<engine::Image> loadingBar;
    engine::AssetReferenceT<engine::ShaderCollection> _shaderVariantCollection;
    engine::Ref<ShelvesContainer> _shelvesContainer;
    engine::Ref<SetRoomCreator> _roomCreator;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // Seconds on the engine's real-time clock since it was made.
    class Stopwatch {
    public:
        Stopwatch();
        double ElapsedSeconds() const;

    private:
        double startedAt;
    };

    void Fill(float n);
    void SetLoading(float p);
    void LogLoading(const std::string& message, const Stopwatch& stopwatch) const;
    engine::Sequence BakeShaders(std::shared_ptr<engine::ShaderCollection> collection);
    engine::Sequence Initialize();

    // Checked once a frame until `done` holds; past the patience it warns, once, naming what
    // start-up waits for.
    engine::SequenceAwaiter UntilDone(const char* stage, std::function<bool()> done) const;

    float fillValue = 0;
    float _loadedPercentage = 0;
};
