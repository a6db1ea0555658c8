/*
 * Turns draw commands into OpenGL calls, keeping GL copies of meshes, textures and programs in
 * maps keyed by resource id and bringing a copy up to date when a draw or a bind asks for it. A
 * frame runs from BeginFrame through a render target, an optional clear and a view to the draws,
 * and ends with EndFrame. Draw fetches buffers and program, sends the uniforms that changed,
 * applies the fixed state and issues the call. Three records let it skip repeated work: the bound
 * program, the applied state, and the serials each program keeps of its last uploads. Whatever
 * changes GL behind one of these records has to reset it, or later draws run with stale state.
 */
#include "engine/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Attribute locations shared by the vertex arrays and the programs. UV channel c sits at kFirstUV
// + c, so channel 2 is location 6, and nothing else may be placed after kFirstUV.
constexpr GLuint kPosition = 0, kNormal = 1, kTangent = 2, kColor = 3, kFirstUV = 4;

// Trilinear is the one mode here that reads mip levels, so a caller whose texture has none must
// replace the result, as SetSampling does.
GLint MinFilter(FilterMode mode) {
    switch (mode) {
    case FilterMode::Point: return GL_NEAREST;
    case FilterMode::Bilinear: return GL_LINEAR;
    case FilterMode::Trilinear: return GL_LINEAR_MIPMAP_LINEAR;
    }
    // Reached when the value matches no case, which an enum variable can hold after a cast; the
    // other mapping functions end in a default for the same reason.
    return GL_LINEAR;
}

GLint Wrap(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Repeat: return GL_REPEAT;
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    }
    return GL_REPEAT;
}

GLenum DepthFunction(CompareFunction function) {
    switch (function) {
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

// Works on the texture bound to GL_TEXTURE_2D on the active unit, so the caller binds first. It
// runs during uploads alone: a changed filter or wrap mode shows once the texture's version moves.
void SetSampling(const Texture& texture, bool mipmapped) {
    GLint min = MinFilter(texture.filterMode());
    // A mipmap filter on a texture with just its base level makes the texture incomplete, and
    // shaders would then read black from it.
    if (!mipmapped && min == GL_LINEAR_MIPMAP_LINEAR) min = GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    // Magnification has no mipmap filters in GL, so Bilinear and Trilinear both become GL_LINEAR.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(texture.wrapMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(texture.wrapMode()));
}

// The upper 3x3 of the inverse transpose, so normals stay perpendicular under uneven scale.
std::array<float, 9> NormalMatrix(const Matrix4x4& objectToWorld) {
    Matrix4x4 inverse = objectToWorld.inverse();
    std::array<float, 9> n{};
    // The output is column-major, and reading inverse(column, row) where (row, column) would be
    // usual does the transposing. A scale of (2, 1, 1) gives a diagonal of 0.5, 1, 1. The result
    // is not normalised, so transformed normals can change length.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) n[column * 3 + row] = inverse(column, row);
    return n;
}

// Must agree with how UploadMesh stores the indices: quads are rewritten as triangles there, which
// is why they are drawn with GL_TRIANGLES.
GLenum PrimitiveMode(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Lines: return GL_LINES;
    case MeshTopology::LineStrip: return GL_LINE_STRIP;
    case MeshTopology::Points: return GL_POINTS;
    case MeshTopology::Triangles:
    case MeshTopology::Quads: return GL_TRIANGLES;
    }
    return GL_TRIANGLES;
}

// The core profile has no quads: each becomes two triangles over its corners in order.
void AppendQuadsAsTriangles(const std::vector<int>& quads, std::vector<uint32_t>& out) {
    // Corners 4, 5, 6, 7 become 4, 5, 6 and 4, 6, 7, which keeps the winding. One to three indices
    // left at the end are dropped. Adding 3 to i, rather than subtracting it from the unsigned
    // size, keeps an empty list from wrapping around.
    for (size_t i = 0; i + 3 < quads.size(); i += 4)
        for (size_t corner : {0, 1, 2, 0, 2, 3}) out.push_back(static_cast<uint32_t>(quads[i + corner]));
}

} // namespace

// Leaves the context with the settings that later calls rely on and do not set again, such as
// pixel alignment and the constant vertex attributes.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string& error) {
    const GLubyte* version = glGetString(GL_VERSION);
    // glGetString gives null when no context is current, so this test comes before the other GL
    // queries.
    if (!version) {
        error = "no OpenGL context is current";
        return nullptr;
    }
    // epoxy reports the version as ten times the major plus the minor, so 3.3 is 33 and 4.1 is 41.
    // An OpenGL ES context is refused whatever its number.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        error = Format("OpenGL 3.3 is needed, the context offers {0}", reinterpret_cast<const char*>(version));
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    const GLubyte* renderer = glGetString(GL_RENDERER);
    backend->deviceName_ = Format("{0} ({1})", renderer ? reinterpret_cast<const char*>(renderer) : "unknown",
                                  reinterpret_cast<const char*>(version));
    backend->depthProgram_ = GlProgram::BuildDepthOnly(error);
    // The depth program is shared by all draws that are not shaded, so the backend is not handed
    // out without it. The destructor then cleans up the half-made object, whose maps are still
    // empty.
    if (!backend->depthProgram_.id) return nullptr;
    glEnable(GL_DEPTH_TEST);
    // Fronts wind clockwise, as the engine's meshes are built.
    glFrontFace(GL_CW);
    // Pixel rows are tightly packed in both directions, as in the vectors passed to glTexImage2D
    // and glReadPixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // What shaders read from streams a mesh does not have.
    glVertexAttrib4f(kNormal, 0, 0, -1, 0);
    // These constants are context state, not part of a vertex array. They apply to a location
    // whose array is disabled, which is why UploadMesh disables the locations a mesh does not
    // fill.
    glVertexAttrib4f(kTangent, 1, 0, 0, 1);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    for (GLuint uv = 0; uv < Mesh::kUVChannels; ++uv) glVertexAttrib4f(kFirstUV + uv, 0, 0, 0, 1);
    return backend;
}

// Entries may hold 0 for objects that were never created, such as the framebuffer of an image; the
// glDelete calls ignore 0.
GlRenderBackend::~GlRenderBackend() {
    for (auto& [id, buffers] : meshes_) {
        glDeleteVertexArrays(1, &buffers.vao);
        glDeleteBuffers(1, &buffers.vertexBuffer);
        glDeleteBuffers(1, &buffers.indexBuffer);
    }
    for (auto& [id, texture] : textures_) {
        glDeleteTextures(1, &texture.texture);
        glDeleteTextures(1, &texture.depthTexture);
        glDeleteFramebuffers(1, &texture.framebuffer);
    }
    for (auto& [key, cached] : programs_) cached.program.Destroy();
    depthProgram_.Destroy();
}

void GlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    // Done before anything is drawn, so no draw of this frame has yet fetched an entry that is
    // about to go.
    for (uint64_t resourceId : TakeReleasedElsewhere()) Release(resourceId);
    // A size of zero or below becomes 1, so the screen viewport and a screen read cover at least
    // one pixel.
    screenWidth_ = screenWidth > 0 ? screenWidth : 1;
    screenHeight_ = screenHeight > 0 ? screenHeight : 1;
    // Overlays drawn between frames (the debug console) leave GL state of their own.
    applied_.valid = false;
    // Zero matches no linked program, so the first draw calls glUseProgram again.
    boundProgram_ = 0;
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    SetRenderTarget(nullptr);
    // Makes each program send its view uniforms again on its next use, which also binds the shadow
    // map anew, even if no SetView follows.
    ++viewSerial_;
}

void GlRenderBackend::EndFrame() {
    // Reading the error also clears it, so it is not reported again for the next frame.
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) Log::Error(Format("OpenGL error {0} during the frame", error));
}

// Keeps the pointer without owning it. TextureFor and ReadPixels read through it later, so the
// target must stay alive until another one, or null for the screen, is set. Asking TextureFor for
// the object creates or resizes its storage before it is bound.
void GlRenderBackend::SetRenderTarget(const RenderTexture* target) {
    target_ = target;
    if (target) {
        TextureObject& object = TextureFor(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, object.framebuffer);
        glViewport(0, 0, target->width(), target->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenWidth_, screenHeight_);
    }
}

void GlRenderBackend::Clear(bool color, bool depth, Color clearColor) {
    GLbitfield bits = 0;
    if (color) {
        // glClear obeys the colour and depth masks. After a depth-only draw, or one with depth
        // writes off, the buffer would keep its old contents unless the mask is opened first.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    // The masks may now differ from what applied_ records, so the next ApplyState must set
    // everything again.
    applied_.valid = false;
    if (bits) glClear(bits);
}

// Sends nothing itself. The new serial marks the view as changed for all programs, and each picks
// it up in UploadView when it is next drawn with.
void GlRenderBackend::SetView(const ViewUniforms& view) {
    view_ = view;
    ++viewSerial_;
}

// Returns null for a variant that failed to build. With `error` given, the reason goes to the
// caller and is not logged; with null, it is logged. The shader's version is part of the key, so a
// changed shader gets a new entry, while entries of earlier versions stay until Release.
GlProgram* GlRenderBackend::ProgramFor(const Shader& shader, int passIndex, uint32_t keywordMask, std::string* error) {
    ProgramKey key{shader.resourceId(), shader.version(), passIndex, keywordMask};
    auto it = programs_.find(key);
    if (it == programs_.end()) {
        std::string reason;
        CachedProgram cached;
        cached.program = GlProgram::Build(shader, passIndex, keywordMask, reason);
        cached.failed = cached.program.id == 0;
        if (cached.failed) {
            if (error) *error = reason;
            else Log::Error(reason);
        }
        // Failures are stored too, so a broken variant is not compiled again on each draw.
        // Pointers to elements of an unordered_map survive later insertions, so the returned
        // program stays valid until its entry is erased.
        it = programs_.emplace(key, std::move(cached)).first;
        // Building may have left another program in use, so the record of the bound one is
        // dropped.
        boundProgram_ = 0;
    }
    return it->second.failed ? nullptr : &it->second.program;
}

bool GlRenderBackend::PrepareShader(const Shader& shader, int passIndex, uint32_t keywordMask, std::string& error) {
    ProgramKey key{shader.resourceId(), shader.version(), passIndex, keywordMask};
    // Looks in the cache itself because ProgramFor fills `error` only when it builds; a failure
    // from an earlier call would otherwise come back without a reason.
    if (auto it = programs_.find(key); it != programs_.end()) {
        if (it->second.failed) error = Format("Shader '{0}' pass {1} did not build earlier", shader.name(), passIndex);
        return !it->second.failed;
    }
    return ProgramFor(shader, passIndex, keywordMask, &error) != nullptr;
}

// Never returns null. The entry lives in the map, and the pointer holds until the mesh is
// released.
GlRenderBackend::MeshBuffers* GlRenderBackend::BuffersFor(const Mesh& mesh) {
    MeshBuffers& buffers = meshes_[mesh.resourceId()];
    if (!buffers.vao) {
        glGenVertexArrays(1, &buffers.vao);
        glGenBuffers(1, &buffers.vertexBuffer);
        glGenBuffers(1, &buffers.indexBuffer);
    }
    if (buffers.version != mesh.version()) UploadMesh(mesh, buffers);
    return &buffers;
}

// Puts the streams one after another in a single vertex buffer and all sub-meshes in a single
// index buffer, then records the range of each sub-mesh for Draw. Existing GL names are reused and
// their storage replaced.
void GlRenderBackend::UploadMesh(const Mesh& mesh, MeshBuffers& buffers) {
    size_t n = static_cast<size_t>(mesh.vertexCount());
    struct Stream {
        GLuint location;
        int components;
        const float* data;
        size_t floats;
    };
    Stream streams[4 + Mesh::kUVChannels];
    int streamCount = 0;
    // Positions are added without a length test because they define n, the length the other
    // streams must match.
    streams[streamCount++] = {kPosition, 3, &mesh.vertices().data()->x, n * 3};
    // A stream left at another length than the vertices is not used.
    if (mesh.normals().size() == n && n) streams[streamCount++] = {kNormal, 3, &mesh.normals().data()->x, n * 3};
    if (mesh.tangents().size() == n && n) streams[streamCount++] = {kTangent, 4, &mesh.tangents().data()->x, n * 4};
    if (mesh.colors().size() == n && n) streams[streamCount++] = {kColor, 4, &mesh.colors().data()->r, n * 4};
    for (int channel = 0; channel < Mesh::kUVChannels; ++channel) {
        int dimension = mesh.uvDimension(channel);
        const std::vector<float>& data = mesh.uvData(channel);
        // UV channels have their own number of components, so the float count is compared: 4
        // vertices with 2 components need exactly 8 floats.
        if (dimension > 0 && n && data.size() == n * dimension)
            streams[streamCount++] = {kFirstUV + static_cast<GLuint>(channel), dimension, data.data(), data.size()};
    }

    // The attribute layout and the index buffer binding are recorded in the bound vertex array, so
    // it must be bound before either is set.
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    size_t total = 0;
    for (int i = 0; i < streamCount; ++i) total += streams[i].floats * sizeof(float);
    GLenum usage = mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, usage);
    // An earlier version of the mesh may have had streams that this one lacks. Left enabled, their
    // locations would read at old offsets in the new buffer.
    for (GLuint location = 0; location < kFirstUV + Mesh::kUVChannels; ++location) glDisableVertexAttribArray(location);
    size_t offset = 0;
    for (int i = 0; i < streamCount; ++i) {
        const Stream& s = streams[i];
        size_t bytes = s.floats * sizeof(float);
        if (bytes) glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), s.data);
        glEnableVertexAttribArray(s.location);
        // A stride of 0 means tightly packed values. For 4 vertices with positions, normals and a
        // 2-component UV, the offsets are 0, 48 and 96, and the buffer holds 128 bytes.
        glVertexAttribPointer(s.location, s.components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
        offset += bytes;
    }

    indexScratch_.clear();
    buffers.subMeshes.clear();
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.indices(subMesh);
        MeshTopology topology = mesh.topology(subMesh);
        // `first` counts indices, not bytes, and is taken before this sub-mesh is appended. If
        // sub-mesh 0 has two quads, its 8 indices become 12, so sub-mesh 1 starts at 12.
        MeshBuffers::Range range{indexScratch_.size(), 0, true, PrimitiveMode(topology)};
        // One index outside the vertices blocks its whole sub-mesh, since drawing it would fetch
        // past the vertex data. The indices are still appended, and the other sub-meshes remain
        // drawable.
        for (int index : indices)
            if (index < 0 || static_cast<size_t>(index) >= n) range.drawable = false;
        if (topology == MeshTopology::Quads)
            AppendQuadsAsTriangles(indices, indexScratch_);
        else
            indexScratch_.insert(indexScratch_.end(), indices.begin(), indices.end());
        // Measured after conversion, so for quads this is the number of triangle indices and not
        // that of the mesh's own list.
        range.count = static_cast<int>(indexScratch_.size() - range.first);
        if (!range.drawable)
            Log::Error(Format("Mesh '{0}': sub-mesh {1} refers to vertices past its {2}; it is not drawn", mesh.name(),
                              subMesh, n));
        buffers.subMeshes.push_back(range);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(uint32_t)),
                 indexScratch_.data(), usage);
    // Unbound so that a later element buffer binding cannot replace the one recorded in this
    // mesh's vertex array.
    glBindVertexArray(0);
    buffers.version = mesh.version();
}

// Gives the GL object of an image or a render target, uploading or allocating first if the version
// differs. It may leave the upload unit active, so callers select their own unit afterwards. The
// reference stays valid while other textures are added to the map.
GlRenderBackend::TextureObject& GlRenderBackend::TextureFor(const Texture& texture) {
    TextureObject& object = textures_[texture.resourceId()];
    if (object.version == texture.version()) return object;
    object.version = texture.version();
    int width = texture.width(), height = texture.height();
    if (texture.kind() == Texture::Kind::Image) {
        const auto& image = static_cast<const Texture2D&>(texture);
        if (!object.texture) glGenTextures(1, &object.texture);
        // Uploads go through a unit of their own because they can happen while a material's
        // textures are being bound; on an ordinary unit they would replace one already in place
        // for the same draw.
        glActiveTexture(GL_TEXTURE0 + GlProgram::kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, object.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels32().data());
        bool mipmapped = texture.filterMode() == FilterMode::Trilinear;
        // Levels are derived from the base image just uploaded, so this has to follow
        // glTexImage2D.
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        SetSampling(texture, mipmapped);
        return object;
    }
    const auto& target = static_cast<const RenderTexture&>(texture);
    if (!object.framebuffer) glGenFramebuffers(1, &object.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, object.framebuffer);
    glActiveTexture(GL_TEXTURE0 + GlProgram::kUploadUnit);
    if (target.hasColor()) {
        if (!object.texture) glGenTextures(1, &object.texture);
        glBindTexture(GL_TEXTURE_2D, object.texture);
        // Null data allocates storage without filling it; the contents are undefined until the
        // target is cleared or drawn to. The depth texture below is allocated the same way.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(texture, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.texture, 0);
    } else {
        // Without a colour attachment the framebuffer would be incomplete in GL 3.3 while its draw
        // and read buffers still name one. The setting belongs to this framebuffer and stays with
        // it.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (target.hasDepth()) {
        if (!object.depthTexture) glGenTextures(1, &object.depthTexture);
        glBindTexture(GL_TEXTURE_2D, object.depthTexture);
        // Any depth other than 16 bits is stored as 24.
        GLint format = target.depthBits() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
        glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // GL's default minification filter expects mip levels, which this texture does not have,
        // so sampling it needs an explicit filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, object.depthTexture, 0);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Log::Error(Format("Render texture '{0}' ({1}x{2}) is incomplete (status {3})", texture.name(), width, height, status));
    // Put back whatever target was bound before this upload.
    GLuint current = 0;
    // A target can be built in the middle of a pass, when a material samples it, and the draws
    // that follow must still land in target_. If target_ is the texture being built, its new
    // framebuffer is used; with no target, 0 selects the screen.
    if (target_) current = target_ == &texture ? object.framebuffer : textures_[target_->resourceId()].framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, current);
    return object;
}

void GlRenderBackend::BindTexture(int unit, const Texture* texture) {
    // A null texture reads as white, which leaves a colour multiplied by it unchanged.
    if (!texture) texture = Texture2D::white().get();
    TextureObject& object = TextureFor(*texture);
    // Comes after TextureFor, which may have switched to the upload unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    // A target without colour is bound through its depth texture, so shaders can sample its depth.
    // When both exist, colour wins.
    unsigned id = object.texture ? object.texture : object.depthTexture;
    glBindTexture(GL_TEXTURE_2D, id);
}

void GlRenderBackend::ApplyState(const RenderState& state, bool colorWrite) {
    // Returns early when the state equals what was last applied, so a run of draws with the same
    // settings costs no GL calls. A field added to RenderState that matters here must join this
    // comparison, or changes to it alone are ignored.
    if (applied_.valid && applied_.colorWrite == colorWrite && applied_.state.cull == state.cull &&
        applied_.state.depthWrite == state.depthWrite && applied_.state.depthTest == state.depthTest &&
        applied_.state.blend == state.blend)
        return;
    applied_ = {state, colorWrite, true};
    if (state.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    glDepthFunc(DepthFunction(state.depthTest));
    switch (state.blend) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque. Drawing alpha 0.5 over
        // alpha 1 gives 0.5 + 1 * 0.5 = 1, while the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        // The source colour already contains its alpha, so it is added at full weight.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds colour in proportion to the source alpha and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
    GLboolean write = colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
}

// Works on the program in use, so glUseProgram must come first. A new program has serial 0 while
// viewSerial_ starts at 1, so its first draw uploads. A location of -1 marks a uniform the program
// does not read.
void GlRenderBackend::UploadView(GlProgram& program) {
    if (program.viewSerial == viewSerial_) return;
    program.viewSerial = viewSerial_;
    const GlEngineUniforms& u = program.engine;
    if (u.matrixV >= 0) glUniformMatrix4fv(u.matrixV, 1, GL_FALSE, view_.view.data());
    if (u.matrixP >= 0) glUniformMatrix4fv(u.matrixP, 1, GL_FALSE, view_.projection.data());
    if (u.matrixVP >= 0) glUniformMatrix4fv(u.matrixVP, 1, GL_FALSE, view_.viewProjection.data());
    if (u.cameraPosition >= 0) glUniform3f(u.cameraPosition, view_.cameraPosition.x, view_.cameraPosition.y, view_.cameraPosition.z);
    if (u.screenParams >= 0)
        glUniform4f(u.screenParams, static_cast<float>(view_.targetWidth), static_cast<float>(view_.targetHeight),
                    1.0f / view_.targetWidth, 1.0f / view_.targetHeight);
    if (u.time >= 0) glUniform4f(u.time, view_.time, std::sin(view_.time), std::cos(view_.time), view_.deltaTime);
    if (u.lightDirection >= 0) glUniform3f(u.lightDirection, view_.lightDirection.x, view_.lightDirection.y, view_.lightDirection.z);
    if (u.lightColor >= 0) glUniform3f(u.lightColor, view_.lightColor.r, view_.lightColor.g, view_.lightColor.b);
    if (u.ambientColor >= 0) glUniform3f(u.ambientColor, view_.ambientColor.r, view_.ambientColor.g, view_.ambientColor.b);
    if (u.shadowMatrix >= 0) glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, view_.shadowMatrix.data());
    // The size of one shadow map texel in UV units: a map 2048 wide gives 1/2048.
    if (u.shadowTexel >= 0 && view_.shadowMap)
        glUniform2f(u.shadowTexel, 1.0f / view_.shadowMap->width(), 1.0f / view_.shadowMap->height());
    // The shadow unit is kept apart from the shader's own units, so this binding lasts between
    // uploads. Without a shadow map it gets the white texture, and Draw sends a strength of 0.
    if (u.shadowMap >= 0) BindTexture(GlProgram::kShadowMapUnit, view_.shadowMap);
}

// Sends the material's values and the globals to the program in use. Uniform values stay in a GL
// program, so they are skipped when nothing moved; texture units are shared by all programs, so
// textures are bound on each call.
void GlRenderBackend::UploadMaterial(GlProgram& program, const Material& material) {
    const Shader& shader = *material.shader();
    const Material::Resolved& resolved = material.Resolve();
    uint64_t values = material.values().valueVersion();
    uint64_t globals = Shader::globalValues().valueVersion();
    // The material is compared as well because materials can share a variant. If A and B take
    // turns on one program, each draw uploads again; ten draws of A in a row upload once.
    bool sameValues = program.material == material.serial() && program.materialValues == values && program.globalValues == globals;
    auto upload = [&](const std::vector<ShaderProperty>& declared, const std::vector<const PropertyValue*>& current,
                      const std::vector<int>& locations, const std::vector<int>& units) {
        // The lists run in parallel by index, in the order the shader declares its entries.
        for (size_t i = 0; i < declared.size() && i < current.size(); ++i) {
            int location = locations[i];
            if (location < 0) continue;
            const PropertyValue& fallback = declared[i].defaultValue;
            const PropertyValue& value = *current[i];
            // Chosen by the declared type, which is the type of the uniform, and not by the type
            // of the value set. Numbers are converted; a colour, vector, matrix or texture of the
            // wrong type gives way to the declared default.
            switch (fallback.type) {
            case PropertyType::Texture: {
                const Texture* texture = value.type == PropertyType::Texture && value.texture ? value.texture.get()
                                                                                                : fallback.texture.get();
                // Runs even when the values are the same. Going through BindTexture also refreshes
                // a texture whose content changed while the material did not.
                if (units[i] >= 0) BindTexture(units[i], texture);
                break;
            }
            case PropertyType::Float:
                if (!sameValues) glUniform1f(location, value.AsFloat());
                break;
            case PropertyType::Int:
                if (!sameValues) glUniform1i(location, value.AsInt());
                break;
            case PropertyType::Color:
            case PropertyType::Vector:
                if (!sameValues) {
                    Vector4 v = value.type == PropertyType::Color || value.type == PropertyType::Vector ? value.vector
                                                                                                        : fallback.vector;
                    glUniform4f(location, v.x, v.y, v.z, v.w);
                }
                break;
            case PropertyType::Matrix:
                if (!sameValues)
                    glUniformMatrix4fv(location, 1, GL_FALSE,
                                       (value.type == PropertyType::Matrix ? value.matrix : fallback.matrix).data());
                break;
            }
        }
    };
    upload(shader.properties(), resolved.properties, program.propertyLocations, program.propertyUnits);
    upload(shader.globals(), resolved.globals, program.globalLocations, program.globalUnits);
    program.material = material.serial();
    program.materialValues = values;
    program.globalValues = globals;
}

// Commands with missing parts, an index out of range or nothing to draw are dropped silently. The
// mesh is brought up to date before the sub-mesh is checked, as the ranges come from the upload.
void GlRenderBackend::Draw(const DrawCommand& command) {
    if (!command.mesh || !command.material || !command.material->shader()) return;
    const Shader& shader = *command.material->shader();
    if (command.passIndex < 0 || command.passIndex >= static_cast<int>(shader.passes().size())) return;
    MeshBuffers* buffers = BuffersFor(*command.mesh);
    if (command.subMesh < 0 || command.subMesh >= static_cast<int>(buffers->subMeshes.size())) return;
    const MeshBuffers::Range& range = buffers->subMeshes[command.subMesh];
    if (!range.drawable || range.count == 0) return;

    bool shaded = command.mode == DrawMode::Shaded;
    GlProgram* program = shaded ? ProgramFor(shader, command.passIndex, command.material->keywordMask(), nullptr)
                                : &depthProgram_;
    if (!program) return;
    RenderState state = shader.passes()[command.passIndex].state;
    // Depth-only draws keep the pass's culling, so they cover the same faces, but always write
    // depth and never blend. ApplyState also gets `shaded` as its colour write flag, which turns
    // colour output off for them.
    if (!shaded) state = {state.cull, true, CompareFunction::LessEqual, BlendMode::Opaque};

    // glUniform calls act on the program in use, so this precedes all uploads. ProgramFor may have
    // reset boundProgram_ to 0 just before, which forces the switch.
    if (program->id != boundProgram_) {
        glUseProgram(program->id);
        boundProgram_ = program->id;
    }
    UploadView(*program);
    if (shaded) UploadMaterial(*program, *command.material);
    const GlEngineUniforms& u = program->engine;
    // Values that belong to the object are sent on each draw, without a comparison.
    if (u.objectToWorld >= 0) glUniformMatrix4fv(u.objectToWorld, 1, GL_FALSE, command.objectToWorld.data());
    if (u.normalMatrix >= 0) glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, NormalMatrix(command.objectToWorld).data());
    if (u.shadowStrength >= 0)
        glUniform1f(u.shadowStrength, command.receiveShadows && view_.shadowMap ? view_.shadowStrength : 0.0f);
    ApplyState(state, shaded);
    glBindVertexArray(buffers->vao);
    // With an element buffer in the vertex array, the last argument is a byte offset: a range
    // starting at index 12 begins at byte 48.
    glDrawElements(range.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.first * sizeof(uint32_t)));
}

// Reads the framebuffer that SetRenderTarget bound last. `out` is reset first, and its size is
// filled in even on failure. Rows arrive bottom first, as glReadPixels delivers them.
bool GlRenderBackend::ReadPixels(ImageData& out) {
    out = ImageData();
    out.width = target_ ? target_->width() : screenWidth_;
    out.height = target_ ? target_->height() : screenHeight_;
    if (target_ && !target_->hasColor()) {
        out.error = "the target has no colour to read";
        return false;
    }
    // Four bytes per pixel, so 640x480 takes 1,228,800. The cast comes first so that the product
    // is computed in size_t and not in int.
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        out.error = Format("reading pixels failed: OpenGL error {0}", error);
        return false;
    }
    return true;
}

// Looks among meshes, then textures, then programs, and stops at the first kind that holds the id.
// An id unknown to all three does nothing.
void GlRenderBackend::Release(uint64_t resourceId) {
    if (auto it = meshes_.find(resourceId); it != meshes_.end()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vertexBuffer);
        glDeleteBuffers(1, &it->second.indexBuffer);
        meshes_.erase(it);
        return;
    }
    if (auto it = textures_.find(resourceId); it != textures_.end()) {
        glDeleteTextures(1, &it->second.texture);
        glDeleteTextures(1, &it->second.depthTexture);
        glDeleteFramebuffers(1, &it->second.framebuffer);
        textures_.erase(it);
        return;
    }
    // A shader can own many programs, one per version, pass and keyword mask, so the whole map is
    // searched.
    for (auto it = programs_.begin(); it != programs_.end();) {
        if (it->first.shader != resourceId) {
            ++it;
            continue;
        }
        // GL may hand a deleted name to the next program. With the old name still recorded, Draw
        // would take that program for the bound one and skip glUseProgram.
        if (it->second.program.id == boundProgram_) boundProgram_ = 0;
        it->second.program.Destroy();
        it = programs_.erase(it);
    }
}

} // namespace engine
