// Touch routing: which widget takes a touch, the fall-through to the full-screen turning surface, press,
// drag, release and click events with their touch ids, buttons, and taps by name for scripted runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::UiTouch;
using engine::Vector2;

// Records every event it hears, with the camera's current touch id at that moment.
class Recorder : public engine::Behaviour, public engine::UiTouchHandler {
    ENGINE_COMPONENT(Recorder)

    struct Event {
        std::string what;
        int id = 0;
        int currentId = 0;
        // Filled by drags; the other events store zero.
        Vector2 delta{0.0f};
        // The name of the widget that took the touch. It differs from the recorder's own object
        // when the event bubbled up from a child.
        std::string target;
    };
    std::vector<Event> events;

    void OnPress(const UiTouch& t, bool pressed) override { Add(pressed ? "press" : "release", t, {0, 0}); }
    void OnClick(const UiTouch& t) override { Add("click", t, {0, 0}); }
    void OnDrag(const UiTouch& t, Vector2 delta) override { Add("drag", t, delta); }

    // Reduces the record to the order of events, so that a whole sequence can be compared in one
    // check.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.what);
        return out;
    }

private:
    void Add(const char* what, const UiTouch& t, Vector2 delta) {
        // The camera's id has to be read during delivery, since it goes back to kNone afterwards.
        events.push_back({what, t.id, t.camera->currentTouchId(), delta, t.target->name()});
    }
};

using Names = std::vector<std::string>;

// A HUD in miniature: a full-screen turning surface at the lowest depth, two buttons over it and a label
// without collider.
struct Hud {
    // At 2.4 pixels per unit this screen shows 450 x 800 units around the centre, so x runs from
    // -225 to 225 and y from -400 to 400.
    ui_test::Canvas canvas{1080, 1920};
    engine::Widget* surface = nullptr;
    Recorder* surfaceEvents = nullptr;
    engine::Sprite* sound = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Button* ballButton = nullptr;
    int soundClicks = 0;
    int ballClicks = 0;

    Hud() {
        surface = canvas.Add("TurnSurface", {0, 0}, {1, 1}, -10);
        // The 1 x 1 size given above is a placeholder, as the anchor stretches the surface over
        // the screen.
        surface->gameObject()->AddComponent<engine::UiAnchor>()->stretch = true;
        surface->colliderEnabled = true;
        surfaceEvents = surface->gameObject()->AddComponent<Recorder>();
        sound = AddButton("SoundBtn", {-150, 300}, soundButton, soundClicks);
        ball = AddButton("BallBtn", {0, -7}, ballButton, ballClicks);
        canvas.Add<engine::Sprite>("Title", {0, 200}, {300, 80}, 20);  // no collider: touches pass
        // The anchor does its work during a frame. Without this one the surface would still be 1 x
        // 1 and miss the touches meant for it.
        canvas.Frame();
    }

    // Returns the sprite and hands the button back through the reference. The click callback keeps
    // the address of the counter, so a Hud has to stay where it was built.
    engine::Sprite* AddButton(const char* name, Vector2 at, engine::Button*& button, int& clicks) {
        auto* s = canvas.Add<engine::Sprite>(name, at, {80, 80}, 5);
        // The button is given no normal sprite of its own, so this name is the one it returns to
        // after being pressed or disabled.
        s->spriteName = "btn_up";
        s->colliderEnabled = true;
        button = s->gameObject()->AddComponent<engine::Button>();
        button->pressedSprite = "btn_down";
        button->disabledSprite = "btn_off";
        button->onClick.Add([&clicks] { ++clicks; });
        return s;
    }
};

TEST(UiTouchRouting, TopmostColliderTakesTheTouchAndTheSurfaceTheRest) {
    Hud hud;
    struct Case {
        const char* where;
        Vector2 at;
        const char* expected;
    };
    // The buttons are 80 units wide, so their edge lies 40 from the centre: 39 is still inside and
    // 41 is outside.
    const Case cases[] = {
        {"on the sound button", {-150, 300}, "SoundBtn"},
        {"inside the button's corner", {-150 + 39, 300 - 39}, "SoundBtn"},
        {"just off the button", {-150 + 41, 300}, "TurnSurface"},
        {"on the title label (no collider)", {0, 200}, "TurnSurface"},
        {"empty screen", {100, -300}, "TurnSurface"},
        {"screen corner", {-224, 399}, "TurnSurface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GameObject* hit = hud.canvas.HitAt(c.at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.expected);
    }
}

TEST(UiTouchRouting, HigherDepthWinsWhereWidgetsOverlapAndPanelsOrderGroups) {
    ui_test::Canvas canvas;
    // In x, low covers -50 to 50 and high covers -30 to 70. So -40 touches low alone, while 10
    // lies in both and depth must decide.
    auto* low = canvas.Add("low", {0, 0}, {100, 100}, 1);
    auto* high = canvas.Add("high", {20, 0}, {100, 100}, 2);
    low->colliderEnabled = high->colliderEnabled = true;
    EXPECT_EQ(canvas.HitAt({-40, 0})->name(), "low");
    EXPECT_EQ(canvas.HitAt({10, 0})->name(), "high");

    // A panel above lifts its widgets over every widget of lower panels, whatever their own depths.
    auto* popup = canvas.Add<engine::Panel>("popup", {0, 0}, {0, 0}, 10);
    // The shade's own depth of -50 is below both other widgets, so it can win only through its
    // panel. The panel's zero size does not matter, because it does not clip.
    auto* shade = canvas.Add("shade", {0, 0}, {40, 40}, -50, popup->gameObject());
    shade->colliderEnabled = true;
    EXPECT_EQ(canvas.HitAt({10, 0})->name(), "shade");

    shade->colliderEnabled = false;  // a collider switched off lets the touch through
    EXPECT_EQ(canvas.HitAt({10, 0})->name(), "high");
    high->gameObject()->SetActive(false);
    EXPECT_EQ(canvas.HitAt({10, 0})->name(), "low");
}

TEST(UiTouchRouting, RotatedAndScaledWidgetsAreHitInTheirOwnShape) {
    ui_test::Canvas canvas;
    auto* bar = canvas.Add("bar", {0, 0}, {200, 20});
    bar->colliderEnabled = true;
    // The 200-unit length now runs along y and reaches 100 from the centre, while x reaches only
    // 10. The two points below would swap their results if the rotation were ignored.
    bar->transform()->SetLocalEulerAngles({0, 0, 90});  // now standing upright
    EXPECT_NE(canvas.HitAt({0, 90}), nullptr);
    EXPECT_EQ(canvas.HitAt({90, 0}), nullptr);
    // A zero scale cannot be inverted, so no point can be mapped back into the widget. Even its
    // centre must count as a miss.
    bar->transform()->SetLocalScale({0, 0, 1});  // scaled away: nothing to hit
    EXPECT_EQ(canvas.HitAt({0, 0}), nullptr);
}

TEST(UiTouchRouting, ClippingPanelHidesCellsOutsideItFromTouches) {
    ui_test::Canvas canvas;
    auto* window = canvas.Add<engine::Panel>("window", {0, 0}, {200, 200});
    window->clipping = true;
    auto* inside = canvas.Add("inside", {0, 0}, {50, 50}, 0, window->gameObject());
    auto* outside = canvas.Add("outside", {0, 300}, {50, 50}, 0, window->gameObject());
    // Both colliders are on, so it is the window's -100 to 100 range that decides between them.
    inside->colliderEnabled = outside->colliderEnabled = true;
    EXPECT_EQ(canvas.HitAt({0, 0})->name(), "inside");
    EXPECT_EQ(canvas.HitAt({0, 300}), nullptr);
}

TEST(UiTouchEvents, ClickNeedsPressAndReleaseOnTheSameEnabledWidget) {
    struct Case {
        const char* what;
        Vector2 press, release;
        bool disableBeforeRelease;
        int soundClicks, ballClicks;
    };
    // The wobble of 15 units stays inside the button, whose edge is at 40, as well as inside the
    // click limit.
    const Case cases[] = {
        {"tap on the button", {-150, 300}, {-150, 300}, false, 1, 0},
        {"slide off before release", {-150, 300}, {-150, 200}, false, 0, 0},
        {"press elsewhere, release on it", {100, -300}, {-150, 300}, false, 0, 0},
        {"press on one, release on the other", {-150, 300}, {0, -7}, false, 0, 0},
        {"collider turned off while held", {-150, 300}, {-150, 300}, true, 0, 0},
        {"small wobble stays a click", {-150, 300}, {-150 + 15, 300}, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Hud for each case starts the click counts at zero.
        Hud hud;
        hud.canvas.Press(0, c.press);
        hud.canvas.Move(0, c.release);
        // This switches the collider off, so the release no longer finds the button under the
        // finger although the position is unchanged.
        if (c.disableBeforeRelease) hud.soundButton->SetIsEnabled(false);
        hud.canvas.Release(0, c.release);
        EXPECT_EQ(hud.soundClicks, c.soundClicks);
        EXPECT_EQ(hud.ballClicks, c.ballClicks);
    }
}

TEST(UiTouchEvents, WanderingPastTheClickLimitMakesNoClickEvenWhenComingBack) {
    Hud hud;
    hud.canvas.Press(0, {-150, 300});
    // The limit applies to the farthest point reached while held. The finger ends exactly where it
    // began, so comparing press and release positions alone would wrongly give a click.
    hud.canvas.Move(0, {-150, 200});  // 100 units away
    hud.canvas.Move(0, {-150, 300});
    hud.canvas.Release(0, {-150, 300});
    EXPECT_EQ(hud.soundClicks, 0);
}

TEST(UiTouchEvents, DisabledButtonIgnoresTapsAndShowsItsDisabledSprite) {
    Hud hud;
    int presses = 0;
    hud.soundButton->onPress.push_back([&presses](bool) { ++presses; });
    // One call changes both the sprite and the collider, and enabling the button again below
    // restores both.
    hud.soundButton->SetIsEnabled(false);
    EXPECT_EQ(hud.sound->spriteName, "btn_off");
    hud.canvas.TapAt({-150, 300});
    EXPECT_EQ(hud.soundClicks, 0);
    EXPECT_EQ(presses, 0);
    // Its collider is off, so the tap reached the surface beneath.
    EXPECT_EQ(hud.surfaceEvents->Names(), (Names{"press", "release", "click"}));

    hud.soundButton->SetIsEnabled(true);
    EXPECT_EQ(hud.sound->spriteName, "btn_up");
    hud.canvas.TapAt({-150, 300});
    EXPECT_EQ(hud.soundClicks, 1);
}

TEST(UiTouchEvents, DisabledButtonComponentDoesNotReact) {
    Hud hud;
    hud.soundButton->SetEnabled(false);  // the behaviour, not the collider: the widget still takes the touch
    hud.canvas.TapAt({-150, 300});
    EXPECT_EQ(hud.soundClicks, 0);
    // The surface is a sibling of the button, not an ancestor, so the touch reaches it neither by
    // falling through nor by bubbling.
    EXPECT_TRUE(hud.surfaceEvents->events.empty());
}

TEST(UiTouchEvents, ButtonShowsPressedSpriteWhileHeldAndTellsPressListeners) {
    Hud hud;
    std::vector<bool> presses;
    hud.soundButton->onPress.push_back([&presses](bool p) { presses.push_back(p); });
    hud.canvas.Press(3, {-150, 300});
    EXPECT_TRUE(hud.soundButton->IsPressed());
    EXPECT_EQ(hud.sound->spriteName, "btn_down");
    hud.canvas.Release(3, {-150, 300});
    EXPECT_EQ(hud.sound->spriteName, "btn_up");
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));

    // A button hidden while held lets go, so a "button held" flag cannot stick.
    hud.canvas.Press(3, {-150, 300});
    // The listeners hear the false at once on deactivation, without waiting for the finger to
    // lift.
    hud.sound->gameObject()->SetActive(false);
    EXPECT_EQ(presses, (std::vector<bool>{true, false, true, false}));
    hud.canvas.Release(3, {-150, 300});
    // The late release must not report a second false, so the count stays at four. The single
    // click comes from the first press and release.
    EXPECT_EQ(presses.size(), 4u);
    EXPECT_EQ(hud.soundClicks, 1);
}

TEST(UiTouchEvents, SetNormalSpriteShowsAtOnceWhenIdle) {
    Hud hud;
    // The new name also replaces the one the button returns to, as the release below shows.
    hud.soundButton->SetNormalSprite("white");
    EXPECT_EQ(hud.sound->spriteName, "white");
    hud.canvas.Press(0, {-150, 300});
    EXPECT_EQ(hud.sound->spriteName, "btn_down");
    hud.canvas.Release(0, {-150, 300});
    EXPECT_EQ(hud.sound->spriteName, "white");
}

TEST(UiTouchEvents, DragsGoToThePressedWidgetWithPixelDeltasAndTheFingersId) {
    Hud hud;
    const float ppu = hud.canvas.root->fit().pixelsPerUnit;  // 2.4 on 1080 x 1920
    hud.canvas.Press(7, {100, -300});
    hud.canvas.Move(7, {110, -300});
    hud.canvas.Move(7, {110, -300});  // no movement: no event
    hud.canvas.Move(7, {-150, 300});  // over the button: still the surface's drag
    hud.canvas.Release(7, {-150, 300});

    const auto& ev = hud.surfaceEvents->events;
    // The release happens over the sound button, yet it goes to the surface where the press began,
    // and neither of them gets a click.
    ASSERT_EQ(hud.surfaceEvents->Names(), (Names{"press", "drag", "drag", "release"}));
    for (const auto& e : ev) {
        EXPECT_EQ(e.id, 7);
        EXPECT_EQ(e.currentId, 7);  // the camera's current touch id during delivery
    }
    EXPECT_NEAR(ev[1].delta.x, 10 * ppu, 1e-3f);
    EXPECT_NEAR(ev[1].delta.y, 0.0f, 1e-3f);
    // Deltas are measured from the previous position, not from the press: from 110 to -150 is -260
    // units, or -624 pixels at 2.4 pixels per unit.
    EXPECT_NEAR(ev[2].delta.x, -260 * ppu, 1e-2f);
    EXPECT_NEAR(ev[2].delta.y, 600 * ppu, 1e-2f);
    EXPECT_EQ(hud.soundClicks, 0);
    EXPECT_EQ(hud.canvas.camera->currentTouchId(), UiTouch::kNone);
}

TEST(UiTouchEvents, TwoFingersAreTrackedApart) {
    Hud hud;
    // The recorder sits beside the Button on the same object, and both hear the touch.
    auto* buttonEvents = hud.sound->gameObject()->AddComponent<Recorder>();
    hud.canvas.Press(1, {100, -300});  // finger 1 turns the tower
    hud.canvas.Press(2, {-150, 300});  // finger 2 holds the sound button
    hud.canvas.Move(1, {150, -300});
    // Finger 2 lifts while finger 1 is still down, so ending one touch must not end or rename the
    // other.
    hud.canvas.Release(2, {-150, 300});
    hud.canvas.Release(1, {150, -300});

    std::vector<std::pair<std::string, int>> surface, button;
    for (const auto& e : hud.surfaceEvents->events) surface.push_back({e.what, e.id});
    for (const auto& e : buttonEvents->events) button.push_back({e.what, e.id});
    // Finger 1 moved 50 units, too far for a click. Finger 2 did not move, so it still makes one.
    EXPECT_EQ(surface, (std::vector<std::pair<std::string, int>>{{"press", 1}, {"drag", 1}, {"release", 1}}));
    EXPECT_EQ(button, (std::vector<std::pair<std::string, int>>{{"press", 2}, {"release", 2}, {"click", 2}}));
    EXPECT_EQ(hud.soundClicks, 1);
}

TEST(UiTouchEvents, PressReleaseAndDragBubbleToAncestorsButClicksDoNot) {
    ui_test::Canvas canvas;
    auto* list = canvas.Add("list", {0, 0}, {300, 300});
    // The list's collider is not switched on, so events can reach it only by bubbling up from the
    // cell.
    auto* listEvents = list->gameObject()->AddComponent<Recorder>();
    auto* cell = canvas.Add("cell", {0, 0}, {100, 100}, 1, list->gameObject());
    cell->colliderEnabled = true;
    auto* cellEvents = cell->gameObject()->AddComponent<Recorder>();
    canvas.Press(0, {0, 0});
    // Five units are enough for a drag event but stay within the click limit, so the cell still
    // gets its click and the list's lack of one is meaningful.
    canvas.Move(0, {0, 5});
    canvas.Release(0, {0, 5});
    EXPECT_EQ(cellEvents->Names(), (Names{"press", "drag", "release", "click"}));
    EXPECT_EQ(listEvents->Names(), (Names{"press", "drag", "release"}));
    // A bubbled event still names the cell as its target, so an ancestor can tell which child was
    // touched.
    for (const auto& e : listEvents->events) EXPECT_EQ(e.target, "cell");
}

TEST(UiTouchEvents, EventsToAnObjectDeactivatedWhileHeldAreDropped) {
    Hud hud;
    hud.canvas.Press(0, {100, -300});
    hud.surface->gameObject()->SetActive(false);
    hud.canvas.Move(0, {120, -300});
    hud.canvas.Release(0, {120, -300});
    // Neither the drag nor the release is delivered, so a plain handler gets no closing event. A
    // Button differs: it reports its own release when hidden.
    EXPECT_EQ(hud.surfaceEvents->Names(), (Names{"press"}));
}

TEST(UiScriptedTap, PressesWidgetsByNameOrPath) {
    Hud hud;
    auto* group = hud.canvas.Add("Popup", {0, 0}, {0, 0}, 30);
    // This second "SoundBtn" makes the bare name ambiguous, and the path through "Popup" picks it
    // out.
    auto* close = hud.canvas.Add<engine::Sprite>("SoundBtn", {150, -300}, {60, 60}, 31, group->gameObject());
    close->colliderEnabled = true;
    auto* closeEvents = close->gameObject()->AddComponent<Recorder>();

    EXPECT_TRUE(hud.canvas.camera->Tap("SoundBtn"));  // the first in hierarchy order
    EXPECT_EQ(hud.soundClicks, 1);
    EXPECT_TRUE(hud.canvas.camera->Tap("Popup/SoundBtn"));
    EXPECT_EQ(closeEvents->Names(), (Names{"press", "release", "click"}));
    // A scripted tap carries its own id, by which handlers can tell it from a finger.
    EXPECT_EQ(closeEvents->events[0].id, UiTouch::kScripted);
    EXPECT_EQ(hud.soundClicks, 1);
}

TEST(UiScriptedTap, RefusesWhatAPlayerCouldNotTap) {
    struct Case {
        const char* what;
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"no such widget", "PauseBtn", "no active widget"},
        {"collider off", "SoundBtn", "collider is off"},
        {"under a mask", "BallBtn", "covered by BlackMask"},
        {"inactive", "Hidden", "no active widget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hud hud;
        hud.soundButton->SetIsEnabled(false);
        // The mask reaches 100 units from the centre. It covers BallBtn at (0, -7) but not
        // SoundBtn at (-150, 300), so the latter is refused for its collider alone.
        auto* mask = hud.canvas.Add("BlackMask", {0, 0}, {200, 200}, 100);
        mask->colliderEnabled = true;
        // At x 200 this widget lies clear of the mask and its collider is on, which leaves its
        // inactive state as the reason for refusal.
        auto* hidden = hud.canvas.Add("Hidden", {200, 0}, {20, 20});
        hidden->colliderEnabled = true;
        hidden->gameObject()->SetActive(false);
        engine::LogCapture log;
        EXPECT_FALSE(hud.canvas.camera->Tap(c.name));
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
        // A refused tap must have no effect, on the named button or on the other.
        EXPECT_EQ(hud.soundClicks + hud.ballClicks, 0);
    }
}

// The camera reads the scene's Input each frame: screen size, fingers by phase, taps by name.
TEST(UiInput, FramesOfInputBecomeTouchEvents) {
    Hud hud;
    engine::Input input;
    hud.canvas.scene.services().input = &input;
    // Queued events take effect in BeginFrame, so it has to run before the scene's frame for the
    // camera to see them in that same frame.
    auto frame = [&] {
        input.BeginFrame();
        hud.canvas.Frame();
    };
    input.QueueScreenSize(1080, 2400);
    frame();
    EXPECT_EQ(hud.canvas.root->screenHeight(), 2400);
    // The scale follows the height here: 2400 / 800 = 3 pixels per unit, so 1080 pixels show 360
    // units.
    EXPECT_NEAR(hud.canvas.root->fit().VisibleSize().x, 360.0f, 1e-3f);

    // The conversion uses the current scale, so it has to come after the screen size has changed.
    const Vector2 onSurface = hud.canvas.Screen({100, -300});
    input.QueueTouch(4, engine::TouchPhase::Began, onSurface);
    frame();
    frame();  // held still: nothing new
    input.QueueTouch(4, engine::TouchPhase::Moved, onSurface + Vector2(90, 0));
    frame();
    input.QueueTouch(4, engine::TouchPhase::Ended, onSurface + Vector2(90, 0));
    frame();
    EXPECT_EQ(hud.surfaceEvents->Names(), (Names{"press", "drag", "release"}));
    EXPECT_EQ(hud.surfaceEvents->events[1].delta, Vector2(90, 0));  // 30 units: too far for a click

    input.QueueTouch(5, engine::TouchPhase::Began, onSurface);
    frame();
    // A cancelled touch ends with a release but no click, even though the finger had not moved at
    // all.
    input.QueueTouch(5, engine::TouchPhase::Canceled, onSurface);
    frame();
    EXPECT_EQ(hud.surfaceEvents->Names(), (Names{"press", "drag", "release", "press", "release"}));

    // A tap queued by name travels through the same input as the fingers and ends in an ordinary
    // click.
    input.Queue(engine::InputEvent::MakeTap("BallBtn"));
    frame();
    EXPECT_EQ(hud.ballClicks, 1);
}

}  // namespace
