#pragma once
// SceneGeometry: the measures of the ball and the tower that the scene, the tower, the bot, the previews and
// the asset generators share, each defined once here. The piece and ball generators read their values from
// these lines (tools/pieces/geometry.py), so each keeps the form "inline constexpr float kName = value;",
// and a change here needs the pieces made again (python3 tools/pieces/generate.py).
namespace SceneGeometry {

inline constexpr float kBallRadius = 1.2f;
// The ball's distance from the tower axis: it bounces at local -z, towards the camera.
inline constexpr float kBallTrack = 9.4f;
// The height between two rings of the story tower.
inline constexpr float kRingSpacing = 16.0f;
// A ring piece's measures: its thickness (split about its height) and its radii off the axis.
inline constexpr float kRingThickness = 1.2f;
inline constexpr float kRingInnerRadius = 4.0f;
inline constexpr float kRingOuterRadius = 13.0f;
inline constexpr float kColumnRadius = 4.0f;
// The music stave round the column: the height of one of its segments and the radius of its lines.
inline constexpr float kStaveSegmentHeight = 9.0f;
inline constexpr float kStaveRadius = 4.35f;
// The game camera's place: its height above the ball's lowest point and its z, in front of the tower.
inline constexpr float kCameraHeight = 21.97198f;
inline constexpr float kCameraZ = -50.0f;

}  // namespace SceneGeometry
