/*
 * Copies three vectors into shader globals, so one control reaches every shader that reads them;
 * Validate goes through UpdateNow and then adds the offset.
 */
#include "game/qvtoon/QvToonCurvedControl.h"

#include "engine/render/Shader.h"

using engine::Shader;
using engine::Vector4;

namespace Dorvik::UltimateQvToon {

// The id is looked up on the first call and kept for later ones.
int QvToonCurvedControl::BendId() {
    static const int id = Shader::PropertyToID("_V_CW_Bend");
    return id;
}

int QvToonCurvedControl::BiasId() {
    static const int id = Shader::PropertyToID("_V_CW_Bias");
    return id;
}

int QvToonCurvedControl::OffsetId() {
    static const int id = Shader::PropertyToID("_V_CW_Offset");
    return id;
}

void QvToonCurvedControl::Validate() {
    UpdateNow();
    Shader::SetGlobalVector(OffsetId(), Vector4(Offset, 0));
}

void QvToonCurvedControl::UpdateNow() {
    Shader::SetGlobalVector(BendId(), Vector4(Blend, 0));
    Shader::SetGlobalVector(BiasId(), Vector4(Bias, 0));
}

} // namespace Dorvik::UltimateQvToon
