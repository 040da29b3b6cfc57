/*
 * Binds the field names of prefab JSON to the members of the UI components. Plain members are
 * bound with Field; enums, pivots, curves and the slider's value need setters of their own, which
 * return false with a message in `error` and leave the component unchanged when the JSON does not
 * fit. WidgetFields and TweenFields add the fields that a family of types shares, and each type
 * then chains its own after them. RegisterUiComponents is the entry point and runs the three
 * groups in turn.
 */
#include "engine/ui/UiComponents.h"

#include <initializer_list>
#include <utility>

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenColor.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenRotation.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/UiAnchor.h"

namespace engine {
namespace {

using nlohmann::json;

template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

// A setter for an enum field written by the name of its value.
template <class T, class E>
ComponentType::Setter Named(E T::*member, Names<E> names) {
    // Copied into strings that the setter owns: the array behind an initializer_list ends with the
    // registering expression, while the setter is called later, when a prefab is loaded.
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    return [member, table](Component& c, const json& j, FieldContext&, std::string& error) {
        std::string name;
        if (!ReadField(j, name, error)) return false;
        // Names must match exactly, case included, and a value left out of the table cannot be
        // written in a prefab.
        for (const auto& [text, value] : table) {
            if (text == name) {
                // The cast is unchecked, so the setter may only be given a component that is a T.
                // T is the class named in the member pointer, which may be a base: one made from
                // &Tweener::style serves each tween.
                static_cast<T&>(c).*member = value;
                return true;
            }
        }
        // Lists the accepted names for whoever wrote the prefab: "Twice" as a style gives "Twice"
        // is none of "Once" "Loop" "PingPong".
        error = "\"" + name + "\" is none of";
        for (const auto& entry : table) error += " \"" + entry.first + "\"";
        return false;
    };
}

// A setter for a Pivot field. The names come from the table behind PivotFromName and not from a
// list here, so widgets, grids and anchors accept the same nine.
template <class T>
ComponentType::Setter PivotOf(Pivot T::*member) {
    return [member](Component& c, const json& j, FieldContext&, std::string& error) {
        std::string name;
        if (!ReadField(j, name, error)) return false;
        auto pivot = PivotFromName(name);
        if (!pivot) {
            error = "\"" + name + "\" is not a pivot (TopLeft, Top, ..., Center, ..., BottomRight)";
            return false;
        }
        static_cast<T&>(c).*member = *pivot;
        return true;
    };
}

// Reads a list of four-number keys: [[0, 0, 0, 1], [1, 1, 1, 0]] becomes two keyframes, at times 0
// and 1, in the order written. The size is checked before the numbers are indexed, and `out` is
// assigned only after the last key passed, so a bad key leaves the old curve whole. An empty list
// is accepted and gives a curve built from no keys.
bool ReadCurve(const json& j, AnimationCurve& out, std::string& error) {
    std::vector<std::vector<float>> keys;
    if (!ReadField(j, keys, error)) return false;
    std::vector<Keyframe> frames;
    for (const auto& k : keys) {
        if (k.size() != 4) {
            error = "a curve key is [time, value, inTangent, outTangent]";
            return false;
        }
        frames.push_back({k[0], k[1], k[2], k[3]});
    }
    out = AnimationCurve(std::move(frames));
    return true;
}

// Adds the fields of Widget itself to the type of Widget or of a class derived from it. The
// members are reached through Widget, so a type that does not derive from it must not be passed.
// Returning the type lets the caller chain its own fields.
ComponentType& WidgetFields(ComponentType& type) {
    return type.Field("depth", &Widget::depth)
        .Field("color", &Widget::color)
        .Field("width", &Widget::width)
        .Field("height", &Widget::height)
        .Setter_("pivot", PivotOf(&Widget::pivot))
        .Field("colliderEnabled", &Widget::colliderEnabled)
        .Field("colliderCenter", &Widget::colliderCenter)
        .Field("colliderSize", &Widget::colliderSize);
}

// Does for tweens what WidgetFields does for widgets, with members reached through Tweener. The
// curve has a setter of its own because its JSON is a list of keys that ReadCurve must check and
// convert.
ComponentType& TweenFields(ComponentType& type) {
    return type.Field("duration", &Tweener::duration)
        .Field("delay", &Tweener::delay)
        .Setter_("style",
                 Named(&Tweener::style, Names<Tweener::Style>{{"Once", Tweener::Style::Once},
                                                              {"Loop", Tweener::Style::Loop},
                                                              {"PingPong", Tweener::Style::PingPong}}))
        .Field("ignoreTimeScale", &Tweener::ignoreTimeScale)
        .Setter_("curve", [](Component& c, const json& j, FieldContext&, std::string& error) {
            return ReadCurve(j, static_cast<Tweener&>(c).curve, error);
        });
}

// Registers the types that draw or take touches as widgets; a field added to Widget becomes
// loadable for all of them with one line in WidgetFields.
void RegisterWidgets(ComponentRegistry& registry) {
    WidgetFields(registry.Register<Widget>());
    WidgetFields(registry.Register<Panel>()).Field("clipping", &Panel::clipping);
    WidgetFields(registry.Register<Sprite>())
        .Field("spriteName", &Sprite::spriteName)
        .Setter_("spriteType", Named(&Sprite::type, Names<SpriteType>{{"Simple", SpriteType::Simple},
                                                                      {"Sliced", SpriteType::Sliced},
                                                                      {"Filled", SpriteType::Filled}}))
        .Setter_("fillDirection",
                 Named(&Sprite::fillDirection, Names<FillDirection>{{"Horizontal", FillDirection::Horizontal},
                                                                    {"Vertical", FillDirection::Vertical},
                                                                    {"Radial360", FillDirection::Radial360}}))
        .Field("fillAmount", &Sprite::fillAmount)
        .Field("invert", &Sprite::invert);
    // Alignment and effect use the enums that UiTextRun carries to the renderer; a value added to
    // either must be named here too before a prefab can use it.
    WidgetFields(registry.Register<Label>())
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize)
        .Field("lineSpacing", &Label::lineSpacing)
        .Setter_("alignment",
                 Named(&Label::alignment, Names<LabelAlignment>{{"Left", LabelAlignment::Left},
                                                                {"Center", LabelAlignment::Center},
                                                                {"Right", LabelAlignment::Right}}))
        .Setter_("effect", Named(&Label::effect, Names<LabelEffect>{{"None", LabelEffect::None},
                                                                    {"Shadow", LabelEffect::Shadow},
                                                                    {"Outline", LabelEffect::Outline}}))
        .Field("effectColor", &Label::effectColor)
        .Field("effectDistance", &Label::effectDistance)
        .Field("autoSize", &Label::autoSize);
}

// These types do not pass through WidgetFields, so depth, size and collider are not among the
// fields bound for them here; each chain spells out its own.
void RegisterControls(ComponentRegistry& registry) {
    registry.Register<Button>()
        .Field("normalSprite", &Button::normalSprite)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("target", &Button::target);
    registry.Register<Slider>()
        .Field("foreground", &Slider::foreground)
        .Setter_("direction", Named(&Slider::direction,
                                    Names<SliderDirection>{{"LeftToRight", SliderDirection::LeftToRight},
                                                           {"RightToLeft", SliderDirection::RightToLeft},
                                                           {"BottomToTop", SliderDirection::BottomToTop},
                                                           {"TopToBottom", SliderDirection::TopToBottom}}))
        .Field("length", &Slider::length)
        .Setter_("value", [](Component& c, const json& j, FieldContext&, std::string& error) {
            // Goes through SetValue and not straight into a member, so a loaded value takes the
            // same path as one set at run time. The 0 is only a start value: a failed read returns
            // before it could be used.
            float v = 0.0f;
            if (!ReadField(j, v, error)) return false;
            static_cast<Slider&>(c).SetValue(v);
            return true;
        });
    registry.Register<Grid>()
        .Setter_("arrangement", Named(&Grid::arrangement,
                                      Names<Grid::Arrangement>{{"Horizontal", Grid::Arrangement::Horizontal},
                                                               {"Vertical", Grid::Arrangement::Vertical}}))
        .Setter_("sorting",
                 Named(&Grid::sorting, Names<Grid::Sorting>{{"None", Grid::Sorting::None},
                                                            {"Alphabetic", Grid::Sorting::Alphabetic}}))
        .Field("cellWidth", &Grid::cellWidth)
        .Field("cellHeight", &Grid::cellHeight)
        .Field("maxPerLine", &Grid::maxPerLine)
        .Setter_("pivot", PivotOf(&Grid::pivot))
        .Field("hideInactive", &Grid::hideInactive);
    registry.Register<ScrollView>()
        .Setter_("movement",
                 Named(&ScrollView::movement,
                       Names<ScrollView::Movement>{{"Horizontal", ScrollView::Movement::Horizontal},
                                                   {"Vertical", ScrollView::Movement::Vertical}}))
        .Field("content", &ScrollView::content)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("wheelStep", &ScrollView::wheelStep);
    // The side is stored as a Pivot, so an anchor is written with names such as "TopLeft" or
    // "Bottom", like the pivot of a widget.
    registry.Register<UiAnchor>()
        .Setter_("side", PivotOf(&UiAnchor::side))
        .Field("offset", &UiAnchor::offset)
        .Field("stretch", &UiAnchor::stretch);
    registry.Register<UiRoot>()
        .Setter_("fitMode", Named(&UiRoot::fitMode, Names<CanvasFitMode>{{"Height", CanvasFitMode::Height},
                                                                         {"Width", CanvasFitMode::Width},
                                                                         {"Inside", CanvasFitMode::Inside}}))
        .Field("referenceSize", &UiRoot::referenceSize);
    // This is also the one setting that UiCamera's copy constructor takes over, so a copy of a
    // loaded camera keeps its limit; a further setting has to be added in both places.
    registry.Register<UiCamera>().Field("clickMoveLimit", &UiCamera::clickMoveLimit);
}

// The ends of each tween are bound class by class, as TweenFields reaches only what belongs to
// Tweener.
void RegisterTweens(ComponentRegistry& registry) {
    TweenFields(registry.Register<TweenAlpha>())
        .Field("from", &TweenAlpha::from)
        .Field("to", &TweenAlpha::to);
    TweenFields(registry.Register<TweenColor>())
        .Field("from", &TweenColor::from)
        .Field("to", &TweenColor::to);
    TweenFields(registry.Register<TweenPosition>())
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace);
    TweenFields(registry.Register<TweenRotation>())
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp);
    TweenFields(registry.Register<TweenScale>())
        .Field("from", &TweenScale::from)
        .Field("to", &TweenScale::to);
}

}  // namespace

// A new UI component has to be added to one of these groups for this call to register it.
void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterWidgets(registry);
    RegisterControls(registry);
    RegisterTweens(registry);
}

}  // namespace engine
