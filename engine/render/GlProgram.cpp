/*
 * Assembles GLSL source for a shader pass, compiles and links it, and records where its uniforms
 * live. Build puts generated declarations before the pass's own code, so passes can use engine
 * uniforms, properties and keywords without declaring them. Failures travel back as a stage name
 * and a log, which Build and BuildDepthOnly turn into one error message beside a program whose id
 * is 0. Everything here except the text assembly calls OpenGL and needs a current context.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include "engine/log/Format.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Goes into both stages of every program. A name added here also needs a lookup in
// FindEngineUniforms before a value can be set through GlEngineUniforms.
const char* kCommon = R"(
uniform mat4 engine_ObjectToWorld;
uniform mat3 engine_NormalMatrix;
uniform mat4 engine_MatrixV;
uniform mat4 engine_MatrixP;
uniform mat4 engine_MatrixVP;
uniform vec3 engine_CameraPosition;
uniform vec4 engine_ScreenParams;
uniform vec4 engine_Time;
uniform vec3 engine_LightDirection;
uniform vec3 engine_LightColor;
uniform vec3 engine_AmbientColor;
uniform mat4 engine_ShadowMatrix;
uniform sampler2D engine_ShadowMap;
uniform float engine_ShadowStrength;
uniform vec2 engine_ShadowTexel;
)";

// The locations are fixed in the source, so one vertex layout fits every program, the depth-only
// one included.
const char* kVertexInputs = R"(
layout(location = 0) in vec3 in_Position;
layout(location = 1) in vec3 in_Normal;
layout(location = 2) in vec4 in_Tangent;
layout(location = 3) in vec4 in_Color;
layout(location = 4) in vec4 in_UV0;
layout(location = 5) in vec4 in_UV1;
layout(location = 6) in vec4 in_UV2;
layout(location = 7) in vec4 in_UV3;
)";

// Lit fraction of a surface point: 1 in light, down to 1 - strength in full shadow.
const char* kFragmentCommon = R"(
layout(location = 0) out vec4 fragColor;

float engine_Shadow(vec3 worldPosition, vec3 worldNormal) {
    if (engine_ShadowStrength <= 0.0) return 1.0;
    float slope = 1.0 - clamp(dot(worldNormal, engine_LightDirection), 0.0, 1.0);
    vec4 coord = engine_ShadowMatrix * vec4(worldPosition + worldNormal * (0.01 + 0.03 * slope), 1.0);
    vec3 p = coord.xyz / coord.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
    float depth = min(p.z, 1.0) - 0.002;
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += depth <= texture(engine_ShadowMap, p.xy + vec2(x, y) * engine_ShadowTexel).r ? 1.0 : 0.0;
    return mix(1.0, lit / 9.0, engine_ShadowStrength);
}
)";

// Colours and vectors both travel as vec4. The return after the switch covers a value outside the
// listed types.
const char* GlslType(PropertyType type) {
    switch (type) {
    case PropertyType::Float: return "float";
    case PropertyType::Int: return "int";
    case PropertyType::Color:
    case PropertyType::Vector: return "vec4";
    case PropertyType::Matrix: return "mat4";
    case PropertyType::Texture: return "sampler2D";
    }
    return "float";
}

// The version directive has to come first, and the keyword defines precede the rest so that later
// code can test them. Bit i of the mask stands for keywords()[i]: mask 5 defines keywords 0 and 2.
std::string Declarations(const Shader& shader, uint32_t keywordMask) {
    std::string text = "#version 330 core\n";
    for (size_t i = 0; i < shader.keywords().size(); ++i)
        if (keywordMask & (1u << i)) text += "#define " + shader.keywords()[i] + " 1\n";
    text += kCommon;
    for (auto* list : {&shader.properties(), &shader.globals()})
        for (const ShaderProperty& property : *list)
            text += Format("uniform {0} {1};\n", GlslType(property.defaultValue.type), PropertyId::Name(property.id));
    return text;
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null. At least one character is allocated even
    // for an empty log, and the trailing nulls and newlines are stripped below.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Returns 0 on failure, with the log filled in and the shader object already deleted; on success
// the caller owns the object.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& log) {
    GLuint object = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint ok = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &ok);
    if (ok) return object;
    log = InfoLog(object, false);
    glDeleteShader(object);
    return 0;
}

// Returns a linked program owned by the caller, or 0 with `stage` and `log` telling which step
// failed. Objects made before the failure are deleted on each path.
GLuint Link(const std::string& vertex, const std::string& fragment, std::string& stage, std::string& log) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, log);
    if (!vs) {
        stage = "vertex stage";
        return 0;
    }
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        // The vertex stage did compile, so it has to be released before giving up.
        glDeleteShader(vs);
        stage = "fragment stage";
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; OpenGL frees it together with the program. Doing
    // it here covers both link outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    stage = "link";
    log = InfoLog(program, true);
    glDeleteProgram(program);
    return 0;
}

// A uniform the linked program doesn't use gets location -1, which glUniform calls silently
// ignore.
void FindEngineUniforms(GlProgram& program) {
    auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    GlEngineUniforms& u = program.engine;
    u.objectToWorld = at("engine_ObjectToWorld");
    u.normalMatrix = at("engine_NormalMatrix");
    u.matrixV = at("engine_MatrixV");
    u.matrixP = at("engine_MatrixP");
    u.matrixVP = at("engine_MatrixVP");
    u.cameraPosition = at("engine_CameraPosition");
    u.screenParams = at("engine_ScreenParams");
    u.time = at("engine_Time");
    u.lightDirection = at("engine_LightDirection");
    u.lightColor = at("engine_LightColor");
    u.ambientColor = at("engine_AmbientColor");
    u.shadowMatrix = at("engine_ShadowMatrix");
    u.shadowMap = at("engine_ShadowMap");
    u.shadowStrength = at("engine_ShadowStrength");
    u.shadowTexel = at("engine_ShadowTexel");
}

// Locations of a property list, and texture units from `nextUnit` on.
void FindProperties(GLuint id, const std::vector<ShaderProperty>& list, std::vector<int>& locations,
                    std::vector<int>& units, int& nextUnit) {
    // Each property adds one entry to both vectors, so they stay parallel to the list, with -1 as
    // the unit where none is assigned. An active list of float, texture, texture gives units -1,
    // 0, 1.
    for (const ShaderProperty& property : list) {
        int location = glGetUniformLocation(id, PropertyId::Name(property.id).c_str());
        locations.push_back(location);
        // A texture the program doesn't use takes no unit, and numbering stops short of
        // kUploadUnit.
        bool sampler = property.defaultValue.type == PropertyType::Texture && location >= 0 &&
                       nextUnit < GlProgram::kUploadUnit;
        units.push_back(sampler ? nextUnit : -1);
        if (sampler) glUniform1i(location, nextUnit++);
    }
}

} // namespace

// On failure the returned program has id 0 and `error` is set; on success `error` is left as it
// was.
GlProgram GlProgram::Build(const Shader& shader, int passIndex, uint32_t keywordMask, std::string& error) {
    GlProgram program;
    if (passIndex < 0 || passIndex >= static_cast<int>(shader.passes().size())) {
        error = Format("Shader '{0}': there is no pass {1}", shader.name(), passIndex);
        return program;
    }
    const ShaderPass& pass = shader.passes()[passIndex];
    std::string declarations = Declarations(shader, keywordMask);
    // Restarts line numbering, so compile messages count from the start of the pass's own text and
    // not from the generated declarations.
    std::string vertex = declarations + kVertexInputs + "#line 1\n" + pass.vertex;
    std::string fragment = declarations + kFragmentCommon + "#line 1\n" + pass.fragment;
    std::string stage, log;
    program.id = Link(vertex, fragment, stage, log);
    if (!program.id) {
        std::string keywords;
        // Lists the enabled keywords so that the message names the variant that failed.
        for (size_t i = 0; i < shader.keywords().size(); ++i)
            if (keywordMask & (1u << i)) keywords += (keywords.empty() ? "" : " ") + shader.keywords()[i];
        error = Format("Shader '{0}' pass '{1}' [{2}]: {3} failed: {4}", shader.name(), pass.name, keywords, stage, log);
        return program;
    }
    // glUniform1i acts on the program in use, so this must come before the sampler units are set.
    // The program is still in use when Build returns.
    glUseProgram(program.id);
    FindEngineUniforms(program);
    // One counter runs through both calls, so globals continue after the properties: if those took
    // units 0 and 1, the first global texture gets 2.
    int unit = 0;
    FindProperties(program.id, shader.properties(), program.propertyLocations, program.propertyUnits, unit);
    FindProperties(program.id, shader.globals(), program.globalLocations, program.globalUnits, unit);
    // The shadow map has a fixed unit outside the running count; a program that never samples it
    // is skipped.
    if (program.engine.shadowMap >= 0) glUniform1i(program.engine.shadowMap, kShadowMapUnit);
    return program;
}

// Transforms positions and writes no colour, so depth is its only output. No property lists are
// filled and no samplers set, which is why the program needn't be put in use here.
GlProgram GlProgram::BuildDepthOnly(std::string& error) {
    GlProgram program;
    std::string declarations = std::string("#version 330 core\n") + kCommon;
    std::string vertex = declarations + kVertexInputs +
                         "void main() { gl_Position = engine_MatrixVP * engine_ObjectToWorld * vec4(in_Position, 1.0); }\n";
    std::string fragment = declarations + "void main() {}\n";
    std::string stage, log;
    program.id = Link(vertex, fragment, stage, log);
    if (!program.id) {
        error = Format("Depth-only program: {0} failed: {1}", stage, log);
        return program;
    }
    FindEngineUniforms(program);
    return program;
}

// Clearing the id makes a second call do nothing.
void GlProgram::Destroy() {
    if (id) glDeleteProgram(id);
    id = 0;
}

} // namespace engine
