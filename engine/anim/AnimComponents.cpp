/*
 * Reads an Animator's "states" list from prefab JSON into AnimationState and AnimationTrack
 * objects. The registered setter calls ReadStates, which works down through ReadState and
 * ReadTrack to the readers of single values. A reader that meets bad data returns false with a
 * message, and ReadTrack's and ReadState's callers put their own label in front, so the final text
 * leads from the state to the fault. Unknown keys only raise a warning through the FieldContext
 * and do not stop the load.
 */
#include "engine/anim/AnimComponents.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

// Notes the keys of `j` that are not in `known`, for a warning.
template <size_t N>
void WarnUnknownKeys(const json& j, const std::array<const char*, N>& known, const std::string& where,
                     FieldContext& context) {
    // Callers check that `j` is an object first, as items() would also walk an array, with indices
    // for keys.
    for (const auto& item : j.items()) {
        const std::string& key = item.key();  // a named copy: clang 14 cannot capture a structured binding
        if (std::find_if(known.begin(), known.end(), [&](const char* k) { return key == k; }) ==
            known.end()) {
            context.Warn(where + ": unknown key \"" + key + "\" ignored");
        }
    }
}

// `out` is set only when the name is known. The names are matched exactly, so "LocalScale" is
// refused.
bool ReadProperty(const json& j, AnimatedProperty& out, std::string& error) {
    std::string name;
    if (!ReadField(j, name, error)) return false;
    if (name == "localPosition") {
        out = AnimatedProperty::LocalPosition;
    } else if (name == "localEulerAngles") {
        out = AnimatedProperty::LocalEulerAngles;
    } else if (name == "localScale") {
        out = AnimatedProperty::LocalScale;
    } else if (name == "active") {
        out = AnimatedProperty::Active;
    } else {
        error = "unknown property \"" + name + "\" (localPosition, localEulerAngles, localScale or active)";
        return false;
    }
    return true;
}

bool ReadInterpolation(const json& j, Interpolation& out, std::string& error) {
    std::string name;
    if (!ReadField(j, name, error)) return false;
    if (name != "linear" && name != "smooth") {
        error = "interpolation must be \"linear\" or \"smooth\"";
        return false;
    }
    out = name == "smooth" ? Interpolation::Smooth : Interpolation::Linear;
    return true;
}

// An empty list is refused, so a track read from a prefab has at least one key. Keys are appended
// in file order without a check of their times, since AnimationTrack sorts them.
bool ReadKeys(const json& j, std::vector<AnimationKey>& out, std::string& error) {
    if (!j.is_array() || j.empty()) {
        error = "\"keys\" must be a list of [time, x, y, z]";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        std::vector<float> v;
        // Whatever made the key unusable, the message is replaced by one that gives its index and
        // the expected form. [0.5, 1, 2] fails here because it has three numbers, not four.
        if (!ReadField(j[i], v, error) || v.size() != 4 || v[0] < 0.0f) {
            error = "key " + std::to_string(i) + ": expected [time, x, y, z] with a time of 0 or more";
            return false;
        }
        out.push_back({v[0], {v[1], v[2], v[3]}});
    }
    return true;
}

bool ReadTrack(const json& j, AnimationTrack& out, const std::string& where, FieldContext& context,
               std::string& error) {
    if (!j.is_object() || !j.contains("property") || !j.contains("keys")) {
        error = "a track needs a \"property\" and \"keys\"";
        return false;
    }
    // A key that this function learns to read must be added to this list too, or prefabs that use
    // it get a warning.
    WarnUnknownKeys(j, std::array{"property", "keys", "interpolation", "path"}, where, context);
    // Has no value until ReadProperty succeeds; the early return on failure keeps it from being
    // used unset.
    AnimatedProperty property;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<AnimationKey> keys;
    std::string path;
    if (!ReadProperty(j["property"], property, error)) return false;
    if (j.contains("path") && !ReadField(j["path"], path, error)) return false;
    if (j.contains("interpolation") && !ReadInterpolation(j["interpolation"], interpolation, error))
        return false;
    if (!ReadKeys(j["keys"], keys, error)) return false;
    // Built last, once every part has been read, so a failed track leaves `out` as it was.
    out = AnimationTrack(property, std::move(keys), interpolation, std::move(path));
    return true;
}

// Optional keys that are absent leave the defaults of AnimationState in place: no loop, layer 0,
// speed 1 and no tracks. `out` is filled field by field, so after a failure it may be half
// written; ReadStates drops such a state.
bool ReadState(const json& j, AnimationState& out, const std::string& where, FieldContext& context,
               std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j.contains("length")) {
        error = "a state needs a \"name\" and a \"length\"";
        return false;
    }
    WarnUnknownKeys(j, std::array{"name", "length", "loop", "tracks", "layer", "speed"}, where, context);
    if (!ReadField(j["name"], out.name, error)) return false;
    // A length of 0 is allowed: the Animator then shows the first frame and is done at once.
    if (!ReadField(j["length"], out.length, error) || out.length < 0.0f) {
        error = "\"length\" must be a number of seconds, 0 or more";
        return false;
    }
    if (j.contains("loop") && !ReadField(j["loop"], out.loop, error)) return false;
    // The layer becomes an index into the Animator's array of kLayers layers, so kLayers itself is
    // already out of range.
    if (j.contains("layer") &&
        (!ReadField(j["layer"], out.layer, error) || out.layer < 0 || out.layer >= Animator::kLayers)) {
        error = "\"layer\" must be a whole number from 0 to " + std::to_string(Animator::kLayers - 1);
        return false;
    }
    if (j.contains("speed") && (!ReadField(j["speed"], out.speed, error) || out.speed < 0.0f)) {
        error = "\"speed\" must be a number, 0 or more";
        return false;
    }
    if (!j.contains("tracks")) return true;
    const json& tracks = j["tracks"];
    if (!tracks.is_array()) {
        error = "\"tracks\" must be a list";
        return false;
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string label = "track " + std::to_string(i);
        AnimationTrack track;
        // Warnings get the whole place as one label, such as state "open", track 2, because they
        // are sent from inside the call. Errors are labelled on the way out instead: a bad first
        // key there ends as state "open": track 2: key 0: expected [time, x, y, z] and so on.
        if (!ReadTrack(tracks[i], track, where + ", " + label, context, error)) {
            error = label + ": " + error;
            return false;
        }
        out.tracks.push_back(std::move(track));
    }
    return true;
}

bool ReadStates(const json& j, std::vector<AnimationState>& out, FieldContext& context, std::string& error) {
    if (!j.is_array()) {
        error = "expected a list of states";
        return false;
    }
    // The list read replaces the states the component had; nothing is merged.
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        AnimationState state;
        const json& item = j[i];
        // The label is made before the state is checked, so the name's type is tested here:
        // get<std::string>() throws on a number. A state without a usable name is labelled by its
        // index.
        const bool named = item.is_object() && item.contains("name") && item["name"].is_string();
        const std::string label =
            named ? "state \"" + item["name"].get<std::string>() + "\"" : "state " + std::to_string(i);
        if (!ReadState(item, state, label, context, error)) {
            error = label + ": " + error;
            return false;
        }
        // The Animator looks states up by name and takes the first match, so a second state of the
        // same name could never be played.
        for (const AnimationState& other : out) {
            if (other.name == state.name) {
                error = "two states are named \"" + state.name + "\"";
                return false;
            }
        }
        out.push_back(std::move(state));
    }
    return true;
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animator>().Setter_(
        "states", [](Component& c, const json& j, FieldContext& context, std::string& error) {
            // The cast relies on the registry handing this setter the component type it was
            // registered for, Animator.
            return ReadStates(j, static_cast<Animator&>(c).states, context, error);
        });
}

}  // namespace engine
