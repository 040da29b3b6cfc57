#pragma once
// GlBackend: draws draw lists with OpenGL ES 3.0 (WebGL 2 in the browser) into the window or into an
// offscreen framebuffer that can be read back for screenshots. Meshes and textures are uploaded on first
// use and again only when their version changes. A GL context must be current while it is used.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlHeaders.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlScaledScene.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine::gl {

// GL names whose CPU owners went away; deleted at the next frame, while the context is current.
struct GlGarbage {
    std::vector<GLuint> buffers;
    std::vector<GLuint> vertexArrays;
    std::vector<GLuint> textures;
};

class GlBackend : public RenderBackend {
public:
    enum class Target { Window, Offscreen };

    explicit GlBackend(Target target);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // False when no GL context was current at construction; such a backend draws nothing.
    bool Valid() const { return valid_; }
    const std::string& Version() const { return version_; }
    std::string_view DeviceName() const override { return rendererName_; }

    void BeginFrame(int width, int height) override;
    void Draw(const RenderView& view, const DrawList& list) override;
    bool BeginScaledScene(int width, int height) override;
    void EndScaledScene() override;
    void DrawUi(const UiFrame& frame) override;
    void EndFrame() override;
    Image ReadPixels() override;

private:
    GlProgram* ProgramFor(const ShaderInfo& shader, const Material& material);
    void ApplyView(GlProgram& program, const RenderView& view);
    void ApplyMaterial(GlProgram& program, const ShaderInfo& shader, const Material& material);
    void ApplyBlend(const ShaderInfo& shader, int queue);
    void BindMesh(const Mesh& mesh);
    GLuint TextureName(const Texture& texture);
    void PrepareOffscreen(int width, int height);
    GLuint FrameBufferName() const { return target_ == Target::Offscreen ? framebuffer_ : 0; }
    void CollectGarbage();

    Target target_;
    bool valid_ = false;
    uint64_t serial_;
    std::string version_;
    std::string rendererName_;
    int width_ = 0;
    int height_ = 0;
    GLuint framebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<GlGarbage> garbage_;
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs_;
    std::unique_ptr<GlUiPass> ui_;           // made on the first UI frame
    std::unique_ptr<GlScaledScene> scaled_;  // made on the first scaled frame
    bool inScaledScene_ = false;
    GlUiPass::BindTexture bindTexture_;
    std::set<std::string, std::less<>> warnedShaders_;
};

}  // namespace engine::gl
