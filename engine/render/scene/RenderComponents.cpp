/*
 * Binds JSON keys to the render components' settings, so the registry can fill a component from a
 * prefab. Plain members are bound by pointer through Field; a value that needs a lookup, a check
 * or a method call gets a setter, mostly built by the small templates at the top. A setter returns
 * false with a message in `error` when it refuses a value. The setters keep references to the mesh
 * and material libraries, so both libraries must outlive the registry that holds the setters.
 */
#include "engine/render/scene/RenderComponents.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/GlowSprite.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/TrailRenderer.h"

namespace engine {
namespace {

// A setter that reads a value of type V and hands it to `apply`.
template <class T, class V, class Apply>
ComponentType::Setter ValueSetter(Apply apply) {
    // `apply` is captured by copy because the returned setter runs long after ValueSetter has
    // returned. The cast to T below is unchecked, so a setter built for one component type must be
    // registered only on that type.
    return [apply](Component& c, const nlohmann::json& j, FieldContext&, std::string& error) {
        V value{};
        // A value that cannot be read returns here, before `apply` runs, so the component keeps
        // what it had.
        if (!ReadField(j, value, error)) return false;
        return apply(static_cast<T&>(c), value, error);
    };
}

// Goes through SetEnabled because Field can only bind a data member, not call a method.
template <class T>
ComponentType::Setter EnabledSetter() {
    return ValueSetter<T, bool>([](T& c, bool on, std::string&) {
        c.SetEnabled(on);
        return true;
    });
}

// Resolves a material name when the prefab value is applied. An unknown name fails with that name
// in the message and leaves the component's material untouched. T needs a SetSharedMaterial
// method, which is the one demand this template makes beyond the cast.
template <class T>
ComponentType::Setter MaterialSetter(MaterialLibrary& materials) {
    return ValueSetter<T, std::string>([&materials](T& c, const std::string& name, std::string& error) {
        auto material = materials.Find(name);
        if (!material) {
            error = "unknown material \"" + name + "\"";
            return false;
        }
        c.SetSharedMaterial(material);
        return true;
    });
}

// Kept apart from the other registrations because "mesh" and "color" need setters of their own:
// one can fail in two places, the other has to wait for another key.
void RegisterMeshRenderer(ComponentRegistry& registry, MeshLibrary& meshes, MaterialLibrary& materials) {
    registry.Register<MeshRenderer>()
        .Setter_("mesh",
                 [&meshes](Component& c, const nlohmann::json& j, FieldContext&, std::string& error) {
                     // Parse is given `error` and reports its own reason, so this branch adds no
                     // text. Get takes no error argument, which is why the next failure writes its
                     // message here.
                     auto descriptor = meshes.Parse(j, &error);
                     if (!descriptor) return false;
                     auto mesh = meshes.Get(*descriptor);
                     if (!mesh) {
                         error = "cannot build the mesh";
                         return false;
                     }
                     static_cast<MeshRenderer&>(c).SetMesh(std::move(mesh));
                     return true;
                 })
        .Setter_("material", MaterialSetter<MeshRenderer>(materials))
        // Applied once the whole object is read, so "color" may come before "material" (a JSON object's
        // keys have no order).
        .Setter_("color",
                 [](Component& c, const nlohmann::json& j, FieldContext& context, std::string& error) {
                     Color color;
                     // The colour is read at once, so a malformed value fails on its own key; only
                     // applying it is put off.
                     if (!ReadField(j, color, error)) return false;
                     auto* renderer = static_cast<MeshRenderer*>(&c);
                     // Pointer and colour are captured by value because this lambda runs after the
                     // setter has returned and its locals are gone. The component must still be at
                     // the same address when the deferred step runs.
                     context.Defer([renderer, color](GameObject&, std::string& why) {
                         // By now "material" has been applied if the prefab has one, so a null
                         // here means the object has a tint and nothing to put it on. That fails
                         // the load instead of dropping the colour silently.
                         Material* own = renderer->material();
                         if (!own) {
                             why = "\"color\" needs a \"material\"";
                             return false;
                         }
                         own->SetColor("_Color", color);
                         return true;
                     });
                     return true;
                 })
        .Setter_("enabled", EnabledSetter<MeshRenderer>());
}

}  // namespace

// To expose a new setting, add a Field line with its JSON key and member pointer; use a setter
// when the value must be checked or translated first. The key is a separate string, so renaming a
// member does not change the prefab format, while changing the string does.
void RegisterRenderComponents(ComponentRegistry& registry, MeshLibrary& meshes, MaterialLibrary& materials) {
    RegisterMeshRenderer(registry, meshes, materials);
    registry.Register<Camera>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Setter_("enabled", EnabledSetter<Camera>());
    // Direction is not a key: the renderer asks the light for Direction() when it draws.
    registry.Register<Light>()
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Setter_("enabled", EnabledSetter<Light>());
    // With "emitting" false the trail still ages its points but records no new ones until game
    // code turns it on.
    registry.Register<TrailRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Setter_("material", MaterialSetter<TrailRenderer>(materials))
        .Setter_("enabled", EnabledSetter<TrailRenderer>());
    // The settings are plain members, bound directly; "shape" is the exception, as prefabs spell
    // it as a word while the component stores an enum.
    registry.Register<ParticleRenderer>()
        .Field("duration", &ParticleRenderer::duration)
        .Field("looping", &ParticleRenderer::looping)
        .Field("playOnAwake", &ParticleRenderer::playOnAwake)
        .Field("startLifetime", &ParticleRenderer::startLifetime)
        .Field("startSpeed", &ParticleRenderer::startSpeed)
        .Field("startSize", &ParticleRenderer::startSize)
        .Field("startColor", &ParticleRenderer::startColor)
        .Field("lifetimeColorStart", &ParticleRenderer::lifetimeColorStart)
        .Field("lifetimeColorEnd", &ParticleRenderer::lifetimeColorEnd)
        .Field("endSizeScale", &ParticleRenderer::endSizeScale)
        .Field("gravityModifier", &ParticleRenderer::gravityModifier)
        .Field("emissionRate", &ParticleRenderer::emissionRate)
        .Field("burstCount", &ParticleRenderer::burstCount)
        .Field("maxParticles", &ParticleRenderer::maxParticles)
        .Field("lifetimeJitter", &ParticleRenderer::lifetimeJitter)
        .Field("speedJitter", &ParticleRenderer::speedJitter)
        .Field("sizeJitter", &ParticleRenderer::sizeJitter)
        .Setter_("shape", ValueSetter<ParticleRenderer, std::string>(
                              [](ParticleRenderer& p, const std::string& name, std::string& error) {
                                  // Names are compared exactly, so "Cone" with a capital is
                                  // refused. The test comes before the assignment, so a bad name
                                  // leaves the shape as it was.
                                  if (name != "cone" && name != "sphere") {
                                      error = "shape must be \"cone\" or \"sphere\"";
                                      return false;
                                  }
                                  // Only the two accepted names get this far, so anything but
                                  // "cone" must be "sphere". A third shape has to be added both to
                                  // the test above and to this choice, or it would load as a
                                  // sphere.
                                  p.shape = name == "cone" ? ParticleShape::Cone : ParticleShape::Sphere;
                                  return true;
                              }))
        .Field("spreadAngle", &ParticleRenderer::spreadAngle)
        .Field("shapeRadius", &ParticleRenderer::shapeRadius)
        .Field("worldSpace", &ParticleRenderer::worldSpace)
        .Field("seed", &ParticleRenderer::seed)
        .Setter_("material", MaterialSetter<ParticleRenderer>(materials))
        .Setter_("enabled", EnabledSetter<ParticleRenderer>());
    registry.Register<GlowSprite>()
        .Field("size", &GlowSprite::size)
        .Field("color", &GlowSprite::color)
        .Setter_("material", MaterialSetter<GlowSprite>(materials))
        .Setter_("enabled", EnabledSetter<GlowSprite>());
}

}  // namespace engine
