#pragma once
// GlUiPass: the GL backend's drawing of a UiFrame. All of a frame's vertices go into one vertex buffer
// that is reused from frame to frame (it only grows), over an index buffer of the quads' triangles that is
// written only when more quads are needed than ever before; then one glDrawElements per draw, with the
// sprite program ("Unlit"'s fragment stage) or the text program ("Text"'s), alpha blending, no depth test,
// no culling, and the scissor test for clipped draws. A GL context must be current while it is used.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/gl/GlHeaders.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/ui/UiFrame.h"

namespace engine::gl {

class GlUiPass {
public:
    // Binds a texture to unit 0, uploading it first when needed.
    using BindTexture = std::function<void(const Texture&)>;

    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool Valid() const { return sprites_->Valid() && text_->Valid(); }

    struct Counts {
        int draws = 0;
        int programChanges = 0;
    };
    Counts Draw(const UiFrame& frame, const BindTexture& bind);

private:
    void Upload(const UiFrame& frame);
    void SetState(int width, int height);
    GlProgram* Use(bool text, const UiFrame& frame, GlProgram* current, Counts& counts);

    std::unique_ptr<GlProgram> sprites_;
    std::unique_ptr<GlProgram> text_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    size_t vertexCapacity_ = 0;  // vertices the buffer holds
    int quadCapacity_ = 0;       // quads the index buffer covers
    std::vector<uint32_t> indices_;
};

}  // namespace engine::gl
