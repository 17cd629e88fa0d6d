/*
 * Seeds the shared generator twice with 7 and compares five values exactly, then samples both
 * forms of Range: the integer form excludes its upper bound, the float form may reach it.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random::Seed(7);
    float first[5];
    for (float& v : first) v = Random::Value();
    Random::Seed(7);
    for (float v : first) EXPECT_EQ(Random::Value(), v);
    for (int i = 0; i < 2000; ++i) {
        int n = Random::Range(2, 5);
        EXPECT_GE(n, 2);
        EXPECT_LT(n, 5);
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty integer range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}
