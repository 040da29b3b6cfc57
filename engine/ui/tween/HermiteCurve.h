#pragma once
// HermiteCurve: a curve through keyframes (time, value, in and out tangents), cubic Hermite between
// neighbouring keys, the way animation curves are authored. Tweens use one to shape their progress.
// Before the first key and after the last the curve holds the end values. A curve without keys is 0.
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class HermiteCurve {
public:
    HermiteCurve() = default;
    // Keys are put in time order.
    explicit HermiteCurve(std::vector<CurveKey> keys);

    static HermiteCurve Linear();     // 0 to 1 over 0..1, a straight line
    static HermiteCurve EaseInOut();  // 0 to 1 over 0..1, flat at both ends

    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
