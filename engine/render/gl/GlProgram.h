#pragma once
// GlProgram: one linked shader program and the locations of its uniforms, looked up once by name.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/NameHash.h"
#include "engine/render/gl/GlHeaders.h"

namespace engine::gl {

class GlProgram {
public:
    // Compiles and links; on failure the program is invalid and *error holds the driver's log.
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string* error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return program_ != 0; }
    GLuint Id() const { return program_; }
    // -1 when the program has no such uniform (or the compiler dropped it as unused). A name asked for
    // before is found without copying it, so the draws of a frame allocate nothing here.
    GLint Uniform(std::string_view name);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace engine::gl
