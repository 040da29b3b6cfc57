/*
 * Flattens a canvas hierarchy into a list sorted back to front and finds which entry lies under a
 * point. Walk goes depth first, handing each child its parent's matrix, alpha, panel depth and
 * clip, and appends one entry per active object with an enabled widget. CollectWidgets then sorts
 * the entries. HitTest relies on that order, since it searches from the back of the list and stops
 * at the first match.
 */
#include "engine/ui/WidgetOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Panel.h"

namespace engine {
namespace {

// Passed by value down the walk, so what one child changes never reaches its siblings.
struct Inherited {
    Matrix4 toCanvas{1.0f};
    float alpha = 1.0f;
    int panelDepth = 0;
    bool clipped = false;
    UiRect clip;
};

Widget* EnabledWidget(const GameObject& object) {
    for (const auto& c : object.components()) {
        auto* w = dynamic_cast<Widget*>(c.get());
        if (w && w->enabled()) return w;
    }
    return nullptr;
}

// Scale applies first, then rotation, then translation, all relative to the parent.
Matrix4 LocalMatrix(const Transform& t) {
    return glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Matrix4(1.0f), t.localScale());
}

UiRect CanvasBounds(const Matrix4& toCanvas, const UiRect& local) {
    const Vector2 corners[4] = {{local.xMin, local.yMin},
                                {local.xMax, local.yMin},
                                {local.xMax, local.yMax},
                                {local.xMin, local.yMax}};
    // Inverted infinite bounds let the first Union yield exactly that corner. A -1..1 square
    // turned 45 degrees ends up about -1.41..1.41 on both axes.
    UiRect out{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vector2& c : corners) {
        const Vector4 p = toCanvas * Vector4(c, 0.0f, 1.0f);
        out = out.Union({p.x, p.y, p.x, p.y});
    }
    return out;
}

void Walk(const GameObject& object, Inherited here, std::vector<WidgetEntry>& out) {
    // Drops the whole subtree, whereas a disabled widget still lets its children be walked.
    if (!object.activeSelf()) return;
    if (Widget* w = EnabledWidget(object)) {
        here.alpha *= w->color.a;
        if (auto* panel = dynamic_cast<Panel*>(w)) {
            // Replaces the outer depth instead of adding to it: a panel of depth 2 inside one of
            // depth 5 sorts at 2.
            here.panelDepth = panel->depth;
            if (panel->clipping) {
                const UiRect area = CanvasBounds(here.toCanvas, panel->LocalRect());
                // Nested clips can only shrink the area. The panel's own entry below gets this
                // clip too.
                here.clip = here.clipped ? here.clip.Intersect(area) : area;
                here.clipped = true;
            }
        }
        WidgetEntry e;
        e.widget = w;
        e.toCanvas = here.toCanvas;
        e.color = w->color;
        e.color.a = here.alpha;
        e.panelDepth = here.panelDepth;
        e.order = static_cast<int>(out.size());
        e.clipped = here.clipped;
        e.clip = here.clip;
        out.push_back(e);
    }
    const Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const Transform& child = *t.GetChild(i);
        Inherited next = here;
        next.toCanvas = here.toCanvas * LocalMatrix(child);
        Walk(*child.gameObject(), next, out);
    }
}

}  // namespace

std::vector<WidgetEntry> CollectWidgets(const UiRoot& root) {
    std::vector<WidgetEntry> out;
    CollectWidgets(root, out);
    return out;
}

void CollectWidgets(const UiRoot& root, std::vector<WidgetEntry>& out) {
    out.clear();
    const GameObject* top = root.gameObject();
    if (!top || !top->activeInHierarchy()) return;
    // The root's own transform places the canvas in the world; canvas space is its local space.
    Walk(*top, Inherited{}, out);
    // Ties keep the hierarchy order; a plain sort on it needs no buffer, unlike a stable sort.
    std::sort(out.begin(), out.end(), [](const WidgetEntry& a, const WidgetEntry& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.widget->depth != b.widget->depth) return a.widget->depth < b.widget->depth;
        return a.order < b.order;
    });
}

bool CanvasToWidget(const Matrix4& m, Vector2 p, Vector2& out) {
    // Solve m * (u, v, 0, 1) = (p.x, p.y, *, 1) for u and v.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    // With scale 2 and a shift of (10, 0), det is 4 and canvas point (14, 6) gives (2, 3).
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-9f) return false;
    const float x = p.x - m[3][0];
    const float y = p.y - m[3][1];
    out = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
}

const WidgetEntry* HitTest(const std::vector<WidgetEntry>& entries, Vector2 point) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->widget->colliderEnabled) continue;
        // The clip is tested in canvas space and the collider in widget space, so a rotated
        // collider is tested by its true shape, not its bounds.
        if (it->clipped && !it->clip.Contains(point)) continue;
        Vector2 local;
        if (CanvasToWidget(it->toCanvas, point, local) && it->widget->ColliderRect().Contains(local))
            return &*it;
    }
    return nullptr;
}

}  // namespace engine
