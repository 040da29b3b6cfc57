/*
 * Renders a scene into a texture of its own size and then stretches that texture over another
 * framebuffer. The constructor makes the program and the quad, while the framebuffer and its
 * attachments wait for the first Begin. Begin binds the target and sets its viewport, the caller
 * draws, and Present samples the colour texture, so the calls must come in that order. The size
 * and completeness of the last allocation are kept, so a Begin at an unchanged size only rebinds.
 */
#include "engine/render/gl/GlScaledScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

// The whole target as two triangles of a strip, in clip space, with its texture coordinates.
constexpr float kQuad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};

const char* kStretchVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// Alpha is written as 1, so whatever alpha the scene's blending left in the texture does not reach
// the destination.
const char* kStretchFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_scene;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(u_scene, v_uv).rgb, 1.0);
}
)";

}  // namespace

GlScaledScene::GlScaledScene() {
    std::string error;
    program_ = std::make_unique<GlProgram>(kStretchVertex, kStretchFragment, &error);
    if (!program_->Valid()) Log::Error("GlScaledScene: the stretch program failed: " + error);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuad), kQuad, GL_STATIC_DRAW);
    // Locations 0 and 2 match the layout qualifiers in kStretchVertex. Each vertex is four floats,
    // position then uv, so the uv starts 8 bytes into a 16-byte stride.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
}

GlScaledScene::~GlScaledScene() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool GlScaledScene::Begin(int width, int height) {
    if (!program_->Valid() || width <= 0 || height <= 0) return false;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Storage is remade only on a size change. An incomplete target is remembered too: further
    // calls at the same size return false without allocating or logging again.
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The texture has one level and GL's default minifying filter expects mipmaps, so without
        // this line it would sample as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!complete_) Log::Error("GlScaledScene: the scaled scene's framebuffer is incomplete");
    }
    glViewport(0, 0, width, height);
    return complete_;
}

void GlScaledScene::Present(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // State left by the scene could hide or clip the quad or mix it with old pixels, so each such
    // test is switched off. They are not restored afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program_->Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(program_->Uniform("u_scene"), 0);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

}  // namespace engine::gl
