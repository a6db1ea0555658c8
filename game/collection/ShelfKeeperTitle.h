#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/TextMesh.h"
#include "game/core/ShelfKeeperView.h"
#include "game/localization/LocalizationText.h"

// A room's title: the keeper's name and a localized second line, faded in and out together.
class ShelfKeeperTitle : public engine::Behaviour {
public:
    static constexpr float kFadeDuration = 0.3f;

    void Show(const ShelfKeeperView& keeperView, bool isOpen);
    void Hide(bool immediate);

    engine::Ref<engine::TextMesh> nameTMP;
    engine::Color openColor = engine::Color::white();
    engine::Color closeColor = engine::Color::white();
    engine::Ref<Localization::LocalizationText> localizationTitle;
    engine::Ref<engine::TextMesh> secondNameTMP;

private:
    void FadeTexts(float alpha, float duration);
};
