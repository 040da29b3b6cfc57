// The layout fitters on screens of different shapes, and the prompts opening to the size they give.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/ui/LayoutFit.h"
#include "game/ui/QuitUI.h"
#include "ui_screens_scene.h"

namespace {

// A canvas of a given screen size with one widget of 200 x 100 units under it.
struct FitCanvas {
    // The scene owns the object and its widget; the two raw pointers are good only as long as this
    // canvas lives.
    engine::Scene scene;
    engine::GameObject* object = nullptr;
    engine::Widget* widget = nullptr;
    FitCanvas(int w, int h) {
        engine::GameObject* root = scene.CreateGameObject("UIRoot");
        // The screen size is set before a fitter can be added, because the fitters work from it as
        // soon as they become active.
        root->AddComponent<engine::UiRoot>()->SetScreenSize(w, h);
        object = scene.CreateGameObject("Fitted", root->transform());
        widget = object->AddComponent<engine::Widget>();
        // The expected sizes in the tests below are worked out from this 200 x 100 start.
        widget->SetSize({200.0f, 100.0f});
    }
};

// The ratio is the screen's w / h divided by 9 / 16 and held at 1. For 1080 x 2400 that is 0.45 /
// 0.5625 = 0.8, while 1536 x 2048 would give 1.33 and stays at 1.
TEST(LayoutFit, TheWindowRatioShrinksPromptsOnScreensNarrowerThanNineSixteen) {
    struct Case {
        float w, h, ratio;
    } cases[] = {{1080, 1920, 1.0f},
                 {720, 1280, 1.0f},
                 {1080, 2400, 0.8f},
                 {1080, 2340, 0.8205128f},
                 {1536, 2048, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(FitWindowsRatio(c.w, c.h), c.ratio, 1e-5f) << c.w << "x" << c.h;
}

TEST(LayoutFit, EachFitterAppliesItsRule) {
    {
        // 1440 x 1920 is wider than 9:16: 0.75 / 0.5625 = 1.3333, the factor expected here and for
        // the widths of 266.67 below.
        FitCanvas c(1440, 1920);
        c.object->AddComponent<FitScaleBg>();
        EXPECT_NEAR(c.object->transform()->localScale().x, 1.3333333f, 1e-5f);
    }
    {
        FitCanvas c(1440, 1920);
        // The object is switched off while the fitter is added and its fields are filled. The fit
        // runs on activation, with no frame needed, and by then the widget must be set.
        c.object->SetActive(false);
        c.object->AddComponent<FitScaleWidget>()->widget = c.widget;
        c.object->SetActive(true);
        EXPECT_NEAR(c.widget->width, 266.66667f, 1e-3f) << "squat: wider";
    }
    for (auto type :
         {FitScaleWidget::Type::Top, FitScaleWidget::Type::Bottom, FitScaleWidget::Type::Center}) {
        FitCanvas c(1080, 2400);
        c.object->SetActive(false);
        auto* fit = c.object->AddComponent<FitScaleWidget>();
        fit->widget = c.widget;
        fit->type = type;
        c.object->SetActive(true);
        EXPECT_NEAR(c.object->transform()->localScale().x, 0.8f, 1e-5f) << "tall: smaller";
        // Scaling the 100-unit height by 0.8 takes 10 units off each side of the centre. Moving a
        // top widget up by 10 keeps its upper edge at 50, since 40 + 10 = 50; a bottom widget
        // mirrors this and a centred one stays.
        const float shift = type == FitScaleWidget::Type::Top      ? 10.0f
                            : type == FitScaleWidget::Type::Bottom ? -10.0f
                                                                   : 0.0f;
        EXPECT_NEAR(c.object->transform()->localPosition().y, shift, 1e-4f) << "kept against its edge";
    }
    {
        FitCanvas c(1440, 1920);
        c.object->SetActive(false);
        c.object->AddComponent<FitWidget_FullScreen>()->mUIWidget = c.widget;
        c.object->SetActive(true);
        EXPECT_NEAR(c.widget->width, 266.66667f, 1e-3f);
    }
    for (auto [w, width] : {std::pair{1440, 250.0f}, std::pair{1080, 200.0f}}) {
        FitCanvas c(w, 1920);
        c.object->SetActive(false);
        c.object->AddComponent<FitWidgetfff>()->mUIWidget = c.widget;
        c.object->SetActive(true);
        EXPECT_NEAR(c.widget->width, width, 1e-3f) << w;
    }
    // On 1440 x 1920 the width becomes 600, equal to 1440 x 800 / 1920, the screen's width on a
    // canvas 800 units high. A 9:16 screen leaves the 200 untouched.
    for (auto [w, width] : {std::pair{1440, 600.0f}, std::pair{1080, 200.0f}}) {
        FitCanvas c(w, 1920);
        c.object->SetActive(false);
        c.object->AddComponent<FitWeight_>()->uiWidget = c.widget;
        c.object->SetActive(true);
        EXPECT_NEAR(c.widget->width, width, 1e-3f) << w;
    }
    {
        FitCanvas c(1080, 1920);
        c.object->AddComponent<UIWidgetControlPortrait>();
        EXPECT_EQ(c.widget->width, 450.0f);
        EXPECT_EQ(c.widget->height, 800.0f);
    }
}

TEST(LayoutFit, AScrollViewOnANarrowScreenGetsALongerBackground) {
    FitCanvas c(1080, 2400);
    // The grid must exist before Fit, which moves it. The test hands the fitter just its parent,
    // through uiSV.
    engine::GameObject* grid = c.scene.CreateGameObject("Grid", c.object->transform());
    auto* fit = c.object->AddComponent<FitScrollView>();
    fit->itemsBg = c.widget;
    fit->itemsBgUIWidgetSizeY = 600.0f;
    fit->uiSV = c.object->transform();
    fit->Fit();
    EXPECT_NEAR(fit->GetRatio(), 0.75f, 1e-5f);
    // The background grows by 254 units, from 600 to 854. Its upper edge rises by half of that,
    // 127, and the grid moves up by the same amount.
    EXPECT_NEAR(c.widget->height, 854.0f, 1e-3f);
    EXPECT_NEAR(grid->transform()->localPosition().y, 127.0f, 1e-3f);
}

TEST(LayoutFit, APromptOnATallScreenOpensToItsSmallerSize) {
    engine::MemorySettingsStore store;
    screens_test::ScreensScene s(store);
    // The size is given before the first frame, so the prompt is already laid out for the tall
    // screen when it opens.
    s.input.SetScreenSize(1080, 2400);
    s.Frame();
    s.Back();
    // Gives the opening animation time to end. The prompt sets the time scale to 0, so this also
    // shows that the animation does not depend on scaled time.
    s.Wait(0.3f);
    engine::GameObject* body = s.Find("UIRoot/QuitUI/QuitUIBg");
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->transform()->localScale().x, 0.8f, 1e-4f);
}

}  // namespace
