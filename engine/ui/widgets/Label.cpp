/*
 * Measures a text and turns it into one text run on the draw list. Size and AddDraws share the
 * cached measurement, so an unchanged label is measured once as long as both use the same metrics
 * object.
 */
#include "engine/ui/widgets/Label.h"

#include "engine/ui/UiRoot.h"
#include "engine/ui/text/TextMetrics.h"

namespace engine {
namespace {

const FixedAdvanceMetrics kFallbackMetrics;

}  // namespace

const TextMetrics& Label::Metrics() const {
    const UiRoot* r = root();
    return r ? r->metrics() : kFallbackMetrics;
}

Vector2 Label::Measure(const TextMetrics& metrics) const {
    // The metrics are compared by address; measuredWith_ starts null, so the first call always
    // measures.
    if (measuredWith_ != &metrics || measuredFontSize_ != fontSize || measuredSpacing_ != lineSpacing ||
        measuredText_ != text) {
        measured_ = metrics.Measure(text, fontSize, lineSpacing);
        measuredText_ = text;
        measuredFontSize_ = fontSize;
        measuredSpacing_ = lineSpacing;
        measuredWith_ = &metrics;
    }
    return measured_;
}

Vector2 Label::PrintedSize() const {
    return Measure(Metrics());
}

Vector2 Label::Size() const {
    return autoSize ? PrintedSize() : Vector2(width, height);
}

void Label::AddDraws(UiDrawList& list, const WidgetDraw& at) const {
    if (text.empty()) return;
    const Vector2 printed = Measure(at.root.metrics());
    const UiRect rect = LocalRect();
    UiTextRun& run = list.AddText(at.clip);
    run.text.assign(text);
    run.fontSize = fontSize;
    run.lineSpacing = lineSpacing;
    run.alignment = alignment;
    run.color = at.color;
    run.effect = effect;
    run.effectColor = effectColor;
    run.effectColor.a *= at.color.a;  // the outline fades with the text
    run.effectDistance = effectDistance;
    run.toCanvas = at.toCanvas;
    run.size = printed;
    const float x = alignment == LabelAlignment::Left    ? rect.xMin
                    : alignment == LabelAlignment::Right ? rect.xMax
                                                         : (rect.xMin + rect.xMax) * 0.5f;
    // Vertically the text block keeps to the side of the rectangle that the pivot names.
    const float spare = rect.height() - printed.y;
    // With the rectangle from -50 to 50 and a text 40 high, spare is 60; a pivot offset of 0.5
    // gives top = 50 - 30 = 20, so the text runs from 20 to -20, centred. A text taller than the
    // rectangle makes spare negative and sticks out.
    const float top = rect.yMax - spare * (1.0f - PivotOffset(pivot).y);
    run.origin = {x, top};
}

}  // namespace engine
