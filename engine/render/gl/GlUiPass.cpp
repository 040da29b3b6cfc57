/*
 * Draws a frame of UI quads in list order from one vertex buffer and one index buffer. Draw
 * uploads the geometry, sets the blend state, then walks the draws, switching program, scissor and
 * texture as each asks. Programs change only between neighbouring draws of different kinds, so the
 * order of the list decides how many switches a frame costs. Geometry must come as runs of four
 * vertices per quad, since the indices are generated on that assumption.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

std::unique_ptr<GlProgram> MakeProgram(const char* fragmentShader) {
    std::string error;
    const std::string fragment = FragmentSource(fragmentShader);
    auto program = std::make_unique<GlProgram>(UiVertexSource(), fragment.c_str(), &error);
    if (!program->Valid())
        Log::Error(std::string("GlUiPass: the UI's ") + fragmentShader + " program failed: " + error);
    return program;
}

void SetAttribute(GLuint index, GLint components, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlUiPass::GlUiPass() : sprites_(MakeProgram("Unlit")), text_(MakeProgram("Text")) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, so binding the array in Upload brings the index
    // buffer back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    SetAttribute(0, 2, offsetof(UiVertex, position));
    SetAttribute(2, 2, offsetof(UiVertex, uv));
    SetAttribute(3, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlUiPass::Upload(const UiFrame& frame) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t bytes = frame.vertices.size() * sizeof(UiVertex);
    // Growth at least doubles: with room for 100 vertices, a frame of 120 allocates 200. The new
    // storage is empty until the glBufferSubData below fills it.
    if (frame.vertices.size() > vertexCapacity_) {
        vertexCapacity_ = std::max(frame.vertices.size(), vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(UiVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.vertices.data());
    const int quads = frame.QuadCount();
    if (quads > quadCapacity_) {
        quadCapacity_ = std::max(quads, quadCapacity_ * 2);
        indices_.clear();
        for (uint32_t q = 0; q < static_cast<uint32_t>(quadCapacity_); ++q) {
            // Two triangles share the diagonal from the first corner to the third: quad 1 starts
            // at vertex 4 and gives 4, 5, 6 and 4, 6, 7.
            const uint32_t v = q * 4;
            indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_STATIC_DRAW);
    }
}

void GlUiPass::SetState(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage accumulates: 0.5 drawn over 0.5 gives
    // 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlProgram* GlUiPass::Use(bool text, const UiFrame& frame, GlProgram* current, Counts& counts) {
    GlProgram* wanted = text ? text_.get() : sprites_.get();
    // Uniform values stay with their program, so they are set only on a switch. Draw starts each
    // frame with a null current program, which makes the first draw send the new projection.
    if (wanted == current) return current;
    glUseProgram(wanted->Id());
    glUniformMatrix4fv(wanted->Uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(frame.projection));
    glUniform4f(wanted->Uniform("_Color"), 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1i(wanted->Uniform("_MainTex"), 0);
    ++counts.programChanges;
    return wanted;
}

GlUiPass::Counts GlUiPass::Draw(const UiFrame& frame, const BindTexture& bind) {
    Counts counts;
    if (frame.draws.empty() || !Valid()) return counts;
    Upload(frame);
    SetState(frame.width, frame.height);
    glActiveTexture(GL_TEXTURE0);
    GlProgram* program = nullptr;
    for (const UiDraw& draw : frame.draws) {
        program = Use(draw.distanceField, frame, program, counts);
        if (draw.distanceField) {
            const Color& c = draw.outlineColor;
            glUniform4f(program->Uniform("_OutlineColor"), c.r, c.g, c.b, c.a);
            glUniform1f(program->Uniform("_OutlineWidth"), draw.outlineWidth);
        }
        if (draw.scissor) {
            glEnable(GL_SCISSOR_TEST);
            const ScissorRect& r = draw.scissorRect;
            // GL measures this rectangle in framebuffer pixels from the lower left corner, so
            // scissorRect must already be in that form.
            glScissor(r.x, r.y, r.width, r.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The callback may change the texture on unit 0 but must leave the program and vertex
        // array bound, as the loop does not bind them again.
        bind(*draw.texture);
        // Four vertices become six indices: firstVertex 8 is quad 2, so index 12 at byte offset
        // 48.
        const auto firstIndex = static_cast<size_t>(draw.firstVertex / 4) * 6;
        glDrawElements(GL_TRIANGLES, draw.vertexCount / 4 * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        ++counts.draws;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth clears obey the depth mask, so leaving it off would stop a later clear from working.
    // Depth test and culling stay disabled.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return counts;
}

}  // namespace engine::gl
