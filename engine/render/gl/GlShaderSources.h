#pragma once
// GLSL ES 3.00 sources of the engine's shaders (see ShaderCatalogue for their names and properties).
// Every shader shares one vertex stage; the fragment stage is the shader's own.
#include <string>
#include <string_view>

namespace engine::gl {

const char* VertexSource();
// The UI's vertex stage: canvas positions through u_projection, uv and colour passed on. The UI draws
// with the fragment stages of "Unlit" (sprites) and "Text" (glyphs).
const char* UiVertexSource();
// The fragment stage of the named shader, or empty for a name the catalogue does not have.
std::string FragmentSource(std::string_view shaderName);

}  // namespace engine::gl
