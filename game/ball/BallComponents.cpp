/*
 * Binds the JSON field names of five colour-reaction components to their members. Plain members go
 * through Field; material members go through MaterialSetter, which turns a material name into a
 * shared material from the library. Registration only stores these bindings, and the lookup runs
 * later, when a component's field is read. The library must therefore outlive the use of the
 * registry's setters, but a material need not be in it yet when RegisterBallComponents runs.
 */
#include "game/ball/BallComponents.h"

#include <memory>
#include <string>

#include "engine/io/ComponentRegistry.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/TrailRenderer.h"
#include "game/theme/BallChangeColor.h"
#include "game/theme/BallLightPointChangeColor.h"
#include "game/theme/TrailChangeColor.h"
#include "game/theme/TrailChangeColor1.h"
#include "game/theme/TrialChangeColor2.h"

namespace {

using engine::Component;
using engine::ComponentType;
using engine::FieldContext;
using nlohmann::json;

template <class T>
ComponentType::Setter MaterialSetter(std::shared_ptr<engine::Material> T::*member,
                                     engine::MaterialLibrary& materials) {
    // The member pointer is copied into the closure, while the library is held by reference. A
    // failed read or an unknown name returns false before the assignment, so the component keeps
    // the material it had.
    return [member, &materials](Component& c, const json& j, FieldContext&, std::string& error) {
        std::string name;
        if (!engine::ReadField(j, name, error)) return false;
        auto material = materials.Find(name);
        if (!material) {
            error = "unknown material \"" + name + "\"";
            return false;
        }
        // The cast is unchecked: each setter must be added to the registration of the same T whose
        // member it was given.
        static_cast<T&>(c).*member = std::move(material);
        return true;
    };
}

}  // namespace

void RegisterBallComponents(engine::ComponentRegistry& registry, engine::MaterialLibrary& materials) {
    // The quoted keys are the data's contract, so renaming one here breaks the data that uses it.
    registry.Register<BallChangeColor>()
        .Setter_("mMat", MaterialSetter(&BallChangeColor::mMat, materials))
        .Setter_("redMat", MaterialSetter(&BallChangeColor::redMat, materials))
        .Field("ps", &BallChangeColor::ps)
        .Field("oriColor", &BallChangeColor::oriColor)
        .Field("redColor", &BallChangeColor::redColor);
    registry.Register<BallLightPointChangeColor>()
        .Field("mLightPoint", &BallLightPointChangeColor::mLightPoint)
        .Field("redLightPoint", &BallLightPointChangeColor::redLightPoint);
    registry.Register<TrailChangeColor>()
        .Setter_("mMat", MaterialSetter(&TrailChangeColor::mMat, materials))
        .Field("oriColor", &TrailChangeColor::oriColor)
        .Field("redColor", &TrailChangeColor::redColor);
    registry.Register<TrailChangeColor1>()
        .Field("mTR", &TrailChangeColor1::mTR)
        .Field("redTR", &TrailChangeColor1::redTR)
        .Setter_("emojiMat", MaterialSetter(&TrailChangeColor1::emojiMat, materials));
    registry.Register<TrialChangeColor2>()
        .Field("ps", &TrialChangeColor2::ps)
        .Setter_("mMat", MaterialSetter(&TrialChangeColor2::mMat, materials))
        .Setter_("redMat", MaterialSetter(&TrialChangeColor2::redMat, materials));
}
