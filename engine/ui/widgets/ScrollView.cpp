/*
 * Slides a content transform along one axis behind a window. Drags, wheel glides and
 * RestrictWithinBounds all move it through Scroll, which measures the content afresh and limits
 * the step; ResetPosition alone writes the position directly. OnDrag gathers the distance moved
 * during a frame, and Update turns it into velocity_ while a finger holds the view, then spends
 * that velocity as a glide once it is released.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetOrder.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 1.0f;  // units per second below which a glide stops

// Grows `out` by the widgets at and below t, where toView maps t's local space to the scroll
// view's. An inactive object drops its whole subtree, but a disabled or absent widget drops only
// its own rectangle.
void AddBounds(const Transform& t, const Matrix4& toView, bool& any, UiRect& out) {
    if (!t.gameObject()->activeSelf()) return;
    if (const Widget* w = t.gameObject()->GetComponent<Widget>(); w && w->enabled()) {
        const UiRect r = w->LocalRect();
        for (Vector2 c : {Vector2(r.xMin, r.yMin), Vector2(r.xMax, r.yMin), Vector2(r.xMax, r.yMax),
                          Vector2(r.xMin, r.yMax)}) {
            // All four corners are mapped, since under rotation any of them can become an extreme.
            const Vector4 p = toView * Vector4(c, 0.0f, 1.0f);
            const UiRect point{p.x, p.y, p.x, p.y};
            // The first point replaces `out`; a union with the default rectangle could stretch the
            // bounds to a place where no widget is.
            out = any ? out.Union(point) : point;
            any = true;
        }
    }
    for (const Transform* child : t.children()) {
        const Matrix4 local = glm::translate(Matrix4(1.0f), child->localPosition()) *
                              glm::mat4_cast(child->localRotation()) *
                              glm::scale(Matrix4(1.0f), child->localScale());
        AddBounds(*child, toView * local, any, out);
    }
}

}  // namespace

float ScrollCorrection(float contentMin, float contentMax, float viewMin, float viewMax, bool startAtMax) {
    if (contentMax - contentMin <= viewMax - viewMin) {
        return startAtMax ? viewMax - contentMax : viewMin - contentMin;
    }
    // Window 0..100 with content -150..80 shows a gap of 20 at the max end, so the shift is 20.
    if (contentMax < viewMax) return viewMax - contentMax;
    if (contentMin > viewMin) return viewMin - contentMin;
    return 0.0f;
}

ScrollView::ScrollView(const ScrollView& other)
    : Behaviour(other),
      UiTouchHandler(other),
      movement(other.movement),
      content(other.content),
      decelerationRate(other.decelerationRate),
      wheelStep(other.wheelStep) {}

Transform* ScrollView::Content() const {
    if (Transform* t = content.get()) return t;
    return gameObject() && transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

UiRect ScrollView::ViewRect() const {
    const Widget* w = gameObject() ? gameObject()->GetComponent<Widget>() : nullptr;
    return w ? w->LocalRect() : UiRect{};
}

// The walk starts from the content's own local matrix, so the bounds follow its current position.
// With no content or no enabled widgets the result is a default UiRect.
UiRect ScrollView::ContentBounds() const {
    const Transform* c = Content();
    UiRect out;
    bool any = false;
    if (c) {
        const Matrix4 local = glm::translate(Matrix4(1.0f), c->localPosition()) *
                              glm::mat4_cast(c->localRotation()) * glm::scale(Matrix4(1.0f), c->localScale());
        AddBounds(*c, local, any, out);
    }
    return out;
}

// A gap at either end, or content that fits the window, makes `lo` decide the whole move and
// `units` is ignored. Otherwise the step is limited to the room left, and callers compare the
// result with what they asked for.
float ScrollView::Scroll(float units) {
    Transform* c = Content();
    if (!c) return 0.0f;
    const UiRect view = ViewRect(), bounds = ContentBounds();
    // Where the content may go: from its current place, this far either way without showing a gap.
    const float lo = Vertical() ? ScrollCorrection(bounds.yMin, bounds.yMax, view.yMin, view.yMax, true)
                                : ScrollCorrection(bounds.xMin, bounds.xMax, view.xMin, view.xMax, false);
    const float length = Vertical() ? bounds.height() : bounds.width();
    const float window = Vertical() ? view.height() : view.width();
    float moved = lo;  // a gap already showing is closed first
    if (lo == 0.0f && length > window) {
        const float roomUp = Vertical() ? view.yMin - bounds.yMin : view.xMin - bounds.xMin;
        const float roomDown = Vertical() ? view.yMax - bounds.yMax : view.xMax - bounds.xMax;
        // Window 0..100 with content -150..100 gives roomDown 0 and roomUp 150. Here lo is zero
        // and the content is longer than the window, so roomDown <= 0 <= roomUp, the order
        // std::clamp needs.
        moved = std::clamp(units, roomDown, roomUp);
    }
    Vector3 p = c->localPosition();
    (Vertical() ? p.y : p.x) += moved;
    c->SetLocalPosition(p);
    return moved;
}

void ScrollView::RestrictWithinBounds() {
    Scroll(0.0f);
}

void ScrollView::ResetPosition() {
    velocity_ = 0.0f;
    Transform* c = Content();
    if (!c) return;
    const UiRect view = ViewRect(), bounds = ContentBounds();
    Vector3 p = c->localPosition();
    if (Vertical()) {
        p.y += view.yMax - bounds.yMax;
    } else {
        p.x += view.xMin - bounds.xMin;
    }
    c->SetLocalPosition(p);
}

float ScrollView::AlongAxis(Vector2 screenDelta) const {
    const UiRoot* r = gameObject() ? gameObject()->GetComponentInParent<UiRoot>() : nullptr;
    if (!r) return 0.0f;
    const Vector2 canvasDelta = screenDelta / r->fit().pixelsPerUnit;
    const Matrix4 toCanvas = r->transform()->worldToLocalMatrix() * transform()->localToWorldMatrix();
    Vector2 a, b;
    // Mapping both the origin and the delta and subtracting cancels the translation between the
    // two spaces, leaving only the movement.
    if (!CanvasToWidget(toCanvas, {0.0f, 0.0f}, a) || !CanvasToWidget(toCanvas, canvasDelta, b)) return 0.0f;
    return Vertical() ? b.y - a.y : b.x - a.x;
}

// The first finger down owns the view until its own release; others are ignored meanwhile.
// Pressing stops a glide, while releasing keeps velocity_ for Update to use.
void ScrollView::OnPress(const UiTouch& touch, bool pressed) {
    if (pressed && finger_ == UiTouch::kNone) {
        finger_ = touch.id;
        velocity_ = 0.0f;
        draggedThisFrame_ = 0.0f;
    } else if (!pressed && touch.id == finger_) {
        finger_ = UiTouch::kNone;
    }
}

void ScrollView::OnDrag(const UiTouch& touch, Vector2 delta) {
    if (touch.id != finger_) return;
    // Adds the distance really moved, not the finger's, so pulling against an end builds up no
    // speed.
    draggedThisFrame_ += Scroll(AlongAxis(delta));
}

void ScrollView::OnWheel(const UiTouch& /*touch*/, float notches) {
    if (finger_ != UiTouch::kNone) return;  // a finger holding the list wins
    // A glide that covers wheelStep per notch before it comes to rest: the distance of a glide from speed
    // v is v / decelerationRate. Notches turned while it still glides add to it.
    velocity_ += -notches * wheelStep * decelerationRate;
}

void ScrollView::Update() {
    const float dt = time().unscaledDeltaTime;
    // Guards the division below; drag gathered in a frame without time stays for the next one.
    if (dt <= 0.0f) return;
    if (finger_ != UiTouch::kNone) {
        // The speed of the finger, smoothed over the last frames, becomes the glide on release.
        velocity_ = 0.5f * velocity_ + 0.5f * draggedThisFrame_ / dt;
        draggedThisFrame_ = 0.0f;
        return;
    }
    if (std::abs(velocity_) < kRestingSpeed) {
        velocity_ = 0.0f;
        return;
    }
    // Scroll hands an unclamped step back unchanged, so the exact comparison below holds until an
    // end cuts the step short.
    const float wanted = velocity_ * dt;
    if (Scroll(wanted) != wanted) velocity_ = 0.0f;  // reached an end
    // The exponential makes the slowdown depend on elapsed time rather than frame count: two steps
    // of dt / 2 slow it as much as one of dt.
    velocity_ *= std::exp(-decelerationRate * dt);
}

void ScrollView::RemapReferences(const CloneMap& map) {
    if (Transform* t = content.get()) content = map.Map(t);
}

}  // namespace engine
