/*
 * Turns a JSON mesh description into a checked MeshDescriptor, and a descriptor into a text key.
 * Parsing finds the shape by name, starts from that shape's defaults, overwrites the fields
 * present, then validates the result as a whole. The shape decides which fields are read, checked
 * and written into the key, so a new shape or field has to be added to each of those switches.
 * Failures come back as an empty optional with a message, while unknown fields only log a warning.
 */
#include "engine/render/mesh/MeshDescriptor.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ShapeName {
    MeshShape shape;
    const char* name;
};

// Read in both directions, so a name written by MeshShapeName() parses back to the same shape.
constexpr ShapeName kShapeNames[] = {
    {MeshShape::RingSector, "ringSector"}, {MeshShape::Cylinder, "cylinder"}, {MeshShape::Box, "box"},
    {MeshShape::Sphere, "sphere"},         {MeshShape::Quad, "quad"},
};

// " label=value" with four decimals, as printf's %.4f writes it. The pools' pieces ask for thousands of
// keys at start-up and snprintf was most of their cost, so the usual case is written by hand: a float
// times 10000 is exact in a double, and rounding it to the nearest (ties to even) is what printf does.
void AppendNumber(std::string& out, const char* label, float value) {
    out += ' ';
    out += label;
    out += '=';
    // For 2.5 this gives 25000, later split into 2 and 5000, written "2.5000".
    const double scaled = std::nearbyint(static_cast<double>(value) * 10000.0);
    char buffer[64];
    // The test is negated so that NaN, which fails every comparison, takes this branch as well.
    // Below the limit the value fits a long long and is a whole number held exactly.
    if (!(std::fabs(scaled) < 1e15)) {  // huge, infinite or not a number
        std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(value));
        out += buffer;
        return;
    }
    // The sign comes from the value, not from units, which has lost it: -0.00001 rounds to zero
    // and is still written "-0.0000".
    if (std::signbit(value)) out += '-';  // printf writes -0.0000 too
    const auto units = static_cast<long long>(std::fabs(scaled));
    const auto whole = std::to_chars(buffer, buffer + sizeof buffer, units / 10000);
    out.append(buffer, whole.ptr);
    char decimals[5] = {'.', '0', '0', '0', '0'};
    long long rest = units % 10000;
    // Filled from the last digit backwards, so leading zeros stay: for 0.05 the rest is 500 and
    // the text becomes ".0500".
    for (int i = 4; i > 0; --i, rest /= 10) decimals[i] = static_cast<char>('0' + rest % 10);
    // The array has no terminating zero, so its length must be passed.
    out.append(decimals, sizeof decimals);
}

// A missing key is a success that leaves the default in out. The error pointer is written
// unchecked, so callers must pass a real one.
bool ReadFloat(const nlohmann::json& json, const char* key, float& out, std::string* error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_number()) {
        *error = std::string("mesh field \"") + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ReadInt(const nlohmann::json& json, const char* key, int& out, std::string* error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    // A number written with a decimal point, such as 48.0, is a float to the JSON library and is
    // refused.
    if (!it->is_number_integer()) {
        *error = std::string("mesh field \"") + key + "\" must be a whole number";
        return false;
    }
    out = it->get<int>();
    return true;
}

bool ReadSize(const nlohmann::json& json, size_t count, glm::vec3& out, std::string* error) {
    auto it = json.find("size");
    if (it == json.end()) return true;
    if (!it->is_array() || it->size() != count) {
        *error = "mesh field \"size\" must be a list of " + std::to_string(count) + " numbers";
        return false;
    }
    // Only the first count components are written, so a quad keeps the z its defaults gave it. A
    // bad element can leave earlier ones already changed; the caller then discards the descriptor.
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) {
            *error = "mesh field \"size\" must be a list of " + std::to_string(count) + " numbers";
            return false;
        }
        out[static_cast<int>(i)] = (*it)[i].get<float>();
    }
    return true;
}

// Must list every key ReadMeasures() reads for the shape, or a valid field would be reported as
// unknown. "shape" is included because it sits in the same object.
std::set<std::string> KnownKeys(MeshShape shape) {
    switch (shape) {
        case MeshShape::RingSector:
            return {"shape", "innerRadius", "outerRadius", "angle", "thickness", "bevel", "gap"};
        case MeshShape::Cylinder:
            return {"shape", "radius", "height", "segments"};
        case MeshShape::Sphere:
            return {"shape", "radius", "segments"};
        case MeshShape::Box:
        case MeshShape::Quad:
            return {"shape", "size"};
    }
    return {};
}

// The && chains stop at the first bad field, so the error names that one and later fields stay
// unread.
bool ReadMeasures(const nlohmann::json& json, MeshDescriptor& d, std::string* error) {
    switch (d.shape) {
        case MeshShape::RingSector:
            return ReadFloat(json, "innerRadius", d.innerRadius, error) &&
                   ReadFloat(json, "outerRadius", d.outerRadius, error) &&
                   ReadFloat(json, "angle", d.angle, error) &&
                   ReadFloat(json, "thickness", d.thickness, error) &&
                   ReadFloat(json, "bevel", d.bevel, error) && ReadFloat(json, "gap", d.gap, error);
        case MeshShape::Cylinder:
            return ReadFloat(json, "radius", d.radius, error) && ReadFloat(json, "height", d.height, error) &&
                   ReadInt(json, "segments", d.segments, error);
        case MeshShape::Sphere:
            return ReadFloat(json, "radius", d.radius, error) && ReadInt(json, "segments", d.segments, error);
        case MeshShape::Box:
            return ReadSize(json, 3, d.size, error);
        case MeshShape::Quad:
            return ReadSize(json, 2, d.size, error);
    }
    return false;
}

}  // namespace

const char* MeshShapeName(MeshShape shape) {
    for (const auto& entry : kShapeNames) {
        if (entry.shape == shape) return entry.name;
    }
    return "?";
}

std::optional<MeshShape> MeshShapeFromName(std::string_view name) {
    for (const auto& entry : kShapeNames) {
        if (name == entry.name) return entry.shape;
    }
    return std::nullopt;
}

MeshDescriptor DefaultMeshDescriptor(MeshShape shape) {
    MeshDescriptor d;
    d.shape = shape;
    if (shape == MeshShape::Cylinder) {
        d.radius = 1.5f;
        d.height = 16.0f;
        d.segments = 48;
    } else if (shape == MeshShape::Quad) {
        // A quad is flat, and neither ReadSize() nor Validate() touches its z.
        d.size.z = 0.0f;
    }
    return d;
}

std::string MeshDescriptor::ShapeName() const {
    return addedShape.empty() ? std::string(MeshShapeName(shape)) : addedShape;
}

std::string MeshDescriptor::Key() const {
    std::string key = ShapeName();
    switch (shape) {
        case MeshShape::RingSector:
            // A plain ring sector without a gap leaves the label out; an added shape writes it
            // even at 0.
            if (gap != 0.0f || !addedShape.empty()) AppendNumber(key, "gap", gap);
            AppendNumber(key, "in", innerRadius);
            AppendNumber(key, "out", outerRadius);
            AppendNumber(key, "angle", angle);
            AppendNumber(key, "thick", thickness);
            AppendNumber(key, "bevel", bevel);
            break;
        case MeshShape::Cylinder:
            AppendNumber(key, "h", height);
            [[fallthrough]];
        case MeshShape::Sphere:
            AppendNumber(key, "r", radius);
            key += " seg=" + std::to_string(segments);
            break;
        case MeshShape::Box:
            AppendNumber(key, "z", size.z);
            [[fallthrough]];
        case MeshShape::Quad:
            AppendNumber(key, "x", size.x);
            AppendNumber(key, "y", size.y);
            break;
    }
    return key;
}

// Returns an empty string when the measures are valid, otherwise the first problem found. The
// explicit isfinite tests matter because NaN would pass a check such as "less than 0".
std::string MeshDescriptor::Validate() const {
    auto finitePositive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    switch (shape) {
        case MeshShape::RingSector:
            if (!std::isfinite(innerRadius) || innerRadius < 0.0f) return "innerRadius must be 0 or more";
            // Inner radius is already known to be 0 or more here, so this also makes the outer one
            // positive.
            if (!std::isfinite(outerRadius) || outerRadius <= innerRadius)
                return "outerRadius must be larger than innerRadius";
            if (!finitePositive(angle) || angle > 360.0f) return "angle must be more than 0 and at most 360";
            if (!finitePositive(thickness)) return "thickness must be more than 0";
            if (!std::isfinite(bevel) || bevel < 0.0f) return "bevel must be 0 or more";
            if (!std::isfinite(gap) || gap < 0.0f) return "gap must be 0 or more";
            return "";
        case MeshShape::Cylinder:
            if (!finitePositive(height)) return "height must be more than 0";
            // A cylinder shares the radius and segment checks with the sphere, as a box shares x
            // and y with the quad below.
            [[fallthrough]];
        case MeshShape::Sphere:
            if (!finitePositive(radius)) return "radius must be more than 0";
            if (segments < 3 || segments > 512) return "segments must be between 3 and 512";
            return "";
        case MeshShape::Box:
            if (!finitePositive(size.z)) return "size must be more than 0 in every direction";
            [[fallthrough]];
        case MeshShape::Quad:
            if (!finitePositive(size.x) || !finitePositive(size.y))
                return "size must be more than 0 in every direction";
            return "";
    }
    return "unknown shape";
}

std::optional<MeshDescriptor> ParseMeshDescriptor(const nlohmann::json& json, std::string* error) {
    std::string local;
    // Lets the code below and the helpers write messages without testing for null when the caller
    // wants none.
    if (!error) error = &local;
    if (!json.is_object()) {
        *error = "a mesh must be an object with a \"shape\"";
        return std::nullopt;
    }
    auto shapeIt = json.find("shape");
    if (shapeIt == json.end() || !shapeIt->is_string()) {
        *error = "a mesh needs a \"shape\" name";
        return std::nullopt;
    }
    auto shape = MeshShapeFromName(shapeIt->get<std::string>());
    if (!shape) {
        *error = "unknown mesh shape \"" + shapeIt->get<std::string>() + "\"";
        return std::nullopt;
    }
    return ReadMeshMeasures(json, DefaultMeshDescriptor(*shape), error);
}

// Takes the starting descriptor by value, so a failed read never alters the caller's. Its shape
// must already be set, as the JSON's "shape" is not read here.
std::optional<MeshDescriptor> ReadMeshMeasures(const nlohmann::json& json, MeshDescriptor d,
                                               std::string* error) {
    std::string local;
    if (!error) error = &local;
    if (!ReadMeasures(json, d, error)) return std::nullopt;
    // Checked after all fields are read because some rules compare two of them: an innerRadius
    // alone can be wrong against the default outerRadius.
    std::string problem = d.Validate();
    if (!problem.empty()) {
        *error = d.ShapeName() + ": " + problem;
        return std::nullopt;
    }
    // Runs last, so a rejected mesh reports only its error. A box with a "radius" field is still
    // accepted, with a warning.
    std::set<std::string> known = KnownKeys(d.shape);
    for (const auto& item : json.items()) {
        if (!known.count(item.key()))
            Log::Warning("mesh " + d.ShapeName() + ": unknown field \"" + item.key() + "\"");
    }
    return d;
}

}  // namespace engine
