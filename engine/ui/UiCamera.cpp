/*
 * Turns finger, wheel and scripted input into handler calls on the widgets of one canvas. A press
 * hit-tests once and keeps the object it found in a Finger record; later moves and the release go
 * to that object wherever the finger is by then, and a click follows only if the release still
 * hits it. Press, drag and wheel events climb from the object through its ancestors, while a click
 * stays with the object's own handlers. Handlers may call back into the camera, so what a delivery
 * needs is copied out of the finger records first and the handler buffer is lent out for its
 * length.
 */
#include "engine/ui/UiCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetOrder.h"

namespace engine {
namespace {

// The handlers of one object that may hear events now.
void CollectHandlers(const GameObject& object, std::vector<UiTouchHandler*>& out) {
    // A component that is no Behaviour has no enabled state to ask, so its handler is taken as it
    // is.
    for (const auto& c : object.components()) {
        auto* handler = dynamic_cast<UiTouchHandler*>(c.get());
        if (!handler) continue;
        auto* b = c->AsBehaviour();
        if (!b || b->isActiveAndEnabled()) out.push_back(handler);
    }
}

// The object's handlers, then those of its ancestors, nearest first.
void CollectBubbling(const GameObject& target, std::vector<UiTouchHandler*>& out) {
    // The whole chain is gathered before the first handler is called, so a handler that moves
    // objects in the hierarchy does not change who hears this event.
    for (const Transform* t = target.transform(); t; t = t->parent()) CollectHandlers(*t->gameObject(), out);
}

bool Reachable(const GameObject* object) {
    return object && object->activeInHierarchy() && !object->IsDestroying();
}

// Sets the current touch id for the length of one delivery.
class CurrentTouch {
public:
    // Keeps the earlier id and not just kNone: when a handler calls Tap, the outer finger's id is
    // back in place once the inner delivery ends.
    CurrentTouch(int& slot, int id) : slot_(slot), previous_(slot) { slot_ = id; }
    ~CurrentTouch() { slot_ = previous_; }
    CurrentTouch(const CurrentTouch&) = delete;
    CurrentTouch& operator=(const CurrentTouch&) = delete;

private:
    int& slot_;
    int previous_;
};

// True when the object's own name and those of its ancestors end with the names of the path.
bool MatchesPath(const GameObject& object, std::string_view path) {
    // Works from the end of the path upwards: for "a/b" the object must be named "b", then its
    // parent "a". Running out of ancestors before names is a mismatch; ancestors above the first
    // name are not looked at.
    const Transform* t = object.transform();
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject()->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
}

GameObject* FindNamed(GameObject& object, std::string_view path) {
    // An inactive object hides its whole subtree from the search, so a later active one of the
    // same name can be found instead.
    if (!object.activeSelf()) return nullptr;
    // The name first: comparing it is cheaper than looking among the components.
    if (MatchesPath(object, path) && object.GetComponent<Widget>()) return &object;
    const Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (GameObject* found = FindNamed(*t.GetChild(i)->gameObject(), path)) return found;
    }
    return nullptr;
}

}  // namespace

UiCamera::UiCamera(const UiCamera& other) : Behaviour(other), clickMoveLimit(other.clickMoveLimit) {}

void UiCamera::Update() {
    if (const Input* input = scene().services().input) ReadInput(*input);
}

void UiCamera::ReadInput(const Input& input) {
    // The size goes first because the hit tests below convert screen points with the root's fit.
    if (UiRoot* r = root()) r->SetScreenSize(input.screenWidth(), input.screenHeight());
    for (const Touch& t : input.touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                Press(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                Move(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                Release(t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                Cancel(t.fingerId);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    for (const std::string& name : input.scriptedTaps()) Tap(name);
    if (input.wheelDelta() != 0.0f) Wheel(Vector2(input.mousePosition()), input.wheelDelta());
}

void UiCamera::Wheel(Vector2 screen, float notches) {
    if (!isActiveAndEnabled()) return;
    GameObject* target = Raycast(screen);
    if (!target) return;
    UiTouch touch;
    touch.id = 0;
    touch.position = touch.pressPosition = screen;
    touch.target = target;
    touch.camera = this;
    std::vector<UiTouchHandler*> handlers = TakeHandlerList();
    CollectBubbling(*target, handlers);
    for (UiTouchHandler* h : handlers) h->OnWheel(touch, notches);
    GiveBackHandlerList(std::move(handlers));
}

UiRoot* UiCamera::root() const {
    return gameObject() ? gameObject()->GetComponentInParent<UiRoot>() : nullptr;
}

UiCamera::Finger* UiCamera::FindFinger(int id) {
    // The pointer leads into fingers_, so it must not be used after a finger is added or erased,
    // which a handler call can cause.
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

const UiCamera::Finger* UiCamera::FindFinger(int id) const {
    return const_cast<UiCamera*>(this)->FindFinger(id);
}

GameObject* UiCamera::Raycast(Vector2 screen) const {
    const UiRoot* r = root();
    if (!r) return nullptr;
    std::vector<WidgetEntry>& entries = widgetScratch_;
    CollectWidgets(*r, entries);
    const WidgetEntry* hit = HitTest(entries, r->fit().ScreenToCanvas(screen));
    return hit ? hit->widget->gameObject() : nullptr;
}

GameObject* UiCamera::PressedObject(int id) const {
    const Finger* f = FindFinger(id);
    return f ? f->target.get() : nullptr;
}

UiTouch UiCamera::MakeTouch(const Finger& f, Vector2 position, Vector2 delta) const {
    UiTouch touch;
    touch.id = f.id;
    touch.position = position;
    touch.delta = delta;
    touch.pressPosition = f.pressPosition;
    touch.target = f.target.get();
    touch.camera = this;
    return touch;
}

float UiCamera::ScreenToCanvasDistance(Vector2 a, Vector2 b) const {
    const UiRoot* r = root();
    // Turns pixels into canvas units, so the click limit feels alike on each screen: 30 pixels at
    // 1.5 pixels per unit are 20 units. Without a root the distance stays in pixels.
    const float ppu = r ? r->fit().pixelsPerUnit : 1.0f;
    return glm::length(a - b) / ppu;
}

void UiCamera::Press(int id, Vector2 screen) {
    if (!isActiveAndEnabled()) return;
    // Its old target hears a release before the new press. Two records with one id would leave the
    // second out of reach, since FindFinger returns the first.
    if (FindFinger(id)) Cancel(id);  // a finger that never came up
    Finger f;
    f.id = id;
    f.target = Raycast(screen);
    f.pressPosition = screen;
    f.lastPosition = screen;
    // Stored even when nothing was hit, so a finger that slides onto a widget later does not press
    // it, and stored before delivery, so PressedObject already answers inside OnPress.
    fingers_.push_back(f);
    GameObject* target = f.target.get();
    if (!target) return;
    const UiTouch touch = MakeTouch(f, screen, {0.0f, 0.0f});
    CurrentTouch current(currentTouchId_, id);
    SendPress(*target, touch, true);
}

void UiCamera::Move(int id, Vector2 screen) {
    Finger* f = FindFinger(id);
    if (!f || !isActiveAndEnabled()) return;
    const Vector2 delta = screen - f->lastPosition;
    if (delta == Vector2(0.0f)) return;
    f->lastPosition = screen;
    // Holds the greatest distance and not the current one: a finger that went 25 units away and
    // came back still makes no click at a limit of 20. Updated before the target is checked, so
    // the record stays right even while the target is inactive.
    f->farthest = std::max(f->farthest, ScreenToCanvasDistance(screen, f->pressPosition));
    GameObject* target = f->target.get();
    if (!Reachable(target)) return;
    const UiTouch touch = MakeTouch(*f, screen, delta);
    CurrentTouch current(currentTouchId_, id);
    std::vector<UiTouchHandler*> handlers = TakeHandlerList();
    CollectBubbling(*target, handlers);
    for (UiTouchHandler* h : handlers) h->OnDrag(touch, delta);
    GiveBackHandlerList(std::move(handlers));
}

void UiCamera::Release(int id, Vector2 screen) {
    EndFinger(id, screen, false);
}

void UiCamera::Cancel(int id) {
    const Finger* f = FindFinger(id);
    if (f) EndFinger(id, f->lastPosition, true);
}

void UiCamera::EndFinger(int id, Vector2 screen, bool canceled) {
    Finger* found = FindFinger(id);
    if (!found) return;
    // Copied and erased before any handler runs: `found` dangles after the erase, and a handler
    // may press the same id again or ask PressedObject, which no longer reports this finger.
    const Finger f = *found;
    fingers_.erase(fingers_.begin() + (found - fingers_.data()));
    GameObject* target = f.target.get();
    if (!Reachable(target) || !isActiveAndEnabled()) return;
    const UiTouch touch = MakeTouch(f, screen, screen - f.lastPosition);
    CurrentTouch current(currentTouchId_, id);
    SendPress(*target, touch, false);
    // The release point counts too, as it may lie farther out than the last Move. A distance of
    // exactly clickMoveLimit still clicks.
    const float wandered = std::max(f.farthest, ScreenToCanvasDistance(screen, f.pressPosition));
    // Checked again after the release went out, because its handlers may have switched the target
    // off or put another widget over it.
    if (canceled || wandered > clickMoveLimit || !Reachable(target) || Raycast(screen) != target) return;
    std::vector<UiTouchHandler*> own = TakeHandlerList();
    CollectHandlers(*target, own);
    for (UiTouchHandler* h : own) h->OnClick(touch);
    GiveBackHandlerList(std::move(own));
}

void UiCamera::SendPress(GameObject& target, const UiTouch& touch, bool pressed) {
    std::vector<UiTouchHandler*> handlers = TakeHandlerList();
    CollectBubbling(target, handlers);
    for (UiTouchHandler* h : handlers) h->OnPress(touch, pressed);
    GiveBackHandlerList(std::move(handlers));
}

std::vector<UiTouchHandler*> UiCamera::TakeHandlerList() {
    // Moving the buffer out leaves the member empty, so a nested delivery builds its own list and
    // does not overwrite the one being walked. The clear drops pointers left from an earlier
    // delivery.
    std::vector<UiTouchHandler*> list = std::move(handlerScratch_);
    list.clear();
    return list;
}

void UiCamera::GiveBackHandlerList(std::vector<UiTouchHandler*> list) {
    // After nested deliveries several lists come back; the roomiest is kept.
    if (list.capacity() > handlerScratch_.capacity()) handlerScratch_ = std::move(list);
}

GameObject* UiCamera::FindWidgetObject(std::string_view nameOrPath) const {
    UiRoot* r = root();
    if (!r || nameOrPath.empty()) return nullptr;
    return FindNamed(*r->gameObject(), nameOrPath);
}

UiCamera::TapPoint UiCamera::FindTapPoint(std::string_view nameOrPath) const {
    TapPoint point;
    UiRoot* r = root();
    GameObject* target = FindWidgetObject(nameOrPath);
    // FindNamed checks activity only from the root's object downwards, so a canvas under an
    // inactive parent is caught here.
    if (!r || !target || !target->activeInHierarchy()) {
        point.problem = ": no active widget of that name";
        return point;
    }
    std::vector<WidgetEntry>& entries = widgetScratch_;
    CollectWidgets(*r, entries);
    auto own = std::find_if(entries.begin(), entries.end(),
                            [target](const WidgetEntry& e) { return e.widget->gameObject() == target; });
    if (own == entries.end() || !own->widget->colliderEnabled) {
        point.problem = ": its collider is off";
        return point;
    }
    // The collider's centre is in the widget's own space; w = 1 lets the matrix apply its
    // translation.
    const Vector4 centre = own->toCanvas * Vector4(own->widget->ColliderRect().center(), 0.0f, 1.0f);
    const Vector2 canvasPoint{centre.x, centre.y};
    const WidgetEntry* hit = HitTest(entries, canvasPoint);
    if (!hit || hit->widget->gameObject() != target) {
        point.problem = hit ? ": covered by " + hit->widget->gameObject()->name() : ": clipped away";
        return point;
    }
    point.target = target;
    point.screen = r->fit().CanvasToScreen(canvasPoint);
    return point;
}

bool UiCamera::CanTap(std::string_view nameOrPath) const {
    return FindTapPoint(nameOrPath).target != nullptr;
}

bool UiCamera::Tap(std::string_view nameOrPath) {
    const TapPoint point = FindTapPoint(nameOrPath);
    if (!point.target) {
        Log::Warning("tap " + std::string(nameOrPath) + point.problem);
        return false;
    }
    GameObject* target = point.target;
    const Vector2 screen = point.screen;
    Finger f;
    f.id = UiTouch::kScripted;
    f.target = target;
    f.pressPosition = f.lastPosition = screen;
    // A scripted tap needs a finger record like a real one, since EndFinger looks it up by id and
    // does nothing without it.
    fingers_.push_back(f);
    {
        const UiTouch touch = MakeTouch(f, screen, {0.0f, 0.0f});
        CurrentTouch current(currentTouchId_, f.id);
        SendPress(*target, touch, true);
    }
    // Press and release share one point, so the distance is 0, but EndFinger still repeats the hit
    // test. The true returned below therefore means that the press was sent, not that a click
    // followed.
    EndFinger(f.id, screen, false);
    return true;
}

}  // namespace engine
