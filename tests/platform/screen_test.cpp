/*
 * Checks that a fixed screen gives its size in twips, pixels times twips per pixel: 1280 * 12 =
 * 15360 and 1024 * 12 = 12288.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(FixedScreen, MeasuresInTwips) {
    const FixedScreen standard;
    EXPECT_EQ(standard.Width(), 15360);
    EXPECT_EQ(standard.Height(), 11520);
    EXPECT_EQ(standard.TwipsPerPixelX(), 15);
    EXPECT_EQ(standard.TwipsPerPixelY(), 15);

    // 120 dots an inch.
    const FixedScreen large(1280, 1024, 12);
    EXPECT_EQ(large.Width(), 15360);
    EXPECT_EQ(large.Height(), 12288);
    EXPECT_EQ(large.TwipsPerPixelX(), 12);
}

}  // namespace
}  // namespace kv
