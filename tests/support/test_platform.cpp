/*
 * Gives the plugin a platform that the test can steer, built on one TestPlatform shared by the
 * whole process. CreatePlatform hands out pointers into it, and Reset assigns fresh values to the
 * same object, so a holder of those pointers sees the reset. File operations are announced to the
 * hook and then done for real.
 */
#include "support/test_platform.h"

#include "support/scratch_folder.h"
#include "text/join.h"

namespace xinghe {
namespace {

const std::shared_ptr<TestPlatform>& Shared() {
  static const auto platform = std::make_shared<TestPlatform>();
  return platform;
}

}  // namespace

Platform CreatePlatform() {
  const std::shared_ptr<TestPlatform>& test = Shared();
  return {.files = {test, &test->files},
          .clock = {test, &test->clock},
          .dice = {test, &test->dice},
          .toolkit = {test, &test->toolkit}};
}

TestPlatform& TestPlatform::Reset(const Path& host_folder) {
  TestPlatform& platform = *Shared();
  platform = {};
  platform.files.host_folder = host_folder;
  return platform;
}

std::vector<Path> WatchedFiles::List(const Path& folder) {
  Announce(Operation::kList, folder);
  return SystemFiles::List(folder);
}

std::optional<FileStamp> WatchedFiles::Stamp(const Path& file) {
  Announce(Operation::kStamp, file);
  return SystemFiles::Stamp(file);
}

std::string WatchedFiles::Read(const Path& file) {
  Announce(Operation::kRead, file);
  return SystemFiles::Read(file);
}

FileStamp WatchedFiles::Write(const Path& file, std::span<const std::string_view> pieces) {
  Announce(Operation::kWrite, file);
  SystemFiles::Write(file, pieces);
  // The stamp is taken after the write time has changed, since the one that SystemFiles::Write
  // returned is out of date by then.
  GiveUniqueWriteTime(file);
  return *SystemFiles::Stamp(file);
}

void WatchedFiles::Replace(const Path& from, const Path& to) {
  Announce(Operation::kReplace, to);
  SystemFiles::Replace(from, to);
}

void WatchedFiles::Remove(const Path& file) {
  Announce(Operation::kRemove, file);
  SystemFiles::Remove(file);
}

void WatchedFiles::Announce(Operation operation, const Path& file) const {
  // A hook that throws stops the operation before it touches the disk.
  if (before) before(operation, file);
}

Number ScriptedDice::RandomInt(Number low, Number high) {
  ranges.emplace_back(low, high);
  if (script.empty()) return otherwise ? otherwise(low, high) : low;
  const Number result = script.front();
  script.pop_front();
  // The distance from the low end is limited too: 40000 scripted for a roll from 1 to 50000 is a
  // mistake, as it lies 39999 above it.
  if (result >= low && result <= high && result - low <= 32767) return result;
  mistakes.push_back(Join(result, " is out of reach of a roll from ", low, " to ", high));
  return low;
}

}  // namespace xinghe
