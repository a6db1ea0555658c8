#pragma once

#include <memory>
#include <vector>

namespace engine {

class Shader;

// The engine's own shaders, found by name:
// - "Toon": soft two-tone shading for vinyl-toy looks. _BaseColor, _MainTex, _ShadowColor (the
//   tint of the unlit side), _LightRamp (x: where light turns to shadow on a 0-1 wrap of the
//   light angle, y: softness of the turn), _SpecularColor (alpha: strength) and _Gloss, _RimColor
//   (alpha: strength) and _RimPower, _Emission, and an inverted-hull outline pass of
//   _OutlineWidth pixels at 960 pixels of height in _OutlineColor (none at width 0). Keyword
//   _VERTEX_COLORS multiplies the base colour by the mesh colours. These are off until set:
//   a light ramp tinting the light by colours _ColorMapColor01 to 04 (alpha: strength) placed at
//   the x to w of _ColorMapPoints on the same wrap; _SubsurfaceColor (alpha: strength) scattered
//   _SubsurfaceRadius past the turn into shadow; a fresnel band in _FresnelColor (_FresnelSettings
//   y hardness, z range, w opacity); a gradient up the object's height in _HightGradientColor
//   (_HighGradientSettings x start, y end, z opacity, w scale of the height); _FadeColor, whose
//   alpha fades the whole mesh, outline included, to its colour. _Level dissolves the mesh.
// - "Unlit/Transparent": _Color x _MainTex x vertex colour, alpha blended (particles, trails,
//   lines); "Sprites/Default" is the same for sprites; "Particles/Additive" adds instead.
// - "Unlit/VertexColor": opaque vertex colour x _Color.
class BuiltinShaders {
public:
    static std::vector<std::shared_ptr<Shader>> Create();
    // The vertex stage of the unlit shaders (UV and colour through), for shaders built elsewhere.
    static const char* UnlitVertexSource();
};

} // namespace engine
