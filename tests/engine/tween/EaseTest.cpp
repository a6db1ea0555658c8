/*
 * Compares EaseValue with independent reference formulas and with numbers worked out by hand. The
 * table from ReferenceEases feeds the parameterized PennerEase suite, which samples every entry at
 * the quarter points and between them. The plain tests after it check what a formula table cannot:
 * pinned ends, times outside 0 to 1, symmetry, default parameters, flashes and curves. They hold
 * no shared state, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Penner's closed forms, written out in double and in their textbook shape (not mirrored halves).
constexpr double kPi = 3.14159265358979323846;
// Serves both as the overshoot of the Back formulas and as the amplitude of the Elastic ones.
constexpr double kS = 1.70158;

// Four arcs of one parabola, shifted and lifted. They meet at 1 because 7.5625 is 2.75 squared, so
// the first arc reaches 7.5625 / 7.5625 at t = 1 / 2.75. Example: t = 0.5 falls in the second arc,
// 7.5625 * (0.5 - 0.54545)^2 + 0.75 = 0.765625, the number HandWorkedValues uses.
double OutBounceRef(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// The phase shift that makes an elastic curve begin on its start value: in OutElastic at t = 0 the
// sine is -1 / a, so a times it plus 1 gives 0. asin needs a >= 1; at a = 1 the shift is a quarter
// of the period.
double ElasticShiftRef(double a, double p) { return p / (2 * kPi) * std::asin(1 / a); }

struct ReferenceEase {
    Ease ease;
    // Also becomes the last part of the generated test name, so it has to be unique in the table
    // and made of letters, digits or underscores.
    std::string name;
    std::function<double(double)> formula;
};

// The flash eases, Unset and INTERNAL_Custom have no entry here; tests further down cover them.
std::vector<ReferenceEase> ReferenceEases() {
    return {
        {Ease::Linear, "Linear", [](double t) { return t; }},
        {Ease::InSine, "InSine", [](double t) { return -std::cos(t * kPi / 2) + 1; }},
        {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * kPi / 2); }},
        {Ease::InOutSine, "InOutSine", [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
        {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
        {Ease::OutQuad, "OutQuad", [](double t) { return -t * (t - 2); }},
        {Ease::InOutQuad, "InOutQuad",
         [](double t) { t *= 2; return t < 1 ? 0.5 * t * t : -0.5 * ((t - 1) * (t - 3) - 1); }},
        {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
        {Ease::OutCubic, "OutCubic", [](double t) { t -= 1; return t * t * t + 1; }},
        {Ease::InOutCubic, "InOutCubic",
         [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t; t -= 2; return 0.5 * (t * t * t + 2); }},
        {Ease::InQuart, "InQuart", [](double t) { return t * t * t * t; }},
        {Ease::OutQuart, "OutQuart", [](double t) { t -= 1; return -(t * t * t * t - 1); }},
        {Ease::InOutQuart, "InOutQuart",
         [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t * t; t -= 2; return -0.5 * (t * t * t * t - 2); }},
        {Ease::InQuint, "InQuint", [](double t) { return t * t * t * t * t; }},
        {Ease::OutQuint, "OutQuint", [](double t) { t -= 1; return t * t * t * t * t + 1; }},
        {Ease::InOutQuint, "InOutQuint",
         [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t * t * t; t -= 2; return 0.5 * (t * t * t * t * t + 2); }},
        {Ease::InExpo, "InExpo", [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
        {Ease::OutExpo, "OutExpo", [](double t) { return t == 1 ? 1 : -std::pow(2, -10 * t) + 1; }},
        {Ease::InOutExpo, "InOutExpo",
         [](double t) {
             // The powers of two never reach 0 by themselves: without this line t = 0 would give
             // 0.5 * 2^-10, about 0.0005.
             if (t == 0 || t == 1) return t;
             t *= 2;
             return t < 1 ? 0.5 * std::pow(2, 10 * (t - 1)) : 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
         }},
        {Ease::InCirc, "InCirc", [](double t) { return -(std::sqrt(1 - t * t) - 1); }},
        {Ease::OutCirc, "OutCirc", [](double t) { t -= 1; return std::sqrt(1 - t * t); }},
        {Ease::InOutCirc, "InOutCirc",
         [](double t) {
             // Doubled time picks the half, and taking 2 off moves the second half to -1..0.
             // Example: t = 0.75 becomes 1.5, then -0.5, which gives 0.5 * (sqrt(0.75) + 1), about
             // 0.933.
             t *= 2;
             if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
             t -= 2;
             return 0.5 * (std::sqrt(1 - t * t) + 1);
         }},
        {Ease::InElastic, "InElastic",
         [](double t) {
             if (t == 0 || t == 1) return t;
             double p = 0.3, s = ElasticShiftRef(kS, p);
             // Time now runs from -1 to 0, so the factor 2^(10t) swells from about 0.001 to 1 and
             // the swings grow toward the end.
             t -= 1;
             return -(kS * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p));
         }},
        {Ease::OutElastic, "OutElastic",
         [](double t) {
             if (t == 0 || t == 1) return t;
             double p = 0.3, s = ElasticShiftRef(kS, p);
             return kS * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
         }},
        {Ease::InOutElastic, "InOutElastic",
         [](double t) {
             if (t == 0 || t == 1) return t;
             double p = 0.45, s = ElasticShiftRef(kS, p);
             // Maps 0..1 to -1..1, so the sign of t tells the halves apart: 0.25 becomes -0.5 and
             // uses the growing branch, 0.75 becomes 0.5 and uses the fading one.
             t = t * 2 - 1;
             if (t < 0) return -0.5 * (kS * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p));
             return kS * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5 + 1;
         }},
        {Ease::InBack, "InBack", [](double t) { return t * t * ((kS + 1) * t - kS); }},
        {Ease::OutBack, "OutBack", [](double t) { t -= 1; return t * t * ((kS + 1) * t + kS) + 1; }},
        {Ease::InOutBack, "InOutBack",
         [](double t) {
             // Both halves use this enlarged overshoot, about 2.595, instead of kS itself.
             double s = kS * 1.525;
             t *= 2;
             if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
             t -= 2;
             return 0.5 * (t * t * ((s + 1) * t + s) + 2);
         }},
        {Ease::InBounce, "InBounce", [](double t) { return 1 - OutBounceRef(1 - t); }},
        {Ease::OutBounce, "OutBounce", OutBounceRef},
        {Ease::InOutBounce, "InOutBounce",
         [](double t) { return t < 0.5 ? (1 - OutBounceRef(1 - 2 * t)) * 0.5 : OutBounceRef(2 * t - 1) * 0.5 + 0.5; }},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReferenceEase. It makes a parameter print as its name.
void PrintTo(const ReferenceEase& ref, std::ostream* out) { *out << ref.name; }

class PennerEase : public ::testing::TestWithParam<ReferenceEase> {};

TEST_P(PennerEase, MatchesClosedFormAtQuarterPoints) {
    const ReferenceEase& ref = GetParam();
    // These five times are exact in float, so the cast adds no error and the tolerance can be
    // tighter than in the next test.
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        EXPECT_NEAR(EaseValue(ref.ease, static_cast<float>(t)), ref.formula(t), 2e-6) << ref.name << " at " << t;
    }
}

TEST_P(PennerEase, MatchesClosedFormBetweenQuarterPoints) {
    // Catches a wrong branch boundary (bounce arcs, InOut halves) that quarter points can miss.
    const ReferenceEase& ref = GetParam();
    // The samples run from 0.028 to 0.978. The extra 0.003 keeps them off the quarter points, and
    // most of these times are rounded by the cast to float, hence the wider tolerance.
    for (int i = 1; i < 40; ++i) {
        double t = i / 40.0 + 0.003;
        EXPECT_NEAR(EaseValue(ref.ease, static_cast<float>(t)), ref.formula(t), 1e-5) << ref.name << " at " << t;
    }
}

// The lambda replaces the numeric suffix, so a case is listed as
// Ease/PennerEase.MatchesClosedFormAtQuarterPoints/OutBounce.
INSTANTIATE_TEST_SUITE_P(Ease, PennerEase, ::testing::ValuesIn(ReferenceEases()),
                         [](const auto& info) { return info.param.name; });

TEST(EaseValue, HandWorkedValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6) << static_cast<int>(c.ease);
    // Compared exactly: a rounding leftover from the cosine at pi / 2 would pass the loop above
    // but fail here.
    EXPECT_EQ(EaseValue(Ease::InOutSine, 0.5f), 0.5f);
}

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    // Walks the integer values, so the enum has to stay contiguous, and an ease placed after
    // INTERNAL_Custom would not be visited.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::INTERNAL_Custom); ++e) {
        all.push_back(static_cast<Ease>(e));
    }
    return all;
}

TEST(EaseValue, EveryEaseStartsAtZeroAndEndsAtOneWithoutAJump) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // The pinned ends must agree with the formula right next to them (Circ and Elastic are steep there).
        EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.0f, 2e-3);
        // The tolerance is set by the steepest curves: OutCirc one millionth after the start is
        // already at sqrt(2e-6), about 0.0014, and InCirc is as far from 1 just before the end.
        EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-6f), 1.0f, 2e-3);
    }
}

TEST(EaseValue, TimeOutsideTheRangeIsHeldAtTheEnds) {
    for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::InElastic, Ease::OutBounce}) {
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so a plain pair of range checks would let it
        // through. It has to count as the start.
        EXPECT_EQ(EaseValue(ease, std::nanf("")), 0.0f);
    }
}

TEST(EaseValue, InOutEasesArePointSymmetricAboutTheMiddle) {
    // InOutElastic is left out: its phase shift makes the two halves differ.
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce};
    for (Ease ease : inOut) {
        for (float t : {0.05f, 0.2f, 0.3f, 0.45f}) {
            // Example with InOutQuad: 0.2 gives 0.08 and 0.8 gives 0.92, which add up to 1.
            EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0f - t), 1.0f, 2e-5) << static_cast<int>(ease) << " " << t;
        }
    }
}

TEST(EaseValue, UnsetIsOutQuadAndCustomWithoutACurveIsLinear) {
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_EQ(EaseValue(Ease::Unset, t), EaseValue(Ease::OutQuad, t));
        EXPECT_EQ(EaseValue(Ease::INTERNAL_Custom, t), t);
    }
}

TEST(EaseValue, OvershootAndPeriodShapeBackAndElastic) {
    // No overshoot turns InBack into InCubic.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6);
    // A larger overshoot dips further below 0.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f, 3.0f), EaseValue(Ease::InBack, 0.3f));
    // Period 0 means the usual periods.
    for (float t : {0.2f, 0.6f}) {
        EXPECT_FLOAT_EQ(EaseValue(Ease::OutElastic, t, 1.70158f, 0.0f), EaseValue(Ease::OutElastic, t, 1.70158f, 0.3f));
        EXPECT_FLOAT_EQ(EaseValue(Ease::InOutElastic, t, 1.70158f, 0.0f),
                        EaseValue(Ease::InOutElastic, t, 1.70158f, 0.45f));
    }
    // An amplitude below 1 cannot reach the end value's swing; it counts as 1, period / 4 shift.
    double p = 0.3, s = p / 4, t = 0.2;
    // An amplitude of 1 drops out of the product, and asin(1) = pi / 2 makes the shift 0.3 / 4 =
    // 0.075.
    double expected = std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.2f, 0.5f, 0.3f), expected, 1e-6);
}

// Peaks that reach full brightness, sampled finely.
int CountFlashes(Ease ease, float flashes) {
    // The flash count goes in through the overshoot parameter. A peak is counted on rising above
    // 0.999, and the next one only after the value has dropped below 0.001, so neighbouring
    // samples on one peak count once. The last sample is t = 1, so a lit end is included.
    int count = 0;
    bool lit = false;
    for (int i = 0; i <= 4000; ++i) {
        float v = EaseValue(ease, i / 4000.0f, flashes);
        if (!lit && v > 0.999f) ++count;
        if (v > 0.999f) lit = true;
        if (v < 0.001f) lit = false;
    }
    return count;
}

TEST(EaseValue, FlashesFlickerTheRequestedNumberOfTimesEndingLit) {
    for (Ease ease : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_EQ(CountFlashes(ease, 1.0f), 1) << static_cast<int>(ease);
        EXPECT_EQ(CountFlashes(ease, 3.0f), 3) << static_cast<int>(ease);
        // The default overshoot rounds to two flashes.
        EXPECT_EQ(CountFlashes(ease, kDefaultOvershoot), 2) << static_cast<int>(ease);
    }
    // Two flashes: lit at a third, dark at two thirds, lit at the end.
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.0f / 3.0f, 2.0f), 1.0f, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::Flash, 2.0f / 3.0f, 2.0f), 0.0f, 1e-5);
    // In crowds the flickers toward the end, Out toward the start.
    EXPECT_LT(EaseValue(Ease::InFlash, 1.0f / 3.0f, 2.0f), 0.5f);
    // OutQuad maps this time, about 0.184, to 1 - 2/3 = 1/3, which is where plain Flash has its
    // first peak.
    EXPECT_NEAR(EaseValue(Ease::OutFlash, 1.0f - std::sqrt(2.0f / 3.0f), 2.0f), 1.0f, 1e-4);
}

TEST(EaseValue, CurveEaseEvaluatesTheCurve) {
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Flat tangents at both ends give 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(EaseValue(smooth, 0.25f), 0.15625f, 1e-6);
    EXPECT_NEAR(EaseValue(smooth, 0.5f), 0.5f, 1e-6);
    // The middle key puts 1.2 at time 0.5, so a curve's values above 1 must come through
    // unclamped.
    AnimationCurve overshoot{{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}};
    EXPECT_NEAR(EaseValue(overshoot, 0.5f), 1.2f, 1e-6);
    EXPECT_NEAR(EaseValue(overshoot, 1.0f), 1.0f, 1e-6);
}

} // namespace
} // namespace engine
