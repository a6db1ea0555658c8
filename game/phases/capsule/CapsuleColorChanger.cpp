/*
 * Drives colours of shared materials from the capsule's opening time. Execute blends each colour
 * until the time passes executeTime, then marks itself executed and starts the fade back.
 * OnDisable restores the start colours at once, whatever point the blend had reached.
 */
#include "game/phases/capsule/CapsuleColorChanger.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/tween/Tweens.h"

void CapsuleColorChanger::MaterialProperty::UpdateColor(float time) const {
    if (material) material->SetColor(propertyName, engine::Color::Lerp(startColor, endColor, time));
}

void CapsuleColorChanger::MaterialProperty::Reset(const engine::Object& owner, bool immediate) const {
    if (!material) return;
    if (immediate) material->SetColor(propertyName, startColor);
    else engine::MaterialTweens::Color(owner, material, propertyName, startColor, kResetDuration);
}

void CapsuleColorChanger::OnCreate() {
    for (const MaterialProperty& property : materialProperties)
        if (!property.material)
            engine::Log::Error("CapsuleColorChanger on '" + gameObject().name() + "': no material for " +
                               property.propertyName);
}

// The reset tween reads its start when it first steps, after this call's blend: it fades back
// from the colour the capsule reached.
void CapsuleColorChanger::Execute(float time) {
    // With executeTime 0.7, a time of 0.7 still only blends; 0.72 starts the fade, blends one last
    // time and, through IsExecuted, stops Capsule from calling again.
    if (time > executeTime) {
        isExecuted = true;
        for (const MaterialProperty& property : materialProperties) property.Reset(*this, false);
    }
    for (const MaterialProperty& property : materialProperties) property.UpdateColor(time);
}

void CapsuleColorChanger::OnDisable() {
    // Killed first, so that no running fade writes to the materials once the start colours are
    // back.
    engine::Tweens::Kill(*this);
    for (const MaterialProperty& property : materialProperties) property.Reset(*this, true);
}
