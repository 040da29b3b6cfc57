// Fuzz target for the prefab loader (libFuzzer). Any bytes, read as a prefab file of a scene with the
// physics components and a part with a field of every kind, are either refused whole, with a message that
// names the file and nothing left in the scene, or build a tree no deeper than the loader allows whose
// references all point into it. Built and run by scripts/fuzz, outside the main build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLoader.h"
#include "engine/physics/PhysicsComponents.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzz::Check;

// A part with a field of every kind a prefab can set.
class FuzzPart : public engine::Behaviour {
    ENGINE_COMPONENT(FuzzPart)

    enum class Mode { Off = 0, On = 1 };

    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    engine::Vector3 offset{0, 0, 0};
    engine::Vector2 size{0, 0};
    engine::Color tint{};
    Mode mode = Mode::Off;
    std::vector<float> weights;
    std::vector<std::string> names;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<FuzzPart> partner;
};

const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry* registry = [] {
        auto* r = new engine::ComponentRegistry();
        engine::RegisterPhysicsComponents(*r);
        r->Register<FuzzPart>()
            .Field("flag", &FuzzPart::flag)
            .Field("count", &FuzzPart::count)
            .Field("speed", &FuzzPart::speed)
            .Field("label", &FuzzPart::label)
            .Field("offset", &FuzzPart::offset)
            .Field("size", &FuzzPart::size)
            .Field("tint", &FuzzPart::tint)
            .Field("mode", &FuzzPart::mode)
            .Field("weights", &FuzzPart::weights)
            .Field("names", &FuzzPart::names)
            .Field("target", &FuzzPart::target)
            .Field("anchor", &FuzzPart::anchor)
            .Field("partner", &FuzzPart::partner);
        return r;
    }();
    return *registry;
}

int Depth(const engine::Transform& t) {
    int deepest = 0;
    for (int i = 0; i < t.childCount(); ++i) deepest = std::max(deepest, Depth(*t.GetChild(i)));
    return deepest + 1;
}

bool InTree(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (t == root.transform()) return true;
    }
    return false;
}

void CheckReferences(const engine::Transform& t, const engine::GameObject& root) {
    std::vector<FuzzPart*> parts;
    t.gameObject()->GetComponents<FuzzPart>(parts);
    for (const FuzzPart* part : parts) {
        if (part->target) Check(InTree(part->target.get(), root));
        if (part->anchor) Check(InTree(part->anchor->gameObject(), root));
        if (part->partner) Check(InTree(part->partner->gameObject(), root));
    }
    for (int i = 0; i < t.childCount(); ++i) CheckReferences(*t.GetChild(i), root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    {
        engine::Scene assets(1, engine::Scene::Kind::Assets);
        const int before = assets.ObjectCount();
        engine::PrefabLoader loader(Registry(), assets);
        engine::GameObject* root =
            loader.Load(std::string_view(reinterpret_cast<const char*>(data), size), "Things/fuzz.json");
        if (!root) {
            Check(assets.ObjectCount() == before);
            Check(!errors.empty() && errors.front().find("Things/fuzz.json") != std::string::npos);
        } else {
            Check(Depth(*root->transform()) <= engine::PrefabLoader::kMaxDepth + 1);
            CheckReferences(*root->transform(), *root);
        }
    }
    engine::Log::SetSink(nullptr);
    return 0;
}
