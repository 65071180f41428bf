// One INI file in memory. It keeps the file's own text, so lines that nobody changes (comments,
// odd spacing, lines that are not INI at all) are written back byte for byte. It finds a key in
// constant time. A search for the keys that hold a value walks the lines filed under the value's
// hash: those that hold it, later repeats of a key among them, which do not count, and those whose
// values share the hash; until the index is next rebuilt, also stale lines, changed or erased.
// Names are case-sensitive; of two equal names the first counts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xinghe {

// Whether a text can be written without changing the structure of the file, and is read back under
// the same name.
bool IsStorableSectionName(std::string_view name);
bool IsStorableKey(std::string_view key);
bool IsStorableValue(std::string_view value);

// A header line and the lines below it.
class IniSection {
 public:
  // Every line of `text` has its line end.
  explicit IniSection(std::string_view text);

  // Nothing for the lines above a file's first header.
  std::optional<std::string_view> Name() const;
  std::optional<std::string_view> Find(std::string_view key) const;
  // The same, for a reader that goes through the keys in about the order of their lines: in a
  // section without repeated keys it looks at line `next` first, and it leaves `next` after the
  // line that it found. So a pass in the order of the file reads the lines one after the other,
  // without the index.
  std::optional<std::string_view> FindFrom(std::string_view key, std::size_t& next) const;
  std::vector<std::string> Keys() const;
  // The keys that Find() gives exactly `value` for, in file order.
  std::vector<std::string> KeysWithValue(std::string_view value);

  // Both tell whether anything changed.
  bool Set(std::string_view key, std::string_view value);
  bool Erase(std::string_view key);

  void AppendText(std::vector<std::string_view>& pieces);

 private:
  struct Line {
    std::uint32_t offset;
    std::uint32_t size;  // 0 once the line is erased.
  };

  std::string_view TextOf(Line line) const;
  std::optional<std::size_t> FindLine(std::string_view key) const;
  Line Keep(std::string_view line);
  void AddToIndex(std::size_t line_number);
  void RebuildIndex();
  void AddToValueIndex(std::size_t line_number);
  void RebuildValueIndex();
  void Compact();

  // The lines up to the last key. A line that changes its size moves to the end of `text_`, so
  // that a write never shifts the others; Compact() restores the order once, for saving.
  std::string text_;
  std::vector<Line> lines_;
  bool is_compact_ = true;
  // What follows the last key. New keys go before it.
  std::string trailer_;
  // A hash table of line numbers with linear probing. Line 0 is the header, so 0 marks a free slot.
  std::vector<std::uint32_t> index_;
  // Whether two lines had the same key when the index was last built. Only then can a line that
  // has the key be other than its first.
  bool has_repeated_keys_ = false;
  // The lines by value, built at the first search by value, since few sections are searched so.
  // Each slot of a hash table with linear probing holds one value's hash and the newest of its
  // lines, which lead to the older ones, so that a value that many lines share, such as a list's
  // mark for a free slot, still takes one slot. A line whose value changed stays under its old
  // value too, and an erased line under its last one, until the next rebuild; a search checks what
  // it finds.
  struct ValueSlot {
    std::uint32_t hash;
    std::uint32_t newest;  // A position in `value_lines_` plus one; 0 marks a free slot.
  };
  struct ValueLine {
    std::uint32_t number;
    std::uint32_t older;  // As `newest`; 0 ends the value's lines.
  };
  ValueSlot& SlotOfValue(std::uint32_t hash);
  std::vector<ValueSlot> value_slots_;
  std::vector<ValueLine> value_lines_;
};

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string whole);

  // The value, without white space at its ends. It is valid until the next change.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  // The section that Find() reads, or null. It is valid until the next change.
  const IniSection* FindSection(std::string_view section) const;
  // Both in file order, each name once.
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> Keys(std::string_view section) const;
  // The keys whose value Find() gives as exactly `value`, in file order.
  std::vector<std::string> KeysWithValue(std::string_view section, std::string_view value);
  // The lines between the section's header and the next one.
  std::string SectionText(std::string_view section);

  // Each tells whether anything changed. What is set must be storable.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool EraseKey(std::string_view section, std::string_view key);
  bool EraseSection(std::string_view section);
  bool Clear();

  // The text of the file, in pieces that are valid until the next change.
  std::vector<std::string_view> Text();

 private:
  void AddSection(std::string_view text);
  void IndexSection(std::size_t number);

  std::vector<IniSection> sections_;
  std::map<std::string, std::size_t, std::less<>> section_numbers_;
};

}  // namespace xinghe
