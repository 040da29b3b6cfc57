// Tweens: play forward and in reverse, rewind, loop and ping-pong, delays, finished listeners, the
// curve, and unscaled time that keeps screens moving while the game is paused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenColor.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenRotation.h"
#include "engine/ui/tween/TweenScale.h"
#include "ui_fixture.h"

namespace {

using engine::Tweener;
using engine::TweenScale;
using engine::Vector3;

constexpr float kFrame = 0.1f;  // long frames keep the arithmetic readable

struct TweenRig {
    ui_test::Canvas canvas;
    engine::Widget* widget = nullptr;
    TweenScale* tween = nullptr;
    int finished = 0;

    explicit TweenRig(Tweener::Style style = Tweener::Style::Once) {
        canvas.scene.time().maximumDeltaTime = 1.0f;
        widget = canvas.Add("body", {0, 0}, {10, 10});
        tween = widget->gameObject()->AddComponent<TweenScale>();
        tween->from = Vector3(0.0f);
        tween->to = Vector3(2.0f);
        tween->duration = 1.0f;
        tween->style = style;
        tween->onFinished.Add([this] { ++finished; });
        tween->SetEnabled(false);
    }
    float scale() const { return widget->transform()->localScale().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) canvas.Frame(kFrame);
    }
};

TEST(UiTween, PlaysForwardOverItsDurationThenStopsAndTellsListeners) {
    TweenRig rig;
    rig.tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
    rig.tween->PlayForward();
    rig.Frames(1);  // the first update starts the clock
    EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
    rig.Frames(5);
    EXPECT_NEAR(rig.scale(), 1.0f, 1e-4f);
    EXPECT_TRUE(rig.tween->enabled());
    rig.Frames(5);
    EXPECT_FLOAT_EQ(rig.scale(), 2.0f);
    EXPECT_FALSE(rig.tween->enabled());
    EXPECT_EQ(rig.finished, 1);
    rig.Frames(10);
    EXPECT_EQ(rig.finished, 1);  // once
}

TEST(UiTween, PlayReverseRunsBackFromWhereItStands) {
    TweenRig rig;
    rig.tween->PlayForward();
    rig.Frames(1 + 5);
    EXPECT_NEAR(rig.scale(), 1.0f, 1e-4f);
    rig.tween->PlayReverse();
    rig.Frames(3);
    EXPECT_NEAR(rig.scale(), 0.4f, 1e-4f);
    rig.Frames(2);
    EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(rig.tween->forward());
}

TEST(UiTween, ResetToBeginningRewindsToTheStartOfTheDirection) {
    TweenRig rig;
    rig.tween->PlayForward();
    rig.Frames(20);
    ASSERT_EQ(rig.finished, 1);
    rig.tween->PlayForward();  // from the end a once tween is done at once
    rig.Frames(2);
    EXPECT_EQ(rig.finished, 2);
    EXPECT_FLOAT_EQ(rig.scale(), 2.0f);

    rig.tween->ResetToBeginning();  // rewind, then play: the whole animation again
    EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
    EXPECT_FLOAT_EQ(rig.tween->tweenFactor(), 0.0f);
    rig.tween->PlayForward();
    rig.Frames(1 + 5);
    EXPECT_NEAR(rig.scale(), 1.0f, 1e-4f);

    rig.tween->PlayReverse();
    rig.tween->ResetToBeginning();  // in reverse the beginning is the far end
    EXPECT_FLOAT_EQ(rig.scale(), 2.0f);
}

TEST(UiTween, LoopAndPingPongRunUntilStopped) {
    struct Case {
        Tweener::Style style;
        std::vector<float> scales;  // after frames 3, 8, 13, 18 (clock started in the first)
    };
    const Case cases[] = {
        {Tweener::Style::Loop, {0.4f, 1.4f, 0.4f, 1.4f}},
        {Tweener::Style::PingPong, {0.4f, 1.4f, 1.6f, 0.6f}},
    };
    for (const Case& c : cases) {
        TweenRig rig(c.style);
        rig.tween->PlayForward();
        std::vector<float> seen;
        rig.Frames(3);
        seen.push_back(rig.scale());
        for (int i = 0; i < 3; ++i) {
            rig.Frames(5);
            seen.push_back(rig.scale());
        }
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.scales[i], 1e-3f) << i;
        EXPECT_EQ(rig.finished, 0);
        EXPECT_TRUE(rig.tween->enabled());
    }
}

TEST(UiTween, DelayHoldsTheStartAndCountsOnlyTimeAfterIt) {
    TweenRig rig;
    rig.tween->delay = 0.25f;
    rig.tween->ResetToBeginning();
    rig.tween->PlayForward();
    rig.Frames(1 + 2);  // 0.2 s of delay gone
    EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
    rig.Frames(1);  // 0.05 s of this frame lie after the delay
    EXPECT_NEAR(rig.scale(), 0.1f, 1e-4f);
    rig.tween->SetEnabled(false);  // disabling restarts the delay on the next play
    rig.tween->PlayForward();
    rig.Frames(1 + 2);
    EXPECT_NEAR(rig.scale(), 0.1f, 1e-4f);
}

TEST(UiTween, UnscaledTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
    TweenRig rig;
    rig.canvas.scene.time().timeScale = 0.0f;
    rig.tween->PlayForward();
    rig.Frames(1 + 5);
    EXPECT_NEAR(rig.scale(), 1.0f, 1e-4f);

    rig.tween->ignoreTimeScale = false;
    rig.tween->ResetToBeginning();
    rig.Frames(10);
    EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
    EXPECT_TRUE(rig.tween->enabled());  // waiting, not finished
    rig.canvas.scene.time().timeScale = 0.5f;
    rig.Frames(10);
    EXPECT_NEAR(rig.scale(), 1.0f, 1e-4f);
}

TEST(UiTween, FinishedListenerMayPlayTheTweenAgain) {
    TweenRig rig;
    rig.tween->onFinished.Add([&rig] {
        if (rig.finished < 3) {
            rig.tween->Toggle();
        }
    });
    rig.tween->PlayForward();
    rig.Frames(40);
    EXPECT_EQ(rig.finished, 3);  // forward, back, forward again
    EXPECT_FLOAT_EQ(rig.scale(), 2.0f);
}

// A listener may put new listeners in place of the old ones, or start the tween over with no time to run
// (a finish inside the finish): the listeners of this finish all run once, the new ones at the next.
TEST(UiTween, ListenersMayReplaceTheListenersOrFinishTheTweenAgain) {
    TweenRig rig;
    int replaced = 0;
    int nestedRuns = 0;
    rig.tween->onFinished.Add([&] {
        if (replaced > 0) return;
        rig.tween->onFinished.Clear();
        rig.tween->onFinished.Add([&] { ++replaced; });
    });
    rig.tween->onFinished.Add([&] {
        ++nestedRuns;
        TweenScale::Begin(*rig.widget->gameObject(), 0.0f, Vector3(3.0f));  // clears, then finishes at once
        rig.tween->onFinished.Add([&] { ++replaced; });
    });
    rig.tween->PlayForward();
    rig.Frames(12);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(nestedRuns, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_FLOAT_EQ(rig.scale(), 3.0f);
    rig.tween->ResetToBeginning();
    rig.tween->PlayForward();
    rig.Frames(12);
    EXPECT_EQ(replaced, 1);  // only the listener the nested start left
    EXPECT_EQ(rig.finished, 1);
}

TEST(UiTween, CurveShapesTheProgress) {
    TweenRig rig;
    rig.tween->curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    rig.tween->PlayForward();
    rig.Frames(1 + 2);
    EXPECT_NEAR(rig.scale(), 2.0f * (3 * 0.04f - 2 * 0.008f), 1e-4f);  // smoothstep at 0.2
    rig.Frames(3);
    EXPECT_NEAR(rig.scale(), 1.0f, 1e-4f);
}

TEST(UiTween, BeginStartsFromTheCurrentValue) {
    ui_test::Canvas canvas;
    canvas.scene.time().maximumDeltaTime = 1.0f;
    auto* w = canvas.Add("toast", {0, 0}, {10, 10});
    w->SetAlpha(0.8f);
    w->transform()->SetLocalPosition({10, 20, 0});
    auto* fade = engine::TweenAlpha::Begin(*w->gameObject(), 0.4f, 0.0f);
    auto* move = engine::TweenPosition::Begin(*w->gameObject(), 0.4f, {10, 60, 0});
    auto* badge = canvas.Add("badge", {0, 0}, {10, 10});
    auto* tint = engine::TweenColor::Begin(*badge->gameObject(), 0.4f, {1, 0, 0, 1});
    canvas.Frame(kFrame);
    canvas.Frame(kFrame);
    EXPECT_NEAR(w->alpha(), 0.6f, 1e-4f);
    EXPECT_NEAR(w->transform()->localPosition().y, 30.0f, 1e-3f);
    EXPECT_NEAR(badge->color.g, 0.75f, 1e-4f);
    EXPECT_EQ(fade, engine::TweenAlpha::Begin(*w->gameObject(), 0.0f, 1.0f));  // the same component again
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);  // no time to animate: the end at once
    EXPECT_FALSE(fade->enabled());
    EXPECT_TRUE(move->enabled() && tint->enabled());
}

TEST(UiTween, RotationBlendsAnglesOrTakesTheShortWay) {
    ui_test::Canvas canvas;
    canvas.scene.time().maximumDeltaTime = 1.0f;
    auto* w = canvas.Add("spinner", {0, 0}, {10, 10});
    auto* spin = w->gameObject()->AddComponent<engine::TweenRotation>();
    spin->from = {0, 0, 0};
    spin->to = {0, 0, 270};
    spin->duration = 1.0f;
    spin->Sample(0.5f, false);
    EXPECT_NEAR(w->transform()->localEulerAngles().z, 135.0f, 1e-2f);
    spin->quaternionLerp = true;  // 270 is -90 the short way
    spin->Sample(0.5f, false);
    EXPECT_NEAR(w->transform()->localEulerAngles().z, 315.0f, 1e-2f);
}

}  // namespace
