#pragma once
// AssetFolder: a scratch asset folder for one test, removed again afterwards; and PrefabPart, a test
// component with a field of every kind a prefab can set, registered in a registry of its own.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/ComponentRegistry.h"

namespace engine::testing {

class AssetFolder {
public:
    AssetFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
        root_ =
            std::filesystem::temp_directory_path() / ("ringfall-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~AssetFolder() { std::filesystem::remove_all(root_); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    // Writes `text` to `relative` (e.g. "Things/box.json") and returns the file's full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// A part of a test prefab. It leaves its Ref fields to the prefab library to point into each copy
// (no RemapReferences of its own), and notes in Awake whether they already do.
class PrefabPart : public Behaviour {
    ENGINE_COMPONENT(PrefabPart)

    enum class Mode { Off = 0, Slow = 1, Fast = 2 };

    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Vector3 offset{0, 0, 0};
    Vector2 size{0, 0};
    Color tint{};
    Mode mode = Mode::Off;
    std::vector<float> weights;
    std::vector<std::string> names;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<PrefabPart> partner;
    Ref<Behaviour> anyBehaviour;

    bool refsInOwnSceneAtAwake = false;
    void Awake() override {
        auto mine = [this](const Component* c) { return !c || &c->scene() == &scene(); };
        refsInOwnSceneAtAwake = (!target || &target->scene() == &scene()) && mine(anchor.get()) &&
                                mine(partner.get()) && mine(anyBehaviour.get());
    }
};

inline void RegisterTestComponents(ComponentRegistry& registry) {
    registry.Register<PrefabPart>()
        .Field("flag", &PrefabPart::flag)
        .Field("count", &PrefabPart::count)
        .Field("speed", &PrefabPart::speed)
        .Field("label", &PrefabPart::label)
        .Field("offset", &PrefabPart::offset)
        .Field("size", &PrefabPart::size)
        .Field("tint", &PrefabPart::tint)
        .Field("mode", &PrefabPart::mode)
        .Field("weights", &PrefabPart::weights)
        .Field("names", &PrefabPart::names)
        .Field("target", &PrefabPart::target)
        .Field("anchor", &PrefabPart::anchor)
        .Field("partner", &PrefabPart::partner)
        .Field("anyBehaviour", &PrefabPart::anyBehaviour);
    RegisterAnimComponents(registry);
}

}  // namespace engine::testing
