/*
 * Loads prefab files into templates held in the library's own scene and copies them into running
 * scenes. Load answers from cache_ and calls Read only for a path it has not met; Read takes the
 * parsed document from a running prefetch when there is one, and otherwise finds, reads and parses
 * the file itself. Both ways end in PrefabLoader building into templates_.
 */
#include "engine/io/PrefabLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLoader.h"
#include "engine/io/PrefabPrefetch.h"
#include "engine/io/Resources.h"

namespace engine {

PrefabLibrary::PrefabLibrary(const Resources& resources, const ComponentRegistry& registry)
    : resources_(resources), registry_(registry) {
    // Whoever copies a template (this library, or a pool holding on to it), the copy's registered
    // reference fields end up pointing into the copy before it wakes.
    templates_.SetCopyHook([this](Component& copy, const CloneMap& map) {
        if (const ComponentType* type = registry_.Find(copy.TypeName())) type->RemapReferences(copy, map);
    });
}

PrefabLibrary::~PrefabLibrary() = default;

void PrefabLibrary::Prefetch(std::vector<std::string> paths) {
    prefetch_.reset();
    // Load answers cached paths without calling Read, so nobody would take what was fetched for
    // them. Refused paths are in the cache too and are dropped as well.
    std::erase_if(paths, [this](const std::string& path) { return cache_.count(path) > 0; });
    prefetch_ = std::make_unique<PrefabPrefetch>(resources_, std::move(paths));
}

void PrefabLibrary::EndPrefetch() {
    prefetch_.reset();
}

GameObject* PrefabLibrary::Read(std::string_view path) {
    if (prefetch_) {
        if (std::optional<PrefetchedPrefab> fetched = prefetch_->Take(path)) {
            GameObject* root =
                PrefabLoader(registry_, templates_).BuildParsed(fetched->parsed, fetched->file);
            // BuildParsed has returned and its working state is gone, so the document can be given
            // up here.
            prefetch_->Recycle(std::move(fetched->parsed));
            return root;
        }
    }
    // Reached when no prefetch is running or it yields nothing for this path. The check comes
    // before Find, so an unsafe path is not looked up.
    if (!Resources::IsSafePath(path)) {
        Log::Error("Prefab refused: \"" + std::string(path) + "\" leaves the asset folder");
        return nullptr;
    }
    auto file = resources_.Find(path);
    auto text = file ? Resources::ReadFileText(*file) : std::nullopt;
    if (!text) {
        Log::Error("Prefab not found: \"" + std::string(path) + "\" under " + resources_.Root().string());
        return nullptr;
    }
    return PrefabLoader(registry_, templates_).Load(*text, file->string());
}

const GameObject* PrefabLibrary::Load(std::string_view path) {
    auto it = cache_.find(path);
    // A null result from Read is stored as well, so a failed path is not read again for the life
    // of the library.
    if (it == cache_.end()) it = cache_.emplace(std::string(path), Ref<GameObject>(Read(path))).first;
    return it->second.get();
}

GameObject* PrefabLibrary::Instantiate(std::string_view path, Scene& scene, Transform* parent,
                                       bool keepWorld) {
    const GameObject* prefab = Load(path);
    if (!prefab) return nullptr;
    return scene.Instantiate(*prefab, parent, keepWorld);
}

bool PrefabLibrary::IsLoaded(std::string_view path) const {
    auto it = cache_.find(path);
    // Finding the key is not enough, since a failed path also has an entry, with an empty Ref.
    return it != cache_.end() && it->second;
}

int PrefabLibrary::LoadedCount() const {
    return static_cast<int>(
        std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return bool(entry.second); }));
}

}  // namespace engine
