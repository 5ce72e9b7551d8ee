// The waterline-depth box of the cross-section screen.
#include "workbench/section_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/design_fixture.h"

namespace {

using SectionSettingsTest = swtest::DesignFixture;

TEST_F(SectionSettingsTest, DepthHeldToItsRange) {
  struct Case {
    bool jumbo;
    const char* text;
    const char* shown;
    float depth;
  } cases[] = {
      {false, "99", "50", 50}, {true, "99", "99", 99},     {true, "200", "150", 150}, {false, "", "3", 3},
      {true, "2.5", "3", 3},   {false, ".", "3", 3},       {false, "3", "3", 3},      {false, "50", "50", 50},
      {true, "150", "150", 150}, {true, "12.5", "12.5", 12.5f}, {false, "1.2.3", "3", 3},
  };
  for (const Case& c : cases) {
    ds.bJumbo = c.jumbo;
    // Both angles start away from -1, so finding -1 afterwards proves that the commit reset them.
    ds.iRockerBowAngle = 12;
    ds.iRockerSternAngle = 7;
    std::string box = c.text;
    sw::CommitWaterlineDepth(ds, box);
    EXPECT_EQ(box, c.shown) << c.text;
    EXPECT_FLOAT_EQ(ds.rMaxDepth, c.depth) << c.text;
    // The keel line follows the depth: the rocker ends are searched again.
    EXPECT_EQ(ds.iRockerBowAngle, -1);
    EXPECT_EQ(ds.iRockerSternAngle, -1);
    EXPECT_EQ(sw::WaterlineDepthChars(ds), c.jumbo ? 3 : 2);
  }
}

}  // namespace
