#pragma once
// Panel: a widget that groups the widgets below it: its depth orders the whole group against other
// panels, its alpha fades the group, and with clipping on it cuts the group's drawing and touches to its
// rectangle (a scroll view's window).
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
    ENGINE_COMPONENT(Panel)

    bool clipping = false;
};

}  // namespace engine
