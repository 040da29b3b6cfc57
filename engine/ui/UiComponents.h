#pragma once
// Registers the UI components with the prefab loader, so the game's pooled labels, cells and effects
// can be authored as prefab files. Field names are the components' own; enums are written by name.
//   every widget (Widget, Panel, Sprite, Label): depth, color, width, height, pivot ("Center", "TopLeft",
//       ...), colliderEnabled, colliderCenter, colliderSize, enabled
//   Panel: clipping
//   Sprite: spriteName, spriteType ("Simple", "Sliced", "Filled"; "type" names the component itself),
//       fillDirection ("Horizontal", "Vertical", "Radial360"), fillAmount, invert
//   Label: text, fontSize, lineSpacing, alignment ("Left", "Center", "Right"), effect ("None", "Shadow",
//       "Outline"), effectColor, effectDistance, autoSize
//   Button: normalSprite, pressedSprite, disabledSprite, target (a Sprite)
//   Slider: foreground (a Sprite), direction ("LeftToRight", ...), length, value
//   Grid: arrangement ("Horizontal", "Vertical"), sorting ("None", "Alphabetic"), cellWidth, cellHeight,
//       maxPerLine, pivot, hideInactive
//   ScrollView: movement ("Horizontal", "Vertical"), content (an object), decelerationRate
//   UiAnchor: side (a pivot name), offset, stretch
//   UiRoot: fitMode ("Height", "Width", "Inside"), referenceSize; UiCamera: clickMoveLimit
//   every tween: duration, delay, style ("Once", "Loop", "PingPong"), ignoreTimeScale, curve (a list of
//       [time, value, inTangent, outTangent] keys), from, to; TweenPosition worldSpace,
//       TweenRotation quaternionLerp
namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
