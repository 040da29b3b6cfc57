#pragma once
// Material: a shader name, a render queue and named properties ("_Color", "_TopColor", "_MainTex", ...).
// Many renderers may share one material; a renderer that needs its own look takes a copy (see MaterialSlot).
// Properties a material does not set draw with the shader's defaults.
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Colors.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

class Material {
public:
    explicit Material(std::string shader = "Unlit", std::string name = "");
    // A copy is a material of its own: a new id, the same shader, queue and properties.
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string name;

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    // The queue set on the material, or the shader's when none was set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }
    void ResetRenderQueue() { queue_ = -1; }

    // Missing colours read as (0, 0, 0, 0) and missing floats as 0, as on the phone engine.
    void SetColor(std::string_view property, const Color& color);
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    // "_Color", the colour most shaders tint with.
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    Color MainColor() const { return GetColor("_Color"); }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;

    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);

    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, TextureSlot, std::less<>>& Textures() const { return textures_; }

    // Unique per material object; the draw list groups draws by it.
    uint64_t Id() const { return id_; }

private:
    uint64_t id_;
    std::string shader_;
    int queue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
