#pragma once
// PlayerSkill: how well the bot plays, as a model of a person playing on a phone. The expert is the bot
// as it is: it plans three rings ahead, moves in the frame it decides and drags to the half degree. A
// novice and a casual player see less far, react a quarter or a fifth of a second late, drag with a
// spread of a few degrees, and now and then wait before they move. docs/architecture.md gives the
// numbers and why they are plausible.
#include <optional>
#include <string_view>

struct PlayerSkill {
    enum class Level { Novice, Casual, Expert };

    Level level = Level::Expert;
    const char* name = "expert";
    int reactionFrames = 0;         // frames from a surprise to the finger's first move after it
    int lookAheadRings = 3;         // rings planned through
    float dragErrorDegrees = 0.0f;  // spread (one standard deviation) of where a drag ends, in degrees,
    float dragErrorShare = 0.0f;    // plus this share of the drag's length
    float hesitationChance = 0.0f;  // the chance that a new decision waits
    int hesitationFramesMin = 0;    // and how long, drawn evenly
    int hesitationFramesMax = 0;
    float stepPixels = 99.0f;   // the fastest drag, pixels a frame (a phone 1080 pixels wide)
    bool aimsAtMiddle = false;  // goes for the middle of a gap rather than its near edge

    static const PlayerSkill& Of(Level level);
    // "novice", "casual" or "expert"; none for any other text.
    static std::optional<Level> Parse(std::string_view name);
};
