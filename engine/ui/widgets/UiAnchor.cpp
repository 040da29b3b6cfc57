#include "engine/ui/widgets/UiAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {

void UiAnchor::Apply() {
    if (!gameObject()) return;
    const UiRoot* r = gameObject()->GetComponentInParent<UiRoot>();
    if (!r) return;
    const UiRect visible = r->fit().VisibleRect();
    Widget* w = stretch ? gameObject()->GetComponent<Widget>() : nullptr;
    // A stretched widget covers the visible area whatever its pivot; otherwise `side` names the point.
    const Vector2 part = w ? PivotOffset(w->pivot) : PivotOffset(side);
    const Vector2 at = Vector2(visible.xMin, visible.yMin) + part * visible.size() + offset;
    const Vector3 canvas = r->WorldToCanvas(transform()->position());
    transform()->SetPosition(r->CanvasToWorld({at, canvas.z}));
    if (w) w->SetSize(visible.size());
}

}  // namespace engine
