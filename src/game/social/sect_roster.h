// Who belongs to a sect, and in which role. It is stored as one text: the master, two slots for
// vice masters, then the plain members in the order in which they joined.
//   [10001]【10002】【】+10003|+10004|
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xinghe {

enum class SectRole { kMaster, kViceMaster, kMember };

// An id is always matched whole, and stands in the roster at most once.
class SectRoster {
 public:
  struct Entry {
    std::string id;
    SectRole role;
  };

  explicit SectRoster(std::string_view master = {}) : master_(master) {}

  // Skips whatever is not a complete entry. An id that occurs twice keeps its first place, and a
  // second master or a third vice master becomes a plain member.
  static SectRoster Parse(std::string_view text);
  // Empty once nobody is left.
  std::string Text() const;

  // The master first, then the vice masters, then the rest.
  std::vector<Entry> Entries() const;
  std::optional<SectRole> RoleOf(std::string_view id) const;
  bool IsMaster(std::string_view id) const { return RoleOf(id) == SectRole::kMaster; }
  // The master or a vice master.
  bool IsLeader(std::string_view id) const;
  bool HasFreeViceSlot() const;

  // As the last plain member. False if he is listed already.
  bool Add(std::string_view id);
  void Remove(std::string_view id);
  // Moves a plain member into the first free slot, of which there must be one.
  void Appoint(std::string_view id);
  // Makes a vice master the last plain member.
  void Dismiss(std::string_view id);
  // `id`, who must be listed, and the master change places.
  void HandOver(std::string_view id);

 private:
  std::string master_;
  std::array<std::string, 2> vice_masters_;  // An empty text is a free slot.
  std::vector<std::string> members_;
};

}  // namespace xinghe
