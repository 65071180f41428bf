// The platform that the native tests link in place of the real one: real files that can be watched
// and made to fail, a clock that stands still, dice that roll what they are told, and windows that
// exist only in memory.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/system_files.h"
#include "support/fake_toolkit.h"

namespace xinghe {

class WatchedFiles : public SystemFiles {
 public:
  enum class Operation { kList, kStamp, kRead, kWrite, kReplace, kRemove };

  Path host_folder;
  // Runs before each operation, and may throw to fail it. For kReplace, `file` is the target.
  std::function<void(Operation, const Path& file)> before;

  Path HostFolder() override { return host_folder; }
  std::vector<Path> List(const Path& folder) override;
  std::optional<FileStamp> Stamp(const Path& file) override;
  std::string Read(const Path& file) override;
  FileStamp Write(const Path& file, std::span<const std::string_view> pieces) override;
  void Replace(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;

 private:
  void Announce(Operation operation, const Path& file) const;
};

class StoppedClock : public Clock {
 public:
  Datetime time = MakeDatetime(2024, 10, 18, 9, 5, 3);  // A Friday.

  Datetime now() override { return time; }
};

class ScriptedDice : public Dice {
 public:
  // The results of the next rolls.
  std::deque<Number> script;
  // Decides once the script has run out. Without it, a roll gives its lowest value.
  std::function<Number(Number low, Number high)> otherwise;
  // The range of each roll of the latest command that rolled.
  std::vector<std::pair<Number, Number>> ranges;
  // Scripted results that their roll could not have given.
  std::vector<std::string> mistakes;

  void SeedRandom() override { ranges.clear(); }
  Number RandomInt(Number low, Number high) override;
};

// The one that the plugin behind the exports is using.
struct TestPlatform {
  WatchedFiles files;
  StoppedClock clock;
  ScriptedDice dice;
  FakeToolkit toolkit;

  // Sets it back to the start, with the host in `host_folder`.
  static TestPlatform& Reset(const Path& host_folder);
};

}  // namespace xinghe
