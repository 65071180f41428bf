// The fixture for the rooms of the academy's inner court.
#pragma once

#include "support/game_test.h"

namespace xinghe {

class InnerCourtTest : public GameTest {
 protected:
  TestPlayer NewStudent(std::string_view name) {
    return NewPlayer(name).With(kLocation, "迦南内院").With(kLevel, 46).With(kAcademyStanding, 1);
  }

  TestPlayer xiao = NewStudent("萧炎");
};

}  // namespace xinghe
