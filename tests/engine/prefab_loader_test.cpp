// Prefab loader: what a well-formed file builds, which broken files are refused and how the refusal
// reads, and unknown fields and keys that only warn.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PrefabLoader.h"
#include "prefab_fixture.h"

namespace engine {
namespace {

using testing::PrefabPart;

// Hands JSON texts straight to PrefabLoader and checks the objects it builds in an assets scene or
// the message it logs; kFile is passed along and expected back in those messages. Well-formed
// texts are checked for tree, fields, defaults and references. Broken texts come from a table,
// each expected to yield null, exactly one error line and an empty scene, while unknown keys and
// fields must yield warnings and a loaded prefab. A last table checks PositionOfByte, which turns
// a byte offset into a line and column.
const char* const kFile = "assets/Things/widget.json";

class Loader : public ::testing::Test {
protected:
    void SetUp() override { testing::RegisterTestComponents(registry); }
    // Each call makes a new loader but builds into the same templates scene, so objects of
    // successive loads add up. The tests that count objects therefore load one text each.
    GameObject* Load(const std::string& text) { return PrefabLoader(registry, templates).Load(text, kFile); }

    ComponentRegistry registry;
    // The assets kind is what keeps templates inert: behaviours built here get no Awake and do not
    // count as running.
    Scene templates{1, Scene::Kind::Assets};
    LogCapture log;
};

// Gives PrefabPart a value for many kinds of field, switches off one object (arm) and one
// component (on hand), and leaves leg with nothing but a name so that defaults can be checked. The
// references stand before the children they name.
const char* const kWidget = R"({
  "name": "widget",
  "tag": "Normal",
  "layer": 8,
  "position": [1, 2, 3],
  "rotation": [0, 90, 0],
  "scale": [2, 2, 2],
  "components": [
    {"type": "PrefabPart", "flag": true, "count": 3, "speed": 1.5, "label": "hello", "offset": [1, 0, -1],
     "size": [4, 5], "tint": [0.1, 0.2, 0.3], "mode": 2, "weights": [0.5, 1], "names": ["a", "b"],
     "target": {"ref": "arm/hand"}, "anchor": {"ref": "arm"}, "partner": {"ref": "arm/hand", "component": "PrefabPart"},
     "anyBehaviour": {"ref": "", "component": "PrefabPart"}}
  ],
  "children": [
    {"name": "arm", "active": false, "rotation": [90, 0, 0],
     "children": [{"name": "hand", "components": [{"type": "PrefabPart", "enabled": false, "target": {"ref": ""}}]}]},
    {"name": "leg"}
  ]
})";

TEST_F(Loader, BuildsTheTreeWithItsSettings) {
    GameObject* root = Load(kWidget);
    ASSERT_NE(root, nullptr);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(root->name(), "widget");
    EXPECT_EQ(root->tag(), "Normal");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_TRUE(root->activeSelf());
    Transform* t = root->transform();
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    // Checks what the rotation does to a vector instead of comparing quaternions, since a
    // quaternion and its negative are the same rotation. The tolerance allows for rounding in the
    // sine and cosine.
    const Vector3 forward = t->localRotation() * Vector3(0, 0, 1);  // a yaw of 90 faces +x
    EXPECT_NEAR(forward.x, 1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
    ASSERT_EQ(t->childCount(), 2);
    EXPECT_EQ(t->GetChild(0)->gameObject()->name(), "arm");
    // Children must keep the order of the file, as GetChild addresses them by index.
    EXPECT_EQ(t->GetChild(1)->gameObject()->name(), "leg");
    EXPECT_EQ(t->GetChild(1)->gameObject()->tag(), "Untagged") << "defaults for keys left out";
    EXPECT_EQ(t->GetChild(1)->localScale(), Vector3(1, 1, 1));
    GameObject* arm = t->GetChild(0)->gameObject();
    EXPECT_FALSE(arm->activeSelf());
    // Uses the arm's local rotation, so the root's own yaw does not enter the result.
    const Vector3 armForward =
        arm->transform()->localRotation() * Vector3(0, 0, 1);  // a pitch of 90 faces down
    EXPECT_NEAR(armForward.y, -1, 1e-5f);
    // Widget, arm, hand and leg. The hand counts although its parent is inactive.
    EXPECT_EQ(templates.ObjectCount(), 4);
}

TEST_F(Loader, SetsEveryKindOfField) {
    GameObject* root = Load(kWidget);
    ASSERT_NE(root, nullptr);
    auto* part = root->GetComponent<PrefabPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->flag);
    EXPECT_EQ(part->count, 3);
    EXPECT_FLOAT_EQ(part->speed, 1.5f);
    EXPECT_EQ(part->label, "hello");
    EXPECT_EQ(part->offset, Vector3(1, 0, -1));
    EXPECT_EQ(part->size, Vector2(4, 5));
    EXPECT_EQ(part->tint, (Color{0.1f, 0.2f, 0.3f, 1.0f})) << "a colour of three numbers is opaque";
    // The file holds the plain number 2, which must arrive as the matching enum value.
    EXPECT_EQ(part->mode, PrefabPart::Mode::Fast);
    EXPECT_EQ(part->weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(part->names, (std::vector<std::string>{"a", "b"}));
    // The root's component says nothing about "enabled" and so starts enabled; the hand's
    // component below turns it off explicitly.
    EXPECT_TRUE(part->enabled());
    GameObject* hand = root->transform()->Find("arm/hand")->gameObject();
    auto* handPart = hand->GetComponent<PrefabPart>();
    ASSERT_NE(handPart, nullptr);
    EXPECT_FALSE(handPart->enabled()) << "\"enabled\" works for every behaviour";
}

TEST_F(Loader, ResolvesReferencesOnceTheTreeExists) {
    GameObject* root = Load(kWidget);
    ASSERT_NE(root, nullptr);
    auto* part = root->GetComponent<PrefabPart>();
    // Paths are followed from the prefab's root with a slash between names, the same form the
    // "ref" texts use.
    GameObject* hand = root->transform()->Find("arm/hand")->gameObject();
    // The root's components come before "children" in the text, so the hand does not exist yet
    // when this field is read. Setting references while reading would find nothing; they have to
    // wait until the whole tree is built.
    EXPECT_EQ(part->target.get(), hand) << "a reference to a later sibling's child";
    EXPECT_EQ(part->anchor.get(), root->transform()->Find("arm"));
    EXPECT_EQ(part->partner.get(), hand->GetComponent<PrefabPart>());
    EXPECT_EQ(part->anyBehaviour.get(), part) << "\"\" is the root, the component picked by name";
    // The reference sits on the hand but its empty path still means the prefab's root, so paths do
    // not start from the object holding them.
    EXPECT_EQ(hand->GetComponent<PrefabPart>()->target.get(), root);
}

TEST_F(Loader, TemplatesGetNoCallbacks) {
    GameObject* root = Load(kWidget);
    ASSERT_NE(root, nullptr);
    // The references in this prefab do resolve, so the flag would not stay false for want of a
    // target; it stays false because no callback ran.
    EXPECT_FALSE(root->GetComponent<PrefabPart>()->refsInOwnSceneAtAwake) << "Awake never ran";
    EXPECT_EQ(templates.RunningBehaviours(), 0);
}

// One refused text with the parts its message must contain. Both pointers are only borrowed, so
// the characters must outlive the test run; literals do, and the one built text is kept in kDeep.
struct BrokenCase {
    const char* name;
    const char* text;
    std::vector<std::string> fragments;  // each must appear in the error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it, a failing case would be printed as raw bytes instead of its name.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds a parameter to the Loader fixture, so every case starts with an empty templates scene and a
// fresh log.
class BrokenPrefab : public Loader, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPrefab, IsRefusedWithAMessageNamingTheFileAndThePlace) {
    const BrokenCase& c = GetParam();
    EXPECT_EQ(Load(c.text), nullptr);
    // Many cases fail after some objects could already exist, for example on a component of a
    // child or on a reference checked once the tree stands. The count shows that those objects are
    // removed again.
    EXPECT_EQ(templates.ObjectCount(), 0) << "nothing of a refused prefab is left behind";
    // Exactly one line also rules out a warning beside the error, or a second error for the same
    // file. It is an ASSERT because front() below needs a line to exist.
    ASSERT_EQ(log.Lines().size(), 1u);
    const LogCapture::Line& line = log.Lines().front();
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(std::string("Prefab refused: ") + kFile), std::string::npos) << line.text;
    // Compares pieces instead of the whole message, so the wording around them, including the JSON
    // parser's own, may change without breaking the case.
    for (const std::string& fragment : c.fragments) {
        EXPECT_NE(line.text.find(fragment), std::string::npos)
            << "missing \"" << fragment << "\" in: " << line.text;
    }
}

// A tree nested deeper than the loader accepts.
std::string DeepTree(int depth) {
    std::string text;
    // Each round opens one object and its list of children, and the loop below closes both. Depth
    // 2 gives two objects named n with a leaf inside the inner one, so a depth of d yields d + 1
    // objects.
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// One level past the limit: with a limit of 64 the leaf lies 65 levels below the root. The table
// keeps only a pointer into this string, so it has to live at namespace scope; a temporary would
// be gone before the test runs.
const std::string kDeep = DeepTree(PrefabLoader::kMaxDepth + 1);

INSTANTIATE_TEST_SUITE_P(
    Core, BrokenPrefab,
    ::testing::Values(
        // JSON syntax: the line (and column) come from the parser's byte offset.
        BrokenCase{
            "MissingComma", "{\n  \"name\": \"a\"\n  \"tag\": \"b\"\n}", {"line 3, column 7", "JSON syntax"}},
        BrokenCase{"TrailingComma",
                   "{\n\"name\": \"a\",\n\"children\": [\n{\"name\": \"b\"},\n]\n}",
                   {"line 5, column 1", "JSON syntax"}},
        BrokenCase{"UnclosedObject", "{\n\"name\": \"a\",\n\"children\": []\n", {"line 4", "end of input"}},
        BrokenCase{"Empty", "", {"line 1, column 1", "JSON syntax"}},
        BrokenCase{"NotUtf8", "{\"name\": \"a\xff\"}", {"line 1", "JSON syntax"}},
        BrokenCase{"TrailingText", "{\"name\": \"a\"}\n\nxyz", {"line 3", "JSON syntax"}},
        BrokenCase{"NumberBeyondADouble",
                   R"({"name": "a", "position": [1e400, 0, 0]})",
                   {"unreadable JSON", "number overflow"}},
        // Structure.
        BrokenCase{"RootIsAList", R"([{"name": "a"}])", {"the root object", "must be a JSON object"}},
        BrokenCase{"RootWithoutName", R"({"tag": "a"})", {"the root object", "needs a \"name\""}},
        BrokenCase{
            "ChildWithoutName", R"({"name": "a", "children": [{"tag": "x"}]})", {"object \"#0\"", "name"}},
        BrokenCase{"ChildrenNotAList",
                   R"({"name": "a", "children": {"name": "b"}})",
                   {"\"children\" must be a list"}},
        BrokenCase{"ComponentsNotAList",
                   R"({"name": "a", "components": "PrefabPart"})",
                   {"\"components\" must be a list"}},
        BrokenCase{
            "ComponentWithoutType", R"({"name": "a", "components": [{"count": 1}]})", {"needs a \"type\""}},
        BrokenCase{"TooDeep", kDeep.c_str(), {"nest deeper than 64"}},
        // Unknown component types.
        BrokenCase{"UnknownComponent",
                   R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Nope"}]}]})",
                   {"object \"b\"", "unknown component type \"Nope\""}},
        // Fields of the wrong type.
        BrokenCase{"TextForInt",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "count": "three"}]})",
                   {"the root object, PrefabPart", "field \"count\"", "whole number"}},
        BrokenCase{"FractionForInt",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "count": 2.5}]})",
                   {"field \"count\"", "whole number"}},
        BrokenCase{"IntTooLarge",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "count": 10000000000}]})",
                   {"field \"count\"", "too large"}},
        BrokenCase{"FloatTooLarge",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "speed": 1e300}]})",
                   {"field \"speed\"", "too large"}},
        BrokenCase{"NumberForBool",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "flag": 1}]})",
                   {"field \"flag\"", "true or false"}},
        BrokenCase{"ShortVector",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "offset": [1, 2]}]})",
                   {"field \"offset\"", "3 numbers"}},
        BrokenCase{"ListItemOfWrongType",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "weights": [1, "x"]}]})",
                   {"field \"weights\"", "item 1", "number"}},
        BrokenCase{"EnabledNotBool",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "enabled": "no"}]})",
                   {"field \"enabled\""}},
        BrokenCase{"TagNotText", R"({"name": "a", "tag": 5})", {"\"tag\"", "text"}},
        BrokenCase{"LayerNotInt", R"({"name": "a", "layer": "8"})", {"\"layer\"", "whole number"}},
        BrokenCase{"ActiveNotBool", R"({"name": "a", "active": "yes"})", {"\"active\"", "true or false"}},
        BrokenCase{
            "PositionWithText", R"({"name": "a", "position": [0, "1", 2]})", {"\"position\"", "3 numbers"}},
        BrokenCase{"RotationTooLarge", R"({"name": "a", "rotation": [0, 1e39, 0]})", {"\"rotation\""}},
        BrokenCase{"ScaleNotAList",
                   R"({"name": "a", "children": [{"name": "b", "scale": 2}]})",
                   {"object \"b\"", "\"scale\""}},
        // References.
        BrokenCase{
            "ReferenceToNothing",
            R"({"name": "a", "components": [{"type": "PrefabPart", "target": {"ref": "missing/child"}}]})",
            {"field \"target\"", "no object \"missing/child\""}},
        BrokenCase{"ReferenceNotAnObject",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "target": "b"}]})",
                   {"field \"target\"", "expected a reference"}},
        BrokenCase{"ReferencePathNotText",
                   R"({"name": "a", "components": [{"type": "PrefabPart", "target": {"ref": 3}}]})",
                   {"field \"target\"", "path must be a text"}},
        BrokenCase{"ReferencedComponentMissing",
                   R"({"name": "a", "children": [{"name": "b"}],
                       "components": [{"type": "PrefabPart", "partner": {"ref": "b", "component": "PrefabPart"}}]})",
                   {"field \"partner\"", "\"b\" has no PrefabPart"}},
        BrokenCase{
            "ReferencedComponentOfTheWrongType",
            R"({"name": "a", "components": [{"type": "PrefabPart", "partner": {"ref": "", "component": "Transform"}}]})",
            {"field \"partner\"", "Transform does not fit"}},
        BrokenCase{"ReferenceWithoutComponentFindsNone",
                   R"({"name": "a", "children": [{"name": "b"}],
                       "components": [{"type": "PrefabPart", "partner": {"ref": "b"}}]})",
                   {"field \"partner\"", "no component of the field's type"}},
        // Animator states.
        BrokenCase{
            "AnimatorUnknownProperty",
            R"({"name": "a", "components": [{"type": "Animator", "states": [{"name": "idle", "length": 1,
                       "tracks": [{"property": "localRotation", "keys": [[0, 0, 0, 0]]}]}]}]})",
            {"Animator: field \"states\"", "state \"idle\": track 0", "unknown property \"localRotation\""}},
        BrokenCase{
            "AnimatorShortKey",
            R"({"name": "a", "components": [{"type": "Animator", "states": [{"name": "idle", "length": 1,
                       "tracks": [{"property": "localScale", "keys": [[0, 1, 1]]}]}]}]})",
            {"state \"idle\": track 0", "key 0"}},
        BrokenCase{
            "AnimatorNegativeLength",
            R"({"name": "a", "components": [{"type": "Animator", "states": [{"name": "idle", "length": -1}]}]})",
            {"state \"idle\"", "\"length\""}},
        BrokenCase{"AnimatorStateWithoutName",
                   R"({"name": "a", "components": [{"type": "Animator", "states": [{"length": 1}]}]})",
                   {"state 0", "\"name\""}},
        BrokenCase{"AnimatorDuplicateState",
                   R"({"name": "a", "components": [{"type": "Animator", "states": [{"name": "x", "length": 1},
                       {"name": "x", "length": 2}]}]})",
                   {"two states are named \"x\""}},
        BrokenCase{
            "AnimatorBadInterpolation",
            R"({"name": "a", "components": [{"type": "Animator", "states": [{"name": "idle", "length": 1,
                       "tracks": [{"property": "localScale", "interpolation": "cubic", "keys": [[0, 1, 1, 1]]}]}]}]})",
            {"interpolation must be"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The table checks fragments; this one pins the complete message, including its separators and the
// order of file, object and reason.
TEST_F(Loader, UnknownComponentNamesTypeAndObject) {
    EXPECT_EQ(Load(R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Nope"}]}]})"),
              nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              std::string("Prefab refused: ") + kFile + ": object \"b\": unknown component type \"Nope\"");
}

TEST_F(Loader, UnknownFieldsAndKeysWarnAndTheFileStillLoads) {
    GameObject* root = Load(R"({
      "name": "a", "colour": "red",
      "components": [{"type": "PrefabPart", "count": 2, "cuont": 3},
                     {"type": "Animator", "states": [{"name": "idle", "length": 1, "lopo": true,
                       "tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1]], "ease": 1}]}]}]
    })");
    ASSERT_NE(root, nullptr);
    // The misspelt "cuont" carries a different number, 3, so a loader that guessed the nearest
    // field name would be caught here.
    EXPECT_EQ(root->GetComponent<PrefabPart>()->count, 2);
    // One warning for each stray name: "colour" on the object, "cuont" on the component, "lopo" on
    // the animator state and "ease" on its track.
    EXPECT_EQ(log.Count("Prefab "), 4);
    // Goes over all captured lines, so an error or a line without the file's name fails the test
    // even if the four expected warnings are there.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Warning) << line.text;
        EXPECT_NE(line.text.find(kFile), std::string::npos) << line.text;
    }
    EXPECT_TRUE(log.Contains("the root object: unknown key \"colour\" ignored"));
    EXPECT_TRUE(log.Contains("the root object, PrefabPart: unknown field \"cuont\" ignored"));
    EXPECT_TRUE(log.Contains("field \"states\": state \"idle\": unknown key \"lopo\" ignored"));
    EXPECT_TRUE(log.Contains("state \"idle\", track 0: unknown key \"ease\" ignored"));
}

// Null is the accepted way to write an empty reference. A plain text in the same place, or a path
// that leads to no object, gets the prefab refused, as the table above shows.
TEST_F(Loader, NullReferenceLeavesTheFieldEmpty) {
    GameObject* root = Load(R"({"name": "a", "components": [{"type": "PrefabPart", "target": null}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->GetComponent<PrefabPart>()->target);
}

TEST_F(Loader, DepthUpToTheLimitLoads) {
    // The counterpart of the TooDeep case: together they fix the limit from both sides, so an
    // off-by-one in either direction fails one of them.
    ASSERT_NE(Load(DeepTree(PrefabLoader::kMaxDepth)), nullptr);
    // The leaf sits kMaxDepth levels below the root, and counting the root as well gives one
    // object more than that.
    EXPECT_EQ(templates.ObjectCount(), PrefabLoader::kMaxDepth + 1);
}

// A text, a byte offset into it counted from 0, and the line and column expected for that byte,
// both counted from 1.
struct PositionCase {
    const char* text;
    size_t offset;
    int line;
    int column;
};

// Needs no registry, scene or log, so it does not build on the Loader fixture.
class BytePosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(BytePosition, CountsLinesAndColumnsFromOne) {
    const TextPosition p = PositionOfByte(GetParam().text, GetParam().offset);
    EXPECT_EQ(p.line, GetParam().line);
    EXPECT_EQ(p.column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Core, BytePosition,
                         ::testing::Values(PositionCase{"", 0, 1, 1}, PositionCase{"abc", 0, 1, 1},
                                           PositionCase{"abc", 2, 1, 3}, PositionCase{"a\nbc", 1, 1, 2},
                                           PositionCase{"a\nbc", 2, 2, 1}, PositionCase{"a\nbc", 3, 2, 2},
                                           PositionCase{"a\n\n\nb", 4, 4, 1}, PositionCase{"ab", 99, 1, 3},
                                           PositionCase{"a\r\nb", 3, 2, 1}));

}  // namespace
}  // namespace engine
