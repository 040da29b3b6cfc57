#pragma once
// Label: a widget that shows a text in the UI font, with "[rrggbb]...[-]" colour markup, an optional
// shadow or outline in its own colour, and left, centred or right alignment. While autoSize is on (the
// default) the widget is exactly as large as the printed text, measured with the canvas's text metrics;
// otherwise the text is placed inside width x height by the alignment and the pivot's vertical side.
#include <string>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextMetrics;

class Label : public Widget {
    ENGINE_COMPONENT(Label)

    std::string text;
    float fontSize = 32.0f;
    float lineSpacing = 0.0f;
    LabelAlignment alignment = LabelAlignment::Center;
    LabelEffect effect = LabelEffect::None;
    Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2 effectDistance{1.0f, 1.0f};
    bool autoSize = true;

    Vector2 Size() const override;
    // The size of the text as printed, whatever the widget's size.
    Vector2 PrintedSize() const;

    void AddDraws(UiDrawList& list, const WidgetDraw& at) const override;

private:
    const TextMetrics& Metrics() const;
    Vector2 Measure(const TextMetrics& metrics) const;

    // The last measurement, kept while text, size and metrics stay the same.
    mutable std::string measuredText_;
    mutable float measuredFontSize_ = -1.0f;
    mutable float measuredSpacing_ = 0.0f;
    mutable const TextMetrics* measuredWith_ = nullptr;
    mutable Vector2 measured_{0.0f};
};

}  // namespace engine
