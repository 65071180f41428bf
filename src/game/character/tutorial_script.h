// The script of the newbie tutorial. A step stages a command: it changes the real character, but by
// the script's own numbers and without testing where he is or what he has.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// For the first sign-in, or for leaving before it.
inline constexpr Number kTutorialWelcomeGold = 5000;

struct TutorialStep {
  std::string_view word;
  std::string_view other_word;    // Another spelling, where there is one.
  std::string (*play)(Command&);  // Takes effect, and gives what the command seems to answer.
  std::string_view advice;        // Leads on to the next step.
  bool has_header = true;
};

// In order, from step 1.
std::span<const TutorialStep> TutorialSteps();

}  // namespace xinghe
