/*
 * Switches a renderer between a shared material and a private copy, with one flag recording which
 * of them it holds.
 */
#include "engine/render/material/MaterialSlot.h"

namespace engine {

void MaterialSlot::SetShared(std::shared_ptr<Material> material) {
    current_ = std::move(material);
    // Without this, the next Instance() would hand out the shared material itself for writing.
    ownsInstance_ = false;
}

Material* MaterialSlot::Instance() {
    if (!current_) return nullptr;
    if (!ownsInstance_) {
        auto copy = std::make_shared<Material>(*current_);
        copy->name = current_->name + " (Instance)";
        current_ = std::move(copy);
        ownsInstance_ = true;
    }
    return current_.get();
}

}  // namespace engine
