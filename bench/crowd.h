// An enabled plugin with many players, on a data folder under the current directory.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "support/fake_host.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace xinghe {

class Crowd {
 public:
  // What one call of an export did.
  struct Cost {
    double seconds = 0;
    int files_read = 0;
    std::set<Path> files_changed;
  };

  explicit Crowd(int size);

  // 32 hexadecimal characters. The players are 0 to size - 1.
  static std::string IdOf(int player);

  // Throws unless an answer has `expected`, so that no refusal is measured by mistake.
  Cost Say(int player, const std::string& message, std::string_view expected);
  Cost Enable();
  // Makes the plugin forget the files that it has read.
  void Restart();
  void BeginNewDay() { platform_.clock.time += std::chrono::days(1); }
  // Uses up everybody's daily claims, behind the plugin's back.
  void UseUpDailyClaims();

  // The seconds it takes merely to write, flush and rename the bytes of these files.
  double Floor(const std::set<Path>& files) const;
  std::size_t FolderSize() const;

 private:
  Path DataFolder() const { return scratch_.path() / u"config" / u"星河问道"; }
  void Populate(int size);
  Cost Measure(const std::function<void()>& call);

  ScratchFolder scratch_{std::filesystem::current_path()};
  TestPlatform& platform_ = TestPlatform::Reset(scratch_.path());
  FakeHost host_;
};

}  // namespace xinghe
