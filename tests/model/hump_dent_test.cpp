// The hump-dent boxes' entry rules, without a screen.
#include <gtest/gtest.h>

#include <string>

#include "model/hump_dent.h"

// A box left after typing shows the station its text stored; a box left
// untouched keeps whatever it shows, even text that would store otherwise.
TEST(HumpDentBoxes, TextOnLeaving) {
  struct Case {
    const char* text;
    bool typedIn;
    const char* shown;
  } cases[] = {
      {"0120", true, "120"},  {"", true, "0"},        {"99999", true, "0"},   {"32767", true, "32767"},
      {"0", true, "0"},       {"200", false, "200"},  {"0120", false, "0120"}, {"", false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sw::HumpBoxTextOnLeaving(c.text, c.typedIn), c.shown) << c.text << " " << c.typedIn;
}
