// UI components in prefab files: the game's pooled labels and cells are authored as prefabs, so every
// widget, control and tween field must read from JSON, enums by name, and references must point into
// each copy.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "prefab_fixture.h"

namespace {

using namespace engine;

// A curve key is [time, value, inTangent, outTangent]. The two keys here have flat tangents, which
// gives an ease in and out instead of a straight line.
const char* kGoalLabel = R"({
  "name": "GoalLabel",
  "components": [
    {"type": "Label", "text": "+1", "fontSize": 36, "alignment": "Right", "effect": "Outline",
     "effectColor": [0.1, 0.2, 0.3, 1], "pivot": "Bottom", "depth": 4, "color": [1, 0.9, 0.4, 1]},
    {"type": "TweenAlpha", "from": 1, "to": 0, "duration": 0.8, "delay": 0.4, "enabled": false,
     "curve": [[0, 0, 0, 0], [1, 1, 0, 0]]},
    {"type": "TweenPosition", "from": [0, 0, 0], "to": [0, 80, 0], "duration": 1.2, "ignoreTimeScale": false},
    {"type": "TweenScale", "from": [0.5, 0.5, 1], "to": [1, 1, 1], "style": "PingPong"}
  ]
})";

// The sprite's drawing mode is written as "spriteType", because "type" already names the
// component. References are paths from the prefab's root, not from the object that holds them: the
// slider on "bar" names its own object as "bar". Where "component" is left out, the field's own
// type decides what is fetched, a Sprite for "foreground" and a Transform for "content".
const char* kCell = R"({
  "name": "Cell",
  "components": [
    {"type": "Sprite", "spriteName": "xuanQiu_bg_01", "spriteType": "Sliced", "width": 140, "height": 160,
     "colliderEnabled": true},
    {"type": "Button", "pressedSprite": "xuanQiu_bg_02", "target": {"ref": "icon", "component": "Sprite"}}
  ],
  "children": [
    {"name": "icon", "components": [{"type": "Sprite", "spriteName": "ball_icon_01"}]},
    {"name": "bar", "components": [{"type": "Sprite", "spriteName": "progress_fill", "spriteType": "Filled",
                                    "fillDirection": "Radial360", "invert": true},
                                   {"type": "Slider", "foreground": {"ref": "bar"}, "value": 0.25}]},
    {"name": "list", "components": [{"type": "Panel", "clipping": true, "width": 300, "height": 400},
                                    {"type": "ScrollView", "content": {"ref": "list/grid"},
                                     "movement": "Horizontal"}],
     "children": [{"name": "grid", "components": [{"type": "Grid", "maxPerLine": 3, "cellWidth": 150,
                                                   "pivot": "Top", "sorting": "Alphabetic"}]}]}
  ]
})";

class UiPrefabs : public ::testing::Test {
protected:
    // The members are already built when this runs, so the library receives the registry and the
    // folder while both are still empty. Types and files have to be in place by the first
    // Instantiate.
    void SetUp() override {
        RegisterUiComponents(registry);
        folder.Write("UI/GoalLabel.json", kGoalLabel);
        folder.Write("UI/Cell.json", kCell);
    }
    // The order of these members matters: resources needs the folder's root, and library needs
    // resources and registry. They are built from top to bottom and destroyed in reverse, so the
    // scene goes first.
    engine::testing::AssetFolder folder;
    ComponentRegistry registry;
    Resources resources{folder.root()};
    PrefabLibrary library{resources, registry};
    Scene scene;
};

TEST_F(UiPrefabs, LabelAndTweensReadTheirFields) {
    GameObject* o = library.Instantiate("UI/GoalLabel", scene);
    // The ASSERT checks end the test here, before a null pointer would be used below.
    ASSERT_NE(o, nullptr);
    auto* label = o->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "+1");
    EXPECT_FLOAT_EQ(label->fontSize, 36.0f);
    EXPECT_EQ(label->alignment, LabelAlignment::Right);
    EXPECT_EQ(label->effect, LabelEffect::Outline);
    // Green is checked because 0.2 differs from its neighbours 0.1 and 0.3, so a shifted channel
    // order would show.
    EXPECT_FLOAT_EQ(label->effectColor.g, 0.2f);
    EXPECT_EQ(label->pivot, Pivot::Bottom);
    EXPECT_EQ(label->depth, 4);
    EXPECT_FLOAT_EQ(label->color.g, 0.9f);

    auto* fade = o->GetComponent<TweenAlpha>();
    EXPECT_FALSE(fade->enabled());
    EXPECT_FLOAT_EQ(fade->to, 0.0f);
    EXPECT_FLOAT_EQ(fade->delay, 0.4f);
    // With flat tangents the curve is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 = 0.15625,
    // where a straight line would give 0.25.
    EXPECT_NEAR(fade->curve.Evaluate(0.25f), 0.15625f, 1e-5f);  // the eased curve, not the default line
    EXPECT_FALSE(o->GetComponent<TweenPosition>()->ignoreTimeScale);
    EXPECT_FLOAT_EQ(o->GetComponent<TweenPosition>()->to.y, 80.0f);
    EXPECT_EQ(o->GetComponent<TweenScale>()->style, Tweener::Style::PingPong);
}

TEST_F(UiPrefabs, ControlsPointIntoTheirOwnCopy) {
    GameObject* a = library.Instantiate("UI/Cell", scene);
    // Two copies share one scene, so a reference that pointed into the other copy would fail for
    // at least one of them.
    GameObject* b = library.Instantiate("UI/Cell", scene);
    ASSERT_TRUE(a && b);
    for (GameObject* o : {a, b}) {
        auto* bg = o->GetComponent<Sprite>();
        EXPECT_EQ(bg->type, SpriteType::Sliced);
        EXPECT_TRUE(bg->colliderEnabled);
        EXPECT_FLOAT_EQ(bg->height, 160.0f);
        auto* button = o->GetComponent<Button>();
        // The expected sprite is looked up from this copy's own root, so equal pointers prove that
        // the reference stays inside the copy.
        EXPECT_EQ(button->target.get(), o->transform()->Find("icon")->gameObject()->GetComponent<Sprite>());

        GameObject* bar = o->transform()->Find("bar")->gameObject();
        auto* fill = bar->GetComponent<Sprite>();
        EXPECT_EQ(fill->fillDirection, FillDirection::Radial360);
        EXPECT_TRUE(fill->invert);
        auto* slider = bar->GetComponent<Slider>();
        EXPECT_EQ(slider->foreground.get(), fill);
        EXPECT_FLOAT_EQ(slider->value(), 0.25f);

        GameObject* list = o->transform()->Find("list")->gameObject();
        EXPECT_TRUE(list->GetComponent<Panel>()->clipping);
        auto* view = list->GetComponent<ScrollView>();
        EXPECT_EQ(view->movement, ScrollView::Movement::Horizontal);
        // This reference names no component, and it resolves to the Transform of the object at
        // that path.
        EXPECT_EQ(view->content.get(), o->transform()->Find("list/grid"));
        auto* grid = o->transform()->Find("list/grid")->gameObject()->GetComponent<Grid>();
        EXPECT_EQ(grid->maxPerLine, 3);
        EXPECT_EQ(grid->pivot, Pivot::Top);
        EXPECT_EQ(grid->sorting, Grid::Sorting::Alphabetic);
    }
    scene.RunFrame(1.0f / 60.0f);  // the slider shows its value once started
    EXPECT_FLOAT_EQ(a->transform()->Find("bar")->gameObject()->GetComponent<Sprite>()->fillAmount, 0.25f);
}

TEST_F(UiPrefabs, UnknownEnumNamesAreRefusedNamingTheField) {
    // The first field is the JSON of a single component, wrapped in a small prefab below. The
    // second is a piece of the message that must be logged.
    struct Case {
        const char* component;
        const char* logged;
    };
    // The messages tell an author what would be accepted: the list of names for an enum, or the
    // four numbers of a curve key when two are given.
    const Case cases[] = {
        {R"({"type": "Label", "alignment": "Middle"})",
         "\"Middle\" is none of \"Left\" \"Center\" \"Right\""},
        {R"({"type": "Sprite", "pivot": "Middle"})", "not a pivot"},
        {R"({"type": "TweenScale", "style": "Bounce"})", "\"Bounce\" is none of"},
        {R"({"type": "TweenAlpha", "curve": [[0, 1]]})", "[time, value, inTangent, outTangent]"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A path of its own keeps a case from being answered by a prefab loaded for an earlier
        // one.
        const std::string path = "UI/Broken" + std::to_string(n++);
        folder.Write(path + ".json",
                     std::string(R"({"name": "broken", "components": [)") + c.component + "]}");
        // The capture is made anew in the loop, so a message from an earlier case cannot satisfy
        // this one.
        LogCapture log;
        // One bad field refuses the whole prefab, rather than giving an object with a default in
        // its place.
        EXPECT_EQ(library.Instantiate(path, scene), nullptr) << c.component;
        // The empty check comes first because back() on an empty list is undefined.
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

}  // namespace
