/*
 * Binds the field names written in piece assets to the members of the tower's components, so that
 * a loaded piece can carry them. Most fields map straight to a member; a piano key's note goes
 * through ReadPianoType, which checks it and reports an error. The quoted names are part of the
 * asset format, so renaming a member must leave its string alone.
 */
#include "game/tower/TowerComponents.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/PianoKey.h"
#include "game/audio/StaveEntity.h"
#include "game/tower/AccProp.h"
#include "game/tower/CylinderEntity.h"
#include "game/tower/PlatformAnimation10.h"
#include "game/tower/PlatformChangeColor.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformPartAnimator.h"
#include "game/tower/PlatformRotate.h"
#include "game/tower/UpAndDownPart.h"

namespace {

// A key's note is written by name ("piano_03") in the assets; a number 1 to 7 is accepted too.
bool ReadPianoType(const nlohmann::json& j, PianoType& out, std::string& error) {
    // Zero lies outside the accepted range, so a misshapen name or a value of another type, such
    // as 3.0, falls through to the same error.
    int note = 0;
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        // Eight characters with a prefix of seven leave exactly one to read: "piano_03" gives '3'
        // - '0' = 3. The last character is not checked here; "piano_0x" gives 72 and "piano_00"
        // gives 0, and the range test refuses both.
        if (name.size() == 8 && name.compare(0, 7, "piano_0") == 0) note = name[7] - '0';
    } else if (j.is_number_integer()) {
        note = j.get<int>();
    }
    // On failure out keeps its previous value and only error is written.
    if (note < 1 || note > 7) {
        error = "expected a note \"piano_01\" to \"piano_07\"";
        return false;
    }
    // The number is carried over unchanged, so PianoType's values have to be numbered 1 to 7 in
    // the order of the notes.
    out = static_cast<PianoType>(note);
    return true;
}

}  // namespace

void RegisterTowerComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlatformEntity>().Field("isTriggerPlatform", &PlatformEntity::isTriggerPlatform);
    registry.Register<PlatformPartAnimator>().Field("animationName", &PlatformPartAnimator::animationName);
    // A component without authored fields is still registered, so that an asset can name it.
    registry.Register<PlatformChangeColor>();
    registry.Register<AccProp>().Field("spinSpeed", &AccProp::spinSpeed);
    registry.Register<PlatformRotate>()
        .Field("fromAngle", &PlatformRotate::fromAngle)
        .Field("toAngle", &PlatformRotate::toAngle)
        .Field("speedR", &PlatformRotate::speedR)
        .Field("isQuaternionLerp", &PlatformRotate::isQuaternionLerp);
    // The speed member comes from the UpAndDownPart template, which is a separate base class for
    // each of its two kinds, so each kind registers its own. The tween references ts and tp are
    // left out because they are not authored.
    registry.Register<PlatformScale>()
        .Field("fromScaleY", &PlatformScale::fromScaleY)
        .Field("toScaleY", &PlatformScale::toScaleY)
        .Field("speed", &PlatformScale::speed);
    registry.Register<PlatformVerticalMove>()
        .Field("fromPosY", &PlatformVerticalMove::fromPosY)
        .Field("toPosY", &PlatformVerticalMove::toPosY)
        .Field("speed", &PlatformVerticalMove::speed);
    registry.Register<PlatformAnimation10>()
        .Field("mAnima", &PlatformAnimation10::mAnima)
        .Field("beHitAnimaName", &PlatformAnimation10::beHitAnimaName)
        .Field("deadAnimaName", &PlatformAnimation10::deadAnimaName);
    registry.Register<CylinderEntity>()
        .Field("cylinderRenderer", &CylinderEntity::cylinderRenderer)
        .Field("staveRenderer", &CylinderEntity::staveRenderer)
        .Field("oriCylinderMaterial", &CylinderEntity::oriCylinderMaterial)
        .Field("oriStaveMaterial", &CylinderEntity::oriStaveMaterial);
    // The music stave's segments, pooled beside the pieces: their notes are their children.
    registry.Register<StaveEntity>();
    // The piano keys ride in the ring pieces, so the tower registers them with the pieces.
    registry.Register<PianoKey>()
        .Setter_(
            "keySoundType",
            [](engine::Component& c, const nlohmann::json& j, engine::FieldContext&, std::string& error) {
                // The cast relies on this setter being registered under PianoKey, so the component
                // it receives is one.
                return ReadPianoType(j, static_cast<PianoKey&>(c).keySoundType, error);
            })
        .Field("lightLine", &PianoKey::lightLine)
        .Field("lightLineMeshRenderer", &PianoKey::lightLineMeshRenderer);
}
