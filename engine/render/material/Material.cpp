/*
 * Keeps a material's colours, floats and textures in maps keyed by property name, with a shader
 * name and an optional queue beside them. Setters create an entry on first write, while getters
 * never insert and fall back to a fixed value. The shader is held only as text and looked up in
 * the catalogue when the queue is asked for, so an unknown name is accepted here.
 */
#include "engine/render/material/Material.h"

#include <atomic>

#include "engine/render/material/ShaderCatalogue.h"

namespace engine {
namespace {

uint64_t NextMaterialId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Looking up by string_view works without building a string because the maps compare with
// std::less<>; only a new key is copied. A new TextureSlot starts with no texture, offset 0 and
// scale 1, so offset or scale may be set before the texture.
template <typename Map>
auto& Slot(Map& map, std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(std::string(key), typename Map::mapped_type{}).first;
    return it->second;
}

}  // namespace

Material::Material(std::string shader, std::string name)
    : name(std::move(name)), id_(NextMaterialId()), shader_(std::move(shader)) {}

Material::Material(const Material& other)
    : name(other.name),
      id_(NextMaterialId()),
      shader_(other.shader_),
      queue_(other.queue_),
      colors_(other.colors_),
      floats_(other.floats_),
      textures_(other.textures_) {}

// The id stays this object's own, since two live materials with one id would be grouped together
// by the draw list.
Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    name = other.name;
    shader_ = other.shader_;
    queue_ = other.queue_;
    colors_ = other.colors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    return *this;
}

int Material::RenderQueue() const {
    // Any negative queue counts as unset. With none set, "Additive" gives 3000 and a name the
    // catalogue lacks gives 2000.
    if (queue_ >= 0) return queue_;
    const ShaderInfo* shader = FindShader(shader_);
    return shader ? shader->queue : render_queue::geometry;
}

void Material::SetColor(std::string_view property, const Color& color) {
    Slot(colors_, property) = color;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? colors::clear : it->second;
}

bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

void Material::SetFloat(std::string_view property, float value) {
    Slot(floats_, property) = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(textures_, property).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    // Null means either no entry or an entry made only by setting an offset or scale.
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    Slot(textures_, property).offset = offset;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

void Material::SetTextureScale(std::string_view property, const glm::vec2& scale) {
    Slot(textures_, property).scale = scale;
}

}  // namespace engine
