#pragma once
// StaveController: the music stave of the piano look, segments that run down the column and move with the
// ball: each note played lights a note on the stave and gives the stave a short spin and lift. It sits
// behind a feature switch (off in the shipped game) and is off in endless mode.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/Ref.h"
#include "game/core/SceneGeometry.h"
#include "game/core/Singletons.h"

namespace engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine
class StaveEntity;

class StaveController : public MSingleton<StaveController> {
    ENGINE_COMPONENT(StaveController)

public:
    static constexpr float SegmentSpacing = SceneGeometry::kStaveSegmentHeight;
    static constexpr float NoteYaw = 200.0f;  // the stave's note nearest this yaw is the one lit
    static const std::array<const char*, 4> SegmentPaths;

    // Scene data.
    engine::Ref<engine::Transform> parent;  // the stave's root; this object when not set
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Material> beMat;
    engine::Color noteColor{1, 0.92f, 0.016f, 1};
    std::string shaderColorName = "_Color";
    bool isShowFew = true;
    bool isShowStaveNote = false;
    float currPlatformOffset = -15.0f;
    // The height of the tower's current ring, from the tower builder.
    std::function<float()> currentRingHeight;
    // The switch the stave sits behind; the game's is off.
    std::function<bool()> isShowStave;

    // Working state.
    std::vector<engine::Ref<engine::Transform>> cylinders;  // top first
    std::vector<engine::Ref<StaveEntity>> staveEntities;
    std::vector<engine::Ref<engine::MeshRenderer>> changeColorMats;
    engine::Vector3 oriPos{0.0f};
    bool isRotate = false;
    float rotateTime = 0.0f, rotateSpeed = 0.0f;
    bool isChangeColor = false;
    float changeColorTime = 0.0f, changeColorScale = 1.0f;
    engine::Color changeColor = engine::colors::white;

    StaveController();
    void Awake() override;
    void Update() override;

    void BornCylinders(engine::Transform* cylinderTrans);
    void MoveCylinders();
    void DespawnAllCylinders();

    // The note nearest `yaw` among yaws (degrees, any range) by the stave's halving search.
    static int NearestNote(const std::vector<float>& yaws, float yaw);

private:
    bool IsOn() const;
    float RingHeight() const;
    engine::Transform* Root();
    bool AddSegment(const engine::Vector3& position, engine::Transform* like);
    void RemoveTopSegment();
    void LightNote();
    void Spin(float dt);
    void FadeLight(float dt);
    void PutOutNotes();
};
