// Checks the committed ring pieces and tower parts under assets/Platforms/: the folders the tower builder
// lists and draws from, the structure every piece needs (segments as direct children with ring-sector
// colliders, tags the ball understands), and that the ball can always drop through an ordinary ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Resources.h"

namespace {

using nlohmann::json;

// Ring geometry shared by the whole game.
constexpr double kInner = 4.0;
constexpr double kOuter = 13.0;
constexpr double kThickness = 1.2;
constexpr double kBallRadius = 1.2;
constexpr double kBallTrack = 9.4;   // the ball's distance from the tower axis
constexpr double kBallYaw = 180.0;   // in an unrotated ring the ball is over local -z
constexpr double kTurnMargin = 8.0;  // the tower may turn this far either way while the ball crosses a ring
// Slack in degrees. Arcs whose ends lie this close count as touching, so rounding in the asset
// files does not open a sliver of a gap between two keys. It also serves as the tolerance when two
// angles are compared.
constexpr double kEps = 1e-3;

double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
// Half the angle the ball takes up at its track: its centre must stay this far from a segment's edge.
double BallHalfAngle() {
    // The line from the tower axis that just grazes the ball makes an angle whose sine is radius
    // over distance: 1.2 / 9.4 is about 0.128, which gives roughly 7.33 degrees.
    return Degrees(std::asin(kBallRadius / kBallTrack));
}

const std::string kPiano = "Platforms/_17Platform_Piano_new_new/";
const std::string kNeon = "Platforms/Platform_AsQV_Neon_190202/";
const std::string kBusui = "Platforms/Platform_AsQV_Neon_190202 busui/";
const std::vector<std::string> kBands = {"start", "easy", "normal", "hard"};

// The materials a ring piece or column may name. CheckComponents and the column test compare
// against this set, so an asset using a new material fails until the name is added here.
const std::set<std::string> kMaterials = {"Piano_White",     "Piano_Black_Fail",  "Piano_Goal",
                                          "Piano_LightLine", "Trigger_Invisible", "Column_Piano",
                                          "Stave",           "Pillar_Piano",      "Pillar_Shadow",
                                          "Piano_KeyLight",  "Piano_HazardMark"};

// One instance serves the whole test program and is built on first use. The root comes from
// RINGFALL_SOURCE_DIR, so the tests read the committed assets whatever directory they are started
// from.
engine::Resources& Assets() {
    static engine::Resources resources(std::string(RINGFALL_SOURCE_DIR) + "/assets");
    return resources;
}

// Reads an asset as JSON. A missing or malformed file records a failure and yields an empty object
// instead of throwing, so a loop over many pieces goes on and reports its other problems too.
json Load(const std::string& path) {
    auto text = Assets().LoadText(path);
    if (!text) {
        ADD_FAILURE() << path << ": missing";
        return json::object();
    }
    try {
        return json::parse(*text);
    } catch (const json::parse_error& e) {
        ADD_FAILURE() << path << ": " << e.what();
        return json::object();
    }
}

// ---- angles -------------------------------------------------------------------------------------------

double Norm(double yaw) {
    // fmod keeps the sign of its argument, so -10 stays -10 and needs the added turn to become
    // 350.
    double y = std::fmod(yaw, 360.0);
    return y < 0 ? y + 360.0 : y;
}

// A span on the circle. The start need not be normalised: a 20 degree key at yaw 0 is stored as
// start -10, and Covered folds it into range. The width is taken as it is and must not be
// negative.
struct Arc {
    double start;  // degrees, clockwise seen from above, 0 = local +z
    double width;
};

// Union of arcs as sorted, merged [start, end) pairs on [0, 360).
std::vector<std::pair<double, double>> Covered(const std::vector<Arc>& arcs) {
    std::vector<std::pair<double, double>> pieces;
    for (const Arc& a : arcs) {
        // One arc of a full turn settles the answer. Returning here also keeps the split below
        // correct, since it allows for only one crossing of 360.
        if (a.width >= 360.0 - kEps) return {{0.0, 360.0}};
        double s = Norm(a.start), e = s + a.width;
        // An arc that runs past 360 is cut there so that sorting by start works: 350 with width 20
        // becomes [350, 360) and [0, 10). The two halves stay separate entries in the result, and
        // FreeArcs closes the circle again.
        if (e > 360.0) {
            pieces.push_back({s, 360.0});
            pieces.push_back({0.0, e - 360.0});
        } else {
            pieces.push_back({s, e});
        }
    }
    // Sorted by start, so each piece needs comparing only with the last merged one.
    std::sort(pieces.begin(), pieces.end());
    std::vector<std::pair<double, double>> merged;
    for (auto [s, e] : pieces) {
        if (!merged.empty() && s <= merged.back().second + kEps) {
            // The maximum matters when a piece lies inside the previous one: after [0, 100],
            // merging [20, 50] must leave the end at 100.
            merged.back().second = std::max(merged.back().second, e);
        } else {
            merged.push_back({s, e});
        }
    }
    return merged;
}

// The arcs nothing covers; one that runs across yaw 0 stays whole.
std::vector<Arc> FreeArcs(const std::vector<Arc>& arcs) {
    auto cov = Covered(arcs);
    // Nothing is covered, so the circle is one gap. The front and back calls below need at least
    // one entry.
    if (cov.empty()) return {{0.0, 360.0}};
    std::vector<Arc> gaps;
    // Gaps between neighbouring pieces. Writing the bound as i + 1 < size avoids subtracting from
    // an unsigned size.
    for (size_t i = 0; i + 1 < cov.size(); ++i) {
        double w = cov[i + 1].first - cov[i].second;
        if (w > kEps) gaps.push_back({cov[i].second, w});
    }
    // The gap that crosses yaw 0 is what remains after the last piece plus what precedes the
    // first. With 30..330 covered this gives 360 - 330 + 30 = 60, starting at 330. A full cover
    // [0, 360) gives 0 and adds nothing.
    double wrap = 360.0 - cov.back().second + cov.front().first;
    if (wrap > kEps) gaps.push_back({cov.back().second, wrap});
    return gaps;
}

// Measures clockwise from the arc's start, so an arc across 0 needs no special case: for start 330
// and width 60, yaw 10 lies Norm(-320) = 40 along it and is inside.
bool Contains(const Arc& a, double yaw) {
    return Norm(yaw - a.start) <= a.width + kEps;
}

// ---- pieces -------------------------------------------------------------------------------------------

// A list field of an object, by reference (json::value would hand back a copy), or an empty list.
const json& List(const json& object, const char* key) {
    // Static, so the reference returned for a missing or non-array field stays valid. Otherwise
    // the reference points into the caller's object, which has to outlive it.
    static const json empty = json::array();
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

// Returns the first component of the given type, or null. The pointer leads into the object's own
// JSON and holds only while that JSON is alive and unchanged.
const json* Component(const json& object, const std::string& type) {
    for (const json& c : List(object, "components")) {
        if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

// Visits the object first, then its children, depth first. Started with an empty path, it gives
// the root "", a direct child "name" and deeper ones "name/inner". CheckTags tells the levels
// apart by that form, and FindObject takes the same form.
void ForEachObject(const json& object, const std::string& path,
                   const std::function<void(const json&, const std::string&)>& visit) {
    visit(object, path);
    for (const json& child : List(object, "children")) {
        std::string name = child.value("name", "");
        ForEachObject(child, path.empty() ? name : path + "/" + name, visit);
    }
}

const json* FindObject(const json& root, const std::string& path) {
    const json* at = &root;
    size_t start = 0;
    // An empty path skips the loop and gives the root itself. For "a/b" the start moves 0, 2, 4; 4
    // is past the length 3, which ends the walk after the last name.
    while (!path.empty() && start <= path.size()) {
        // When no slash is left, find returns npos, the largest size_t, and min turns it into the
        // end of the string.
        size_t end = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, end - start);
        const json* next = nullptr;
        for (const json& child : List(*at, "children")) {
            // There is no break, so among siblings with the same name the last one is followed.
            if (child.value("name", "") == name) next = &child;
        }
        if (!next) return nullptr;
        at = next;
        start = end + 1;
    }
    return at;
}

// Decides Segment::moving and with it the rule that hard rings must move. PlatformAnimation10 does
// not count as motion here, although CheckMotion checks its values.
bool HasMotion(const json& object) {
    return Component(object, "PlatformRotate") || Component(object, "PlatformScale") ||
           Component(object, "PlatformVerticalMove");
}

// What the checks need to know of one direct child of a ring. The first entry of covers is the arc
// at rest, which the overlap test relies on; a second one is present only for a part with
// PlatformRotate. Scaling and vertical moves leave covers alone, as they do not change which yaws
// are taken.
struct Segment {
    std::string tag;
    double yaw = 0;
    double angle = 0;
    std::vector<Arc> covers;  // every arc the segment takes up, at rest and while it swings
    bool moving = false;
};

// Where a swinging part goes: from its rest pose to `toAngle`, the short way round unless the swing is
// interpolated angle by angle.
Arc SwingArc(const json& rotate, double angle) {
    // Both angles are yaws of the part's centre. The default for isQuaternionLerp is true, so an
    // asset that leaves it out is read as swinging the short way.
    double from = Norm(rotate.value("fromAngle", 0.0)), to = Norm(rotate.value("toAngle", 0.0));
    double delta = to - from;
    if (rotate.value("isQuaternionLerp", true)) {
        // Folds the turn into -180 up to 180. From 350 to 30 the raw difference is -320; adding
        // 180 gives -140, Norm makes it 220, and taking 180 off leaves +40.
        delta = Norm(delta + 180.0) - 180.0;
    }
    // The centre sweeps from the lower end over |delta|, and the part reaches half its width
    // beyond on both sides. A 20 degree part going 350 to 30 takes start 340 and width 60; angle
    // by angle it takes start 20 and width 340.
    return {std::min(from, from + delta) - angle / 2, std::abs(delta) + angle};
}

Segment ReadSegment(const json& child) {
    Segment s;
    s.tag = child.value("tag", "Untagged");
    // The rotation holds three angles with the yaw in the middle; a child without one is read as
    // unrotated.
    s.yaw = child.value("rotation", json::array({0, 0, 0}))[1].get<double>();
    // Without the collider the angle stays 0. Such a child still adds a zero-width arc, which
    // splits the gap it lies in; CheckSegment reports the absent collider.
    if (const json* c = Component(child, "RingSectorCollider")) s.angle = c->value("angle", 0.0);
    s.covers.push_back({s.yaw - s.angle / 2, s.angle});
    // Added to the arc at rest, not put in its place, so a rest pose that differs from fromAngle
    // is still counted as taken.
    if (const json* r = Component(child, "PlatformRotate")) s.covers.push_back(SwingArc(*r, s.angle));
    s.moving = HasMotion(child);
    return s;
}

// Keeps the order of the children in the asset. Layout takes neighbours in this list as neighbours
// round the ring, and the low-end test uses the same index for a segment and its child, so nothing
// may be sorted or skipped here.
std::vector<Segment> Segments(const json& piece) {
    std::vector<Segment> out;
    for (const json& child : List(piece, "children")) out.push_back(ReadSegment(child));
    return out;
}

std::vector<Arc> AllCovers(const std::vector<Segment>& segments) {
    std::vector<Arc> arcs;
    for (const Segment& s : segments) arcs.insert(arcs.end(), s.covers.begin(), s.covers.end());
    return arcs;
}

// The widest arc of yaws the ball's centre can fall through at any moment, whatever the moving parts do.
double WidestPassage(const std::vector<Segment>& segments) {
    // Starting at 0 means a gap narrower than the ball, or a ring without gaps, gives 0 and not a
    // negative width.
    double best = 0;
    // Swept arcs count as closed for the whole swing, so a gap that is open only part of the time
    // adds nothing. A 30 degree free arc leaves the centre about 30 - 14.67 = 15.33 degrees.
    for (const Arc& gap : FreeArcs(AllCovers(segments))) {
        best = std::max(best, gap.width - 2 * BallHalfAngle());
    }
    return best;
}

// The share is of the full circle, gaps included, and uses the parts' own widths without their
// swings: a single 90 degree Fail key gives 0.25.
double FailShare(const std::vector<Segment>& segments) {
    double fail = 0;
    for (const Segment& s : segments) fail += s.tag == "Fail" ? s.angle : 0.0;
    return fail / 360.0;
}

// ---- the catalogue ------------------------------------------------------------------------------------

struct Folder {
    // Ends in a slash, because asset names are appended to it directly.
    std::string path;
    std::string band;   // "start".."veryhard", "first", "goal"
    std::string group;  // pieces built together, compared band against band
};

std::vector<Folder> RingFolders() {
    std::vector<Folder> out;
    const std::vector<std::pair<std::string, std::string>> piano = {{"1begin", "start"},
                                                                    {"2easy", "easy"},
                                                                    {"3normal", "normal"},
                                                                    {"4hard", "hard"},
                                                                    {"5veryhard", "veryhard"}};
    for (const auto& [folder, band] : piano) {
        // The plain and special folders of a band go into different groups, so each series has to
        // get harder on its own.
        out.push_back({kPiano + folder + "/", band, "piano"});
        out.push_back({kPiano + folder + "_special/", band, "piano special"});
    }
    out.push_back({kPiano + "zStart/", "first", ""});
    out.push_back({kPiano + "zSuccess/", "goal", ""});
    for (const std::string& root : {kNeon, kBusui}) {
        for (int set = 1; set <= 2; ++set) {
            for (int band = 0; band < 4; ++band) {
                // Directories count from 1 while kBands counts from 0: "2/3/" is set 2, band index
                // 2, "normal".
                std::string sub = std::to_string(set) + "/" + std::to_string(band + 1) + "/";
                // Root and set number together form the group, so the two sets of both roots are
                // compared separately.
                out.push_back({root + sub, kBands[band], root + std::to_string(set)});
            }
        }
    }
    return out;
}

struct Piece {
    std::string path;
    const Folder* folder;
    json data;
};

// Loads the ring pieces once and shares them between tests. A load failure is therefore reported
// in whichever test calls this first, and later tests see an empty object for that piece.
const std::vector<Piece>& AllPieces() {
    // Has to stand before the pieces and stay unchanged: each Piece keeps a pointer to an element
    // of this vector.
    static const std::vector<Folder> folders = RingFolders();
    static const std::vector<Piece> pieces = [] {
        std::vector<Piece> out;
        for (const Folder& f : folders) {
            for (const std::string& name : Assets().List(f.path)) {
                out.push_back({f.path + name, &f, Load(f.path + name)});
            }
        }
        return out;
    }();
    return pieces;
}

const std::vector<std::string> kFixedPaths = {
    "Platforms/TempPlatforms/triggerplatform",  "Platforms/TempPlatforms/triggerplatform1",
    "Platforms/TempPlatforms/YH_ZhuZi",         "Platforms/FixedHeightCylinders/zhuzi_150",
    "Platforms/FixedHeightCylinders/zhuzi_160", "Platforms/FixedHeightCylinders/zhuzi_170",
    "Platforms/FixedHeightCylinders/zhuzi_175", "Platforms/FixedHeightCylinders/zhuzi_180"};

std::string AssetName(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
    return path.substr(path.rfind('/') + 1);
}

// ---- the checks themselves, on small hand-made rings --------------------------------------------------

json Key(const std::string& tag, double yaw, double angle) {
    // Holds just the fields ReadSegment looks at. The outermost braces after "components" make it
    // an array of one object; with one pair fewer the two fields would become an object
    // themselves, and List would treat it as having no components.
    return {{"name", "k"},
            {"tag", tag},
            {"rotation", {0, yaw, 0}},
            {"components", {{{"type", "RingSectorCollider"}, {"angle", angle}}}}};
}

json Ring(std::vector<json> children) {
    return {{"name", "ring"}, {"children", children}};
}

TEST(PieceChecks, PassageAccountsForBallRadiusWrapAndSwings) {
    json swinging = Key("Fail", 170, 20);
    swinging["components"].push_back(
        {{"type", "PlatformRotate"}, {"fromAngle", 170}, {"toAngle", 230}, {"isQuaternionLerp", true}});
    // Keys at 80..320 leave 320..80 open. The short swing over 340..40 cuts that into 20 degrees
    // before it and 40 after it, and the wider one is the passage expected below.
    json wrapping = Key("Fail", 350, 20);
    wrapping["components"].push_back(
        {{"type", "PlatformRotate"}, {"fromAngle", 350}, {"toAngle", 30}, {"isQuaternionLerp", true}});
    struct Case {
        const char* what;
        json ring;
        double passage;
    };
    const std::vector<Case> cases = {
        // 330 degrees of keys leave a 30 degree gap: the ball's centre has 30 - 2 x 9.59 of it.
        {"plain gap", Ring({Key("Normal", 165, 330)}), 30 - 2 * BallHalfAngle()},
        {"gap across yaw 0", Ring({Key("Normal", 180, 300)}), 60 - 2 * BallHalfAngle()},
        {"two segments touching", Ring({Key("Normal", 90, 180), Key("Fail", 225, 90)}),
         90 - 2 * BallHalfAngle()},
        // A part swinging from 160..180 to 220..240 closes 160..240 of the 160..320 gap.
        {"swing into a gap", Ring({Key("Normal", 60, 200), swinging}), 80 - 2 * BallHalfAngle()},
        // Swinging the short way through 0 covers 340..40, not the long way round.
        {"swing through 0", Ring({Key("Normal", 200, 240), wrapping}), 40 - 2 * BallHalfAngle()},
        {"full ring", Ring({Key("Success", 90, 180), Key("Success", 270, 180)}), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WidestPassage(Segments(c.ring)), c.passage, 1e-6) << c.what;
    }
    // Angle by angle, 350 to 30 swings the long way through 180: only 0..20 stays open.
    wrapping["components"][1]["isQuaternionLerp"] = false;
    // The cases above hold their own copies, so the changed flag reaches only the ring built here.
    // The sweep is now 20..360, and together with the keys it leaves a single gap of 20 degrees.
    EXPECT_NEAR(WidestPassage(Segments(Ring({Key("Normal", 200, 240), wrapping}))), 20 - 2 * BallHalfAngle(),
                1e-6);
}

// ---- the catalogue ------------------------------------------------------------------------------------

TEST(PiecesCatalogue, EveryFolderHoldsPieces) {
    for (const Folder& f : RingFolders()) {
        size_t n = Assets().List(f.path).size();
        if (f.band == "first" || f.band == "goal") {
            // The opening and goal folders need only one piece; the banded folders must offer
            // between 6 and 12.
            EXPECT_GE(n, 1u) << f.path;
        } else {
            EXPECT_GE(n, 6u) << f.path;
            EXPECT_LE(n, 12u) << f.path;
        }
    }
    auto columns = Assets().List(kPiano + "zCylinder/");
    // Fatal on purpose: the loop below indexes both lists up to 4.
    ASSERT_EQ(columns.size(), 4u);
    const double heights[] = {15, 16, 17, 18};  // listing order is height order
    for (size_t i = 0; i < 4; ++i) {
        json column = Load(kPiano + "zCylinder/" + columns[i]);
        const json* r = Component(column, "MeshRenderer");
        ASSERT_NE(r, nullptr) << columns[i];
        EXPECT_DOUBLE_EQ(r->at("mesh").value("height", 0.0), heights[i]) << columns[i];
    }
    for (const std::string& path : kFixedPaths) EXPECT_TRUE(Assets().Exists(path)) << path;
}

TEST(PiecesCatalogue, AssetNamesAreUniqueAndNameTheirRoot) {
    std::vector<std::string> paths;
    for (const Piece& p : AllPieces()) paths.push_back(p.path);
    for (const std::string& name : Assets().List(kPiano + "zCylinder/"))
        paths.push_back(kPiano + "zCylinder/" + name);
    paths.insert(paths.end(), kFixedPaths.begin(), kFixedPaths.end());
    std::map<std::string, std::string> seen;
    for (const std::string& path : paths) {
        // emplace does not replace an existing entry, so on a clash the iterator still holds the
        // path that took the name first, and the message can show both.
        auto [it, fresh] = seen.emplace(AssetName(path), path);
        EXPECT_TRUE(fresh) << AssetName(path) << " in " << it->second << " and " << path;
        // The name stored in the asset's root must equal the last part of its path.
        EXPECT_EQ(Load(path).value("name", ""), AssetName(path)) << path;
    }
}

// ---- ring pieces --------------------------------------------------------------------------------------

// Tags a part of a ring piece may carry. Success outside the goal ring marks a decoration that keeps
// its own material when the ring is recoloured; it must not be something the ball can touch.
void CheckTags(const Piece& p) {
    bool goal = p.folder->band == "goal";
    ForEachObject(p.data, "", [&](const json& o, const std::string& path) {
        std::string tag = o.value("tag", "Untagged");
        bool collider = Component(o, "RingSectorCollider") != nullptr;
        // The path tells the level: empty is the root, no slash is a segment the ball meets, and a
        // slash means a part below a segment.
        if (path.empty()) {
            EXPECT_EQ(tag, "Untagged") << p.path;
        } else if (path.find('/') == std::string::npos) {
            std::set<std::string> allowed =
                goal ? std::set<std::string>{"Success"} : std::set<std::string>{"Normal", "Fail"};
            EXPECT_TRUE(allowed.count(tag)) << p.path << " " << path << ": " << tag;
        } else {
            // A tag left out reads as "Untagged" and fails, so parts below a segment must carry
            // Success explicitly.
            EXPECT_TRUE(tag == "Success" && !collider) << p.path << " " << path << ": " << tag;
        }
    });
}

void CheckComponents(const Piece& p) {
    ForEachObject(p.data, "", [&](const json& o, const std::string& path) {
        for (const json& c : List(o, "components")) {
            std::string type = c.value("type", "");
            EXPECT_TRUE(type != "BoxCollider" && type != "SphereCollider")
                << p.path << " " << path << ": every collider of a ring is a ring sector";
            if (type == "MeshRenderer") {
                EXPECT_TRUE(kMaterials.count(c.value("material", ""))) << p.path << " " << path;
            }
            for (const auto& [field, value] : c.items()) {
                // A field whose value is an object with "ref" points to another object of the same
                // piece by its path from the root. Other fields are skipped.
                if (!value.is_object() || !value.contains("ref")) continue;
                const json* target = FindObject(p.data, value["ref"].get<std::string>());
                // A fatal check inside the lambda leaves only this visit: the remaining fields of
                // this object are skipped, while the walk goes on to the next one.
                ASSERT_NE(target, nullptr) << p.path << " " << path << "." << field;
                if (value.contains("component")) {
                    EXPECT_NE(Component(*target, value["component"].get<std::string>()), nullptr)
                        << p.path << " " << path << "." << field;
                }
            }
        }
    });
}

// Checks one direct child of a ring. The fatal checks return from this helper alone, so the caller
// carries on with the next segment. Absent numbers default to 0, which none of the expected values
// is.
void CheckSegment(const Piece& p, const json& child) {
    std::string where = p.path + " " + child.value("name", "");
    const json* c = Component(child, "RingSectorCollider");
    ASSERT_NE(c, nullptr) << where;
    EXPECT_DOUBLE_EQ(c->value("innerRadius", 0.0), kInner) << where;
    EXPECT_DOUBLE_EQ(c->value("outerRadius", 0.0), kOuter) << where;
    EXPECT_DOUBLE_EQ(c->value("thickness", 0.0), kThickness) << where;
    EXPECT_GT(c->value("angle", 0.0), 0.0) << where;
    const json* r = Component(child, "MeshRenderer");
    ASSERT_NE(r, nullptr) << where;
    // The drawn key and its collider must span the same angle, or the ball would bounce on nothing
    // or fall through a visible key.
    EXPECT_DOUBLE_EQ(r->at("mesh").value("angle", 0.0), c->value("angle", 0.0)) << where;
    // Goal segments need the ring geometry but no piano key or note, so they stop here.
    if (p.folder->band == "goal") return;
    // The piano look: every key of an ordinary ring is a piano key, white or black.
    EXPECT_EQ(r->at("mesh").value("shape", ""), "pianoKey") << where;
    const json* key = Component(child, "PianoKey");
    ASSERT_NE(key, nullptr) << where;
    std::string note = key->value("keySoundType", "");
    // The length test comes first because note[7] is read last. Seven fixed characters and one
    // digit from 1 to 7 are required: "piano_03" passes, "piano_08" does not.
    EXPECT_TRUE(note.size() == 8 && note.rfind("piano_0", 0) == 0 && note[7] >= '1' && note[7] <= '7')
        << where;
}

TEST(RingPieces, EveryPieceHasTheStructureOfARing) {
    // With no pieces the loop would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(AllPieces().empty());
    for (const Piece& p : AllPieces()) {
        const json* entity = Component(p.data, "PlatformEntity");
        ASSERT_NE(entity, nullptr) << p.path;
        // The default is true so that a missing flag fails instead of passing unnoticed.
        EXPECT_FALSE(entity->value("isTriggerPlatform", true)) << p.path;
        ASSERT_FALSE(List(p.data, "children").empty()) << p.path;
        for (const json& child : List(p.data, "children")) CheckSegment(p, child);
        CheckTags(p);
        CheckComponents(p);
    }
}

// A white key of the full sets lights up in the ring's colour on each bounce: an inactive "keyLight" with
// its colour part, switched on by the key's "light" state (layer 1) that its part animator plays. Hazards
// and the low-end twins have none.
TEST(RingPieces, WhiteKeysOfTheFullSetsCarryAKeyLight) {
    int lit = 0;
    for (const Piece& p : AllPieces()) {
        if (p.folder->band == "goal") continue;
        const bool lite = p.path.rfind(kBusui, 0) == 0;
        for (const json& child : List(p.data, "children")) {
            const std::string where = p.path + " " + child.value("name", "");
            const json* light = nullptr;
            for (const json& c : List(child, "children")) {
                if (c.value("name", "") == "keyLight") light = &c;
            }
            const bool white = child.value("tag", "") == "Normal";
            // Works in both directions: a white key of a full piece must have the light, and a
            // Fail key or a low-end piece must not.
            ASSERT_EQ(light != nullptr, white && !lite) << where;
            if (!light) continue;
            ++lit;
            EXPECT_FALSE(light->value("active", true)) << where;
            EXPECT_EQ(light->value("tag", ""), "Success") << where;
            EXPECT_NE(Component(*light, "PlatformChangeColor"), nullptr) << where;
            const json* part = Component(child, "PlatformPartAnimator");
            ASSERT_NE(part, nullptr) << where;
            EXPECT_EQ(part->value("animationName", ""), "light") << where;
            const json* animator = Component(child, "Animator");
            ASSERT_NE(animator, nullptr) << where;
            bool hasLight = false;
            for (const json& state : animator->at("states")) {
                if (state.value("name", "") == "light") hasLight = state.value("layer", 0) == 1;
            }
            EXPECT_TRUE(hasLight) << where;
        }
    }
    // Shows that the checks inside the loop ran for at least one key.
    EXPECT_GT(lit, 0);
}

TEST(RingPieces, SegmentsAtRestDoNotOverlap) {
    for (const Piece& p : AllPieces()) {
        auto segments = Segments(p.data);
        std::vector<Arc> rest;
        double total = 0;
        for (const Segment& s : segments) {
            // The first cover is the pose at rest; swings may pass over neighbours and are left
            // out here.
            rest.push_back(s.covers.front());
            total += s.angle;
        }
        double union_width = 0;
        for (auto [s, e] : Covered(rest)) union_width += e - s;
        // Where arcs overlap, their union is shorter than their sum: two 100 degree keys sharing 5
        // degrees cover 195, not 200. The tolerance is wider than kEps because Covered may bridge
        // a sliver of up to kEps at several joints.
        EXPECT_NEAR(union_width, total, 0.01) << p.path;
    }
}

TEST(RingPieces, BallCanAlwaysDropThroughAnOrdinaryRing) {
    for (const Piece& p : AllPieces()) {
        if (p.folder->band == "goal") continue;
        // The margin applies to both directions, so the centre needs 16 degrees. With the ball's
        // own width that means a free arc of about 30.67 degrees that no swing enters.
        EXPECT_GE(WidestPassage(Segments(p.data)), 2 * kTurnMargin - kEps) << p.path;
    }
}

TEST(RingPieces, FirstRingLeavesTheBallSafeAtRest) {
    auto names = Assets().List(kPiano + "zStart/");
    ASSERT_FALSE(names.empty());
    json first = Load(kPiano + "zStart/" + names.front());  // the tower uses the first listed asset
    auto segments = Segments(first);
    std::vector<Arc> keys;
    for (const Segment& s : segments) {
        EXPECT_EQ(s.tag, "Normal");
        EXPECT_FALSE(s.moving);
        keys.insert(keys.end(), s.covers.begin(), s.covers.end());
    }
    // The ball, and some turning room either side, rests on keys; the gap is elsewhere.
    double half = BallHalfAngle() + 20.0;
    bool supported = false;
    // A single merged span has to hold the whole range, here about 152.67 to 207.33. Covered cuts
    // spans at 0, but that is far from this range.
    for (auto [s, e] : Covered(keys)) supported |= s <= kBallYaw - half && kBallYaw + half <= e;
    EXPECT_TRUE(supported);
    auto gaps = FreeArcs(keys);
    // The ring must have a gap too, or the ball could never leave it.
    ASSERT_FALSE(gaps.empty());
    for (const Arc& gap : gaps) EXPECT_FALSE(Contains(gap, kBallYaw));
}

TEST(RingPieces, GoalRingIsAFullRingOfGoalSegments) {
    auto names = Assets().List(kPiano + "zSuccess/");
    ASSERT_FALSE(names.empty());
    auto segments = Segments(Load(kPiano + "zSuccess/" + names.front()));
    ASSERT_FALSE(segments.empty());
    for (const Segment& s : segments) EXPECT_EQ(s.tag, "Success");
    // No free arc left means the segments close the circle.
    EXPECT_TRUE(FreeArcs(AllCovers(segments)).empty());
}

// Checks the values of the moving components on one segment. A part without a given component
// skips that block, and the out-of-range defaults such as -1 make an absent field fail.
void CheckMotion(const std::string& where, const json& part) {
    if (const json* r = Component(part, "PlatformRotate")) {
        double from = r->value("fromAngle", -1.0), to = r->value("toAngle", -1.0);
        EXPECT_TRUE(from >= 0 && from < 360 && to >= 0 && to < 360) << where;
        // The swing starts from the pose the ring rests in, so nothing jumps when the tween starts.
        EXPECT_NEAR(Norm(part["rotation"][1].get<double>()), from, kEps) << where;
        // The size of the swing the short way round, folded as in SwingArc: 350 to 30 counts as
        // 40, not 320.
        double swing = std::abs(Norm(to - from + 180.0) - 180.0);
        EXPECT_TRUE(swing > 0 && swing <= 90) << where;
        EXPECT_GT(r->value("speedR", 0.0), 0.0) << where;
    }
    if (const json* s = Component(part, "PlatformScale")) {
        EXPECT_DOUBLE_EQ(s->value("fromScaleY", 0.0), 1.0) << where;
        double to = s->value("toScaleY", 0.0);
        EXPECT_TRUE(to > 1 && to <= 5) << where;
        EXPECT_GT(s->value("speed", 0.0), 0.0) << where;
    }
    if (const json* v = Component(part, "PlatformVerticalMove")) {
        // Parts only rise: a key that sank below its ring would count as passed while the ball lies on it.
        double from = v->value("fromPosY", -1.0), to = v->value("toPosY", -1.0);
        // Both ends lie between 0 and 2.5, and they must differ or the part would not move at all.
        EXPECT_TRUE(from >= 0 && to >= 0 && std::max(from, to) <= 2.5 && from != to) << where;
        EXPECT_GT(v->value("speed", 0.0), 0.0) << where;
    }
    if (const json* a = Component(part, "PlatformAnimation10")) {
        // References are paths from the root of the piece, so for a direct child its own name is
        // the whole path: the component must point at the part it sits on.
        EXPECT_EQ(a->at("mAnima").value("ref", ""), part.value("name", "")) << where;
        const json* animator = Component(part, "Animator");
        ASSERT_NE(animator, nullptr) << where;
        std::set<std::string> states;
        // Collected first so that both animation names below can be checked against the states of
        // the part's own animator.
        for (const json& st : List(*animator, "states")) states.insert(st.value("name", ""));
        EXPECT_TRUE(states.count(a->value("beHitAnimaName", ""))) << where;
        EXPECT_TRUE(states.count(a->value("deadAnimaName", ""))) << where;
    }
}

TEST(RingPieces, MovingPartsHaveSensibleValues) {
    int moving = 0;
    for (const Piece& p : AllPieces()) {
        for (const json& child : List(p.data, "children")) {
            CheckMotion(p.path + " " + child.value("name", ""), child);
            moving += HasMotion(child);
        }
    }
    EXPECT_GT(moving, 0);
}

TEST(RingPieces, DifficultyGrowsByBand) {
    const std::vector<std::string> order = {"start", "easy", "normal", "hard", "veryhard"};
    // Sums over the pieces of one band. They are divided by count when compared, so folders of
    // different sizes can be set against each other.
    struct Figures {
        double failShare = 0, passage = 0;
        int count = 0, withMotion = 0;
    };
    std::map<std::string, std::map<std::string, Figures>> groups;  // group -> band -> figures
    for (const Piece& p : AllPieces()) {
        // The opening and goal rings belong to no series and are left out.
        if (p.folder->group.empty()) continue;
        auto segments = Segments(p.data);
        Figures& f = groups[p.folder->group][p.folder->band];
        f.failShare += FailShare(segments);
        f.passage += WidestPassage(segments);
        f.count += 1;
        // Adds 1 for a piece with at least one moving segment, however many it has.
        f.withMotion +=
            std::any_of(segments.begin(), segments.end(), [](const Segment& s) { return s.moving; });
        if (p.folder->band == "start") {
            EXPECT_EQ(FailShare(segments), 0.0) << p.path;
        }
    }
    for (const auto& [group, bands] : groups) {
        const Figures* last = nullptr;
        // Goes by the order list because the map sorts its keys alphabetically, which would put
        // "hard" before "normal".
        for (const std::string& band : order) {
            auto it = bands.find(band);
            // Groups need not have each band: the neon sets have no "veryhard". The last pointer
            // then stays on the band before.
            if (it == bands.end()) continue;
            const Figures& f = it->second;
            if (band == "hard" || band == "veryhard") {
                // Equal counts mean that each piece of the two hardest bands has a moving part.
                EXPECT_EQ(f.withMotion, f.count) << group << " " << band;
            }
            if (last) {
                // Strictly more hazard and, below, strictly less passage than the band before;
                // equal averages fail.
                EXPECT_GT(f.failShare / f.count, last->failShare / last->count) << group << " " << band;
                EXPECT_LT(f.passage / f.count, last->passage / last->count) << group << " " << band;
            }
            last = &f;
        }
    }
}

// A ring's layout as a string that does not depend on where the ring starts: each segment's tag, span,
// motion and the free space after it, read round the ring from whichever segment gives the smallest text.
std::string Layout(const std::vector<Segment>& segments) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& a = segments[i];
        // The modulo makes the first segment follow the last one.
        const Segment& b = segments[(i + 1) % segments.size()];
        // The free space from the end of a to the start of b. Adding kEps before Norm and taking
        // it off afterwards keeps touching segments near 0; otherwise a rounding error of -1e-9
        // would turn into almost 360.
        double after = Norm(b.yaw - b.angle / 2 - (a.yaw + a.angle / 2) + kEps) - kEps;
        if (segments.size() == 1) after = 360.0 - a.angle;
        // Angles are written in whole tenths of a degree, so tiny differences do not make two
        // layouts distinct. Motion is only a mark: swings of different size read the same.
        parts.push_back(a.tag + ":" + std::to_string(std::lround(a.angle * 10)) + ":" +
                        std::to_string(std::lround(after * 10)) + (a.moving ? ":m" : "") + " ");
    }
    std::string best;
    // Tries each segment as the start and keeps the smallest text. Keys 0..180 Normal and 180..270
    // Fail give "Fail:900:900 Normal:1800:0 " however the ring is turned.
    for (size_t start = 0; start < parts.size(); ++start) {
        std::string text;
        for (size_t k = 0; k < parts.size(); ++k) text += parts[(start + k) % parts.size()];
        if (best.empty() || text < best) best = text;
    }
    return best;
}

TEST(RingPieces, PiecesOfAFolderAreDistinctRings) {
    std::map<std::string, std::map<std::string, std::string>> seen;  // folder -> layout -> piece
    for (const Piece& p : AllPieces()) {
        // Layouts are collected per folder, so the same ring may appear in two folders, as the
        // low-end twins do.
        auto [it, fresh] = seen[p.folder->path].emplace(Layout(Segments(p.data)), p.path);
        EXPECT_TRUE(fresh) << p.path << " is " << it->second << " turned";
    }
}

// The low-end twin of the new piece root: the same rings, drawn more cheaply.
int CountObjects(const json& piece) {
    int n = 0;
    // The root is visited as well, so the count is at least 1.
    ForEachObject(piece, "", [&](const json&, const std::string&) { ++n; });
    return n;
}

TEST(RingPieces, LowEndTwinHasTheSameLayoutsWithCheaperMeshes) {
    for (int set = 1; set <= 2; ++set) {
        for (int band = 1; band <= 4; ++band) {
            std::string sub = std::to_string(set) + "/" + std::to_string(band) + "/";
            auto full = Assets().List(kNeon + sub), lite = Assets().List(kBusui + sub);
            // Pieces are paired by their place in the two listings, so the listings must be
            // equally long.
            ASSERT_EQ(full.size(), lite.size()) << sub;
            for (size_t i = 0; i < full.size(); ++i) {
                json a = Load(kNeon + sub + full[i]), b = Load(kBusui + sub + lite[i]);
                auto sa = Segments(a), sb = Segments(b);
                ASSERT_EQ(sa.size(), sb.size()) << full[i];
                for (size_t k = 0; k < sa.size(); ++k) {
                    EXPECT_EQ(sa[k].tag, sb[k].tag) << lite[i];
                    EXPECT_NEAR(sa[k].yaw, sb[k].yaw, kEps) << lite[i];
                    EXPECT_NEAR(sa[k].angle, sb[k].angle, kEps) << lite[i];
                    EXPECT_EQ(sa[k].moving, sb[k].moving) << lite[i];
                    // The child index matches the segment index because Segments keeps the order
                    // of the children.
                    const json* mesh = Component(b["children"][k], "MeshRenderer");
                    ASSERT_NE(mesh, nullptr) << lite[i];
                    // A full bevel is what the cheap mesh gives up. The default of -1 makes a mesh
                    // that does not state its bevel fail.
                    EXPECT_EQ(mesh->at("mesh").value("bevel", -1.0), 0.0) << lite[i];
                }
                // The twin must also have strictly fewer objects, not just simpler meshes.
                EXPECT_LT(CountObjects(b), CountObjects(a)) << lite[i];
            }
        }
    }
}

// ---- tower parts --------------------------------------------------------------------------------------

TEST(TowerParts, TriggerRingsAreInvisibleFullTriggerRings) {
    for (const char* path :
         {"Platforms/TempPlatforms/triggerplatform", "Platforms/TempPlatforms/triggerplatform1"}) {
        json ring = Load(path);
        const json* entity = Component(ring, "PlatformEntity");
        ASSERT_NE(entity, nullptr) << path;
        EXPECT_TRUE(entity->value("isTriggerPlatform", false)) << path;
        auto segments = Segments(ring);
        ASSERT_FALSE(segments.empty()) << path;
        bool partAtCutYaw = false;  // the ring-cut effect slices the part nearest yaw 67.5
        for (const Segment& s : segments) {
            EXPECT_EQ(s.tag, "Untagged") << path;  // the ball neither bounces nor dies on it
            // Norm lets a yaw written as -292.5 count as 67.5.
            partAtCutYaw |= std::abs(Norm(s.yaw) - 67.5) < kEps;
        }
        EXPECT_TRUE(partAtCutYaw) << path;
        EXPECT_TRUE(FreeArcs(AllCovers(segments)).empty()) << path;
        // Walks the whole tree, so a collider or renderer on the root or a nested part is held to
        // the same rule.
        ForEachObject(ring, "", [&](const json& o, const std::string& at) {
            if (const json* c = Component(o, "RingSectorCollider")) {
                EXPECT_TRUE(c->value("isTrigger", false)) << at;
            }
            if (const json* r = Component(o, "MeshRenderer")) {
                EXPECT_EQ(r->value("material", ""), "Trigger_Invisible") << at;
            }
        });
    }
}

TEST(TowerParts, PillarCarriesItsShadow) {
    json pillar = Load("Platforms/TempPlatforms/YH_ZhuZi");
    EXPECT_NE(Component(pillar, "MeshRenderer"), nullptr);
    // The path has no slash, so the shadow must be a direct child of the pillar.
    const json* shadow = FindObject(pillar, "YH_YingZi");
    ASSERT_NE(shadow, nullptr);
    EXPECT_NE(Component(*shadow, "MeshRenderer"), nullptr);
}

TEST(TowerParts, FixedHeightColumnsNameTheirHeightAndMaterials) {
    // The number in the name is ten times the height, so "zhuzi_175" stands for 17.5.
    const std::vector<std::pair<std::string, double>> columns = {
        {"zhuzi_150", 15}, {"zhuzi_160", 16}, {"zhuzi_170", 17}, {"zhuzi_175", 17.5}, {"zhuzi_180", 18}};
    for (const auto& [name, height] : columns) {
        json column = Load("Platforms/FixedHeightCylinders/" + name);
        const json* entity = Component(column, "CylinderEntity");
        ASSERT_NE(entity, nullptr) << name;
        // Pairs each renderer reference on the entity with the field that names that renderer's
        // material at rest.
        const std::vector<std::pair<std::string, std::string>> pairs = {
            {"cylinderRenderer", "oriCylinderMaterial"}, {"staveRenderer", "oriStaveMaterial"}};
        for (const auto& [field, material] : pairs) {
            const json& r = entity->at(field);
            ASSERT_EQ(r.value("component", ""), "MeshRenderer") << name << "." << field;
            // The fallback is "?" because FindObject answers an empty path with the root, and a
            // missing ref would then seem to point somewhere.
            const json* target = FindObject(column, r.value("ref", "?"));
            ASSERT_NE(target, nullptr) << name << "." << field;
            const json* renderer = Component(*target, "MeshRenderer");
            ASSERT_NE(renderer, nullptr) << name << "." << field;
            // The fade gives the renderer its material at rest back: it must be the one it starts with.
            EXPECT_EQ(renderer->value("material", ""), entity->value(material, "")) << name;
            // Also catches the case where both material fields are absent: two empty names would
            // match above, but an empty name is not in the set.
            EXPECT_TRUE(kMaterials.count(renderer->value("material", ""))) << name;
            EXPECT_DOUBLE_EQ(renderer->at("mesh").value("height", 0.0), height) << name;
        }
    }
}

}  // namespace
