#pragma once
// MaterialSlot: the material a renderer draws with, shared or its own. Shared() is what many renderers may
// hold at once; Instance() gives the renderer a copy of its own on first use and the same copy afterwards,
// so writing a colour through it changes this renderer only. Assigning a material drops the copy.
#include <memory>

#include "engine/render/material/Material.h"

namespace engine {

class MaterialSlot {
public:
    MaterialSlot() = default;
    explicit MaterialSlot(std::shared_ptr<Material> material) : current_(std::move(material)) {}
    // A copied renderer (Instantiate) starts out sharing what the original draws with; its first
    // Instance() makes a copy of its own, so writing through it never reaches the original.
    MaterialSlot(const MaterialSlot& other) : current_(other.current_) {}
    MaterialSlot& operator=(const MaterialSlot& other) {
        current_ = other.current_;
        ownsInstance_ = false;
        return *this;
    }

    // The material drawn with: after Instance() this is the renderer's own copy.
    const std::shared_ptr<Material>& Shared() const { return current_; }
    void SetShared(std::shared_ptr<Material> material);
    // The renderer's own copy, made from the shared material on first use. Null when there is no material.
    Material* Instance();
    bool HasInstance() const { return ownsInstance_; }

private:
    std::shared_ptr<Material> current_;
    bool ownsInstance_ = false;
};

}  // namespace engine
