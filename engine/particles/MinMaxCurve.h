// A number setting: a constant, random between two constants, or a curve over a 0..1 span.
#pragma once

#include <utility>

#include "engine/core/Curve.h"

namespace engine {

class MinMaxCurve {
public:
    enum class Mode { Constant, TwoConstants, Curve };

    MinMaxCurve(float constant = 0) : min_(constant), max_(constant) {}
    MinMaxCurve(float lower, float upper) : mode_(Mode::TwoConstants), min_(lower), max_(upper) {}
    // The curve's value times `multiplier`.
    MinMaxCurve(engine::Curve<float> curve, float multiplier = 1)
        : mode_(Mode::Curve), max_(multiplier), curve_(std::move(curve)) {}

    Mode mode() const { return mode_; }
    // The constant (between two constants: the upper one; for a curve: its multiplier).
    float constant() const { return max_; }
    void SetConstant(float value) { max_ = value; }
    float constantMin() const { return min_; }
    void SetConstantMin(float value) { min_ = value; }
    float constantMax() const { return max_; }
    void SetConstantMax(float value) { max_ = value; }
    const engine::Curve<float>& curve() const { return curve_; }

    // time: 0..1 along the span (a curve's key times); random: the caller's 0..1 pick between constants.
    float Evaluate(float time, float random = 0) const;

private:
    Mode mode_ = Mode::Constant;
    float min_ = 0;
    float max_ = 0;
    engine::Curve<float> curve_;
};

}  // namespace engine
