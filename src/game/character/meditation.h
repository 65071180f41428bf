// The answer to a player who sits down to meditate. The tutorial gives it too.
#pragma once

#include <string>
#include <string_view>

namespace xinghe {

// What is announced for a place and a career. As they stand here, they are those of a player
// without a career at home.
struct MeditationTerms {
  std::string heading;           // Lines above the rates.
  std::string experience = "3";  // For each level and minute.
  std::string_view soul = "1";   // Likewise.
  std::string_view footing;      // A line below the rates.
  bool has_time_limit = true;
};

std::string AnnounceMeditation(const MeditationTerms& terms);

}  // namespace xinghe
