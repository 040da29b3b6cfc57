#pragma once
// GlScaledScene: a colour and depth target smaller than the frame, for drawing the 3D scene at a reduced
// resolution where filling pixels is what a frame costs (software GL, phones). Begin binds it at the
// size asked for; Present stretches it, filtered, over a whole framebuffer, on which the UI then draws at
// full size. It draws one quad with a program of its own and leaves depth test, blending and culling off.
// A GL context must be current while it is used.
#include <memory>

#include "engine/render/gl/GlHeaders.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

class GlScaledScene {
public:
    GlScaledScene();
    ~GlScaledScene();
    GlScaledScene(const GlScaledScene&) = delete;
    GlScaledScene& operator=(const GlScaledScene&) = delete;

    bool Valid() const { return program_ && program_->Valid() && complete_; }
    // Binds the target (made or resized to width x height first). False when it cannot be made.
    bool Begin(int width, int height);
    // Binds `framebuffer` and draws the target over all of its width x height pixels.
    void Present(GLuint framebuffer, int width, int height);

private:
    std::unique_ptr<GlProgram> program_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;  // a texture, so that the quad can sample it
    GLuint depth_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool complete_ = true;
};

}  // namespace engine::gl
