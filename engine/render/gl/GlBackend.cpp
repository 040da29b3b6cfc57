/*
 * Draws render lists and UI with OpenGL, into the default framebuffer or an offscreen one. Meshes
 * and textures are uploaded when first drawn and again when their version changes; their GL names
 * live in the mesh or texture itself, marked with the serial of the backend that made them. Names
 * of destroyed resources collect in a shared bin that is emptied when a frame begins and when the
 * backend is destroyed. A frame runs from BeginFrame through the Draw calls, inside a scaled scene
 * or not, then DrawUi and EndFrame. Without a GL context at construction, valid_ stays false and
 * the drawing calls return at once.
 */
#include "engine/render/gl/GlBackend.h"

#include <atomic>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

// Tells backends apart, so that GL names made by one are not used by another. An address would not
// do, since a new backend can be placed where an old one was.
uint64_t NextBackendSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The GL objects of one mesh. A mesh can die at a moment when no GL context is current, so the
// destructor makes no GL calls and only queues the names for CollectGarbage(). The pointer to the
// bin is weak: once the backend is gone, nothing is queued.
struct GlMesh : GpuResource {
    std::weak_ptr<GlGarbage> garbage;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    ~GlMesh() override {
        if (auto bin = garbage.lock()) {
            bin->vertexArrays.push_back(vertexArray);
            bin->buffers.push_back(vertexBuffer);
            bin->buffers.push_back(indexBuffer);
        }
    }
};

// The GL name of one texture, handed to the bin on destruction in the same way as a mesh's.
struct GlTexture : GpuResource {
    std::weak_ptr<GlGarbage> garbage;
    GLuint name = 0;
    ~GlTexture() override {
        if (auto bin = garbage.lock()) bin->textures.push_back(name);
    }
};

// Needs the vertex array and the vertex buffer bound: the call records that buffer in the vertex
// array, and the pointer argument is then a byte offset into it.
void SetAttribute(GLuint index, GLint components, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

const char* GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : nullptr;
}

}  // namespace

// The GL context must be current before construction; it is looked for only here, so a context
// made later does not revive this backend.
GlBackend::GlBackend(Target target) : target_(target), serial_(NextBackendSerial()) {
    const char* version = GlString(GL_VERSION);
    if (!version) {
        Log::Error("GlBackend: no GL context is current; nothing will be drawn");
        return;
    }
    valid_ = true;
    version_ = version;
    if (const char* renderer = GlString(GL_RENDERER)) rendererName_ = renderer;
#ifdef __EMSCRIPTEN__
    // A browser says who draws only through WEBGL_debug_renderer_info (BrowserCanvas enables it); its
    // plain renderer name is the same everywhere ("WebKit WebGL").
    constexpr GLenum kUnmaskedRenderer = 0x9246;
    // A null answer keeps the plain name read above.
    if (const char* unmasked = GlString(kUnmaskedRenderer)) rendererName_ = unmasked;
#endif
    garbage_ = std::make_shared<GlGarbage>();
    // Stands in where a material has no texture: sampling it gives 1 in each channel. It has not
    // been uploaded yet, so filling it needs no MarkChanged().
    white_ = std::make_shared<Texture>(1, 1, TextureFormat::RGBA8);
    std::memset(white_->Pixels().data(), 255, 4);
    white_->name = "white";
    // Captures this, so the callback must not outlive the backend. The name can be dropped because
    // TextureName() leaves the texture bound.
    bindTexture_ = [this](const Texture& texture) { TextureName(texture); };
}

// Deletes GL objects, so the context must still be current.
GlBackend::~GlBackend() {
    if (!valid_) return;
    programs_.clear();
    ui_.reset();
    scaled_.reset();
    // Goes before CollectGarbage(), since destroying the texture is what puts its GL name into the
    // bin.
    white_.reset();
    CollectGarbage();
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

void GlBackend::CollectGarbage() {
    // There is no bin when the constructor found no context.
    if (!garbage_) return;
    if (!garbage_->vertexArrays.empty()) {
        glDeleteVertexArrays(static_cast<GLsizei>(garbage_->vertexArrays.size()),
                             garbage_->vertexArrays.data());
    }
    if (!garbage_->buffers.empty()) {
        glDeleteBuffers(static_cast<GLsizei>(garbage_->buffers.size()), garbage_->buffers.data());
    }
    if (!garbage_->textures.empty()) {
        glDeleteTextures(static_cast<GLsizei>(garbage_->textures.size()), garbage_->textures.data());
    }
    *garbage_ = {};
}

void GlBackend::PrepareOffscreen(int width, int height) {
    // Compares with the size of the previous frame, so BeginFrame must call this before it
    // overwrites width_ and height_.
    if (framebuffer_ && width == width_ && height == height_) return;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &depthBuffer_);
    }
    // A change of size gives the existing renderbuffers new storage; their names and the
    // framebuffer are kept.
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("GlBackend: the offscreen framebuffer is incomplete");
    }
}

void GlBackend::BeginFrame(int width, int height) {
    if (!valid_) return;
    // The context is in use here, which makes it the place to delete names queued since the last
    // frame.
    CollectGarbage();
    if (target_ == Target::Offscreen) {
        PrepareOffscreen(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    width_ = width;
    height_ = height;
    ++stats_.frames;
    glFrontFace(GL_CW);  // our meshes wind clockwise as seen from the front (see MeshBuilders.h)
    // Lets a later draw at exactly the same depth show over an earlier one.
    glDepthFunc(GL_LEQUAL);
    glViewport(0, 0, width, height);
}

void GlBackend::EndFrame() {
    if (!valid_) return;
    // Closes a scaled scene the caller left open, so that its picture still reaches the frame.
    if (inScaledScene_) EndScaledScene();
    glFlush();
}

// Both sides must be smaller than the frame's: for 1080 x 1920, a request for 540 x 960 can go
// ahead, while 540 x 1920 is refused. A scene cannot be nested in another.
bool GlBackend::BeginScaledScene(int width, int height) {
    if (!valid_ || inScaledScene_ || width >= width_ || height >= height_) return false;
    if (!scaled_) scaled_ = std::make_unique<GlScaledScene>();
    if (!scaled_->Begin(width, height)) {
        // Puts the frame's own target and viewport back, so that after false the caller can draw
        // at full size.
        glBindFramebuffer(GL_FRAMEBUFFER, FrameBufferName());
        glViewport(0, 0, width_, height_);
        return false;
    }
    inScaledScene_ = true;
    return true;
}

void GlBackend::EndScaledScene() {
    // Makes a call without an open scene harmless, such as one after a refused BeginScaledScene().
    if (!inScaledScene_) return;
    inScaledScene_ = false;
    scaled_->Present(FrameBufferName(), width_, height_);
    ++stats_.scaledScenes;
}

// Returns the compiled program for the shader, building it on first use, or null if it failed.
// Failed programs stay in the map too, so a broken shader is compiled and logged once rather than
// for each item.
GlProgram* GlBackend::ProgramFor(const ShaderInfo& shader, const Material& material) {
    // insert().second is true only for a name not seen before, which limits the warning to one per
    // unknown shader.
    if (shader.name != material.Shader() && warnedShaders_.insert(material.Shader()).second) {
        Log::Warning("GlBackend: unknown shader \"" + material.Shader() + "\" (material \"" + material.name +
                     "\"), drawing with \"" + shader.name + "\"");
    }
    auto it = programs_.find(shader.name);
    if (it != programs_.end()) return it->second->Valid() ? it->second.get() : nullptr;
    std::string error;
    std::string fragment = FragmentSource(shader.name);
    auto program = std::make_unique<GlProgram>(VertexSource(), fragment.c_str(), &error);
    if (!program->Valid())
        Log::Error(std::string("GlBackend: shader \"") + shader.name + "\" failed: " + error);
    // Taken before the move; the program stays at the same address when the map takes over its
    // ownership.
    GlProgram* result = program->Valid() ? program.get() : nullptr;
    programs_.emplace(shader.name, std::move(program));
    return result;
}

// Uniform values belong to a program and are set on the one in use, so Draw() calls this after
// each glUseProgram.
void GlBackend::ApplyView(GlProgram& program, const RenderView& view) {
    glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("u_cameraPos"), 1, glm::value_ptr(view.cameraPosition));
    // Normalising a zero vector would give NaN, so a light without a direction shines straight
    // down.
    glm::vec3 direction = glm::length(view.lighting.direction) > 0.0f
                              ? glm::normalize(view.lighting.direction)
                              : glm::vec3(0.0f, -1.0f, 0.0f);
    glUniform3fv(program.Uniform("u_lightDir"), 1, glm::value_ptr(direction));
    glm::vec4 light = ToVec4(view.lighting.color) * view.lighting.intensity;
    glUniform4fv(program.Uniform("u_lightColor"), 1, glm::value_ptr(light));
    glm::vec4 ambient = ToVec4(view.lighting.ambient);
    glUniform4fv(program.Uniform("u_ambient"), 1, glm::value_ptr(ambient));
    // Texture unit 0, the one ApplyMaterial() binds to.
    glUniform1i(program.Uniform("_MainTex"), 0);
}

// Sets each colour and float the shader lists, from the material or else from the shader's
// default, so that no value lingers from the material drawn before.
void GlBackend::ApplyMaterial(GlProgram& program, const ShaderInfo& shader, const Material& material) {
    for (const auto& property : shader.colors) {
        Color value =
            material.HasColor(property.name) ? material.GetColor(property.name) : property.defaultValue;
        glm::vec4 v = ToVec4(value);
        glUniform4fv(program.Uniform(property.name), 1, glm::value_ptr(v));
    }
    for (const auto& property : shader.floats) {
        float value =
            material.HasFloat(property.name) ? material.GetFloat(property.name) : property.defaultValue;
        glUniform1f(program.Uniform(property.name), value);
    }
    const Texture* texture = white_.get();
    glm::vec4 scaleOffset(1.0f, 1.0f, 0.0f, 0.0f);
    auto slot = material.Textures().find("_MainTex");
    if (slot != material.Textures().end()) {
        // A slot may hold a scale and offset without a texture; white is then used with them.
        if (slot->second.texture) texture = slot->second.texture.get();
        scaleOffset = glm::vec4(slot->second.scale, slot->second.offset);
    }
    // The unit is chosen first because TextureName() binds, and may upload, on whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureName(*texture));
    glUniform4fv(program.Uniform("_MainTex_ST"), 1, glm::value_ptr(scaleOffset));
    ++stats_.materialChanges;
}

void GlBackend::ApplyBlend(const ShaderInfo& shader, int queue) {
    BlendMode blend = EffectiveBlend(shader, queue);
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        // Blended surfaces are still tested against depth but do not write it, so they do not hide
        // what is drawn after them.
        glDepthMask(GL_FALSE);
        if (blend == BlendMode::Additive) {
            // Adds the colour weighted by its alpha and leaves the target's alpha alone: 0.5 at
            // alpha 0.6 over 0.2 gives 0.3 + 0.2 = 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives
            // 0.5 + 1 * 0.5 = 1. With the colour factors it would drop to 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    if (shader.cullBack) {
        glEnable(GL_CULL_FACE);
        // Which side is the back follows from the clockwise front face set in BeginFrame.
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

// Leaves the mesh's vertex array bound for the draw call. New GL objects are made when the mesh
// has none or has those of another backend.
void GlBackend::BindMesh(const Mesh& mesh) {
    auto* gpu = dynamic_cast<GlMesh*>(mesh.Gpu());
    if (!gpu || gpu->owner != serial_) {
        auto fresh = std::make_unique<GlMesh>();
        fresh->owner = serial_;
        fresh->garbage = garbage_;
        glGenVertexArrays(1, &fresh->vertexArray);
        glGenBuffers(1, &fresh->vertexBuffer);
        glGenBuffers(1, &fresh->indexBuffer);
        glBindVertexArray(fresh->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, fresh->vertexBuffer);
        // The vertex array remembers this binding, so binding the array later brings the index
        // buffer back with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh->indexBuffer);
        SetAttribute(0, 3, offsetof(Vertex, position));
        SetAttribute(1, 3, offsetof(Vertex, normal));
        SetAttribute(2, 2, offsetof(Vertex, uv));
        SetAttribute(3, 4, offsetof(Vertex, color));
        // Taken before the move, after which the mesh owns the object.
        gpu = fresh.get();
        mesh.SetGpu(std::move(fresh));
    } else {
        glBindVertexArray(gpu->vertexArray);
    }
    if (gpu->uploadedVersion != mesh.Version()) {
        GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        // The GL_ARRAY_BUFFER binding is not part of the vertex array, so it has to be made again
        // before an upload.
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), usage);
        gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());
        gpu->uploadedVersion = mesh.Version();
        ++stats_.meshUploads;
    }
}

// Returns the texture's GL name, creating and uploading as needed, and leaves it bound on the
// active unit.
GLuint GlBackend::TextureName(const Texture& texture) {
    auto* gpu = dynamic_cast<GlTexture*>(texture.Gpu());
    if (!gpu || gpu->owner != serial_) {
        auto fresh = std::make_unique<GlTexture>();
        fresh->owner = serial_;
        fresh->garbage = garbage_;
        glGenTextures(1, &fresh->name);
        gpu = fresh.get();
        texture.SetGpu(std::move(fresh));
    }
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    if (gpu->uploadedVersion != texture.Version()) {
        bool rgba = texture.Format() == TextureFormat::RGBA8;
        // Rows are packed without gaps. With GL's default alignment of 4, an R8 texture 5 pixels
        // wide would be read as 8 bytes per row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height(), 0,
                     rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texture.Pixels().data());
        // Filter and wrap reach GL only together with an upload, so changing linearFilter or
        // repeat later takes a MarkChanged() as well.
        GLint filter = texture.linearFilter ? GL_LINEAR : GL_NEAREST;
        GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // No mipmaps are made, and a mipmap filter would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu->uploadedVersion = texture.Version();
        ++stats_.textureUploads;
    }
    return gpu->name;
}

void GlBackend::Draw(const RenderView& view, const DrawList& list) {
    if (!valid_) return;
    const PixelRect& r = view.viewport;
    // The rectangle is used as it stands, so within a scaled scene it must be given in the smaller
    // target's pixels. Fractions are cut off.
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    GLbitfield clear =
        (view.clearColor ? GL_COLOR_BUFFER_BIT : 0u) | (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0u);
    if (clear) {
        // glClear ignores the viewport but obeys the scissor, which keeps the clear from wiping
        // other cameras' rectangles.
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
                  static_cast<GLsizei>(r.height));
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        // glClear also obeys the depth mask; with writes off the old depth would remain.
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        glClear(clear);
        glDisable(GL_SCISSOR_TEST);
    }
    glEnable(GL_DEPTH_TEST);

    GlProgram* program = nullptr;
    const ShaderInfo* shader = nullptr;
    const Material* material = nullptr;
    for (const DrawItem& item : list.Items()) {
        GlProgram* wanted = ProgramFor(*item.shader, *item.material);
        // An item whose shader failed to build is left out, and the rest of the list is still
        // drawn.
        if (!wanted) continue;
        if (wanted != program) {
            program = wanted;
            glUseProgram(program->Id());
            ApplyView(*program, view);
            // The new program has not been given this material's uniforms, so this forces
            // ApplyMaterial() below.
            material = nullptr;
            ++stats_.programChanges;
        }
        if (item.material != material || item.shader != shader) {
            material = item.material;
            shader = item.shader;
            ApplyMaterial(*program, *shader, *material);
        }
        // Set for each item, because the queue takes part in the blend mode and can differ between
        // items that share a material.
        ApplyBlend(*item.shader, item.queue);
        glUniformMatrix4fv(program->Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(item.model));
        // Keeps normals perpendicular under uneven scale. Scaling x by 2 turns the tangent (1, 1,
        // 0) into (2, 1, 0) and the normal (1, -1, 0) into (0.5, -1, 0), whose dot product is
        // still 0.
        glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix3fv(program->Uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        BindMesh(*item.mesh);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices.size()), GL_UNSIGNED_INT,
                       nullptr);
        ++stats_.drawCalls;
    }
    // Keeps later index buffer bindings from changing the last mesh's vertex array.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlBackend::DrawUi(const UiFrame& frame) {
    if (!valid_ || frame.draws.empty()) return;
    if (!ui_) ui_ = std::make_unique<GlUiPass>();
    // The pass uploads and binds textures through the callback, so UI textures share the version
    // check and upload count of the scene's.
    GlUiPass::Counts counts = ui_->Draw(frame, bindTexture_);
    stats_.uiDrawCalls += counts.draws;
    stats_.programChanges += counts.programChanges;
}

Image GlBackend::ReadPixels() {
    Image image;
    // Without a context or a frame size the image stays empty.
    if (!valid_ || width_ <= 0 || height_ <= 0) return image;
    image.width = width_;
    image.height = height_;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target_ == Target::Offscreen ? framebuffer_ : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(width_) * 4;
    // GL returns the bottom row first and the image starts at the top: with a height of 3, row 0
    // is copied from row 2.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(height_ - 1 - y) * row, row);
    }
    return image;
}

}  // namespace engine::gl
