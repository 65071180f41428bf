/*
 * Parses an INI file into sections and edits them in memory. IniDocument cuts the text at its
 * header lines and finds a section by name; each IniSection holds its own text, a table of its
 * lines, and hash indexes that store line numbers. A line keeps its number for the section's life,
 * so its text can move, be erased or be compacted while the indexes still point to it. Asking for
 * the text first puts moved lines back in order.
 */
#include "store/ini_document.h"

#include <algorithm>
#include <bit>

#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"
#include "text/lines.h"

// Line ends, `=` and `;` are never the second byte of a character, so plain byte searches find
// them safely. `]` can be, and is searched by character.

namespace xinghe {
namespace {

// Trims inside the brackets too and ignores what follows them, so `[ a ] x` names a. A line
// without a closing bracket is no header.
std::optional<std::string_view> ParseHeader(std::string_view line) {
  const auto opened = TextAfterPrefix(TrimWhiteSpace(line), "[");
  const auto closed = opened ? SplitAtFirst(*opened, "]") : std::nullopt;
  if (!closed) return std::nullopt;
  return TrimWhiteSpace(closed->before);
}

// Empty for a line that holds no key.
std::string_view KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == kNotFound) return {};
  const std::string_view key = TrimWhiteSpace(line.substr(0, equals));
  return key.starts_with('[') || key.starts_with(';') ? std::string_view() : key;
}

bool EndsValue(char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; }

// Even in a damaged line, what is read can be written back.
std::string_view ValueOf(std::string_view line) {
  const std::string_view rest = TrimWhiteSpace(line.substr(line.find('=') + 1));
  // Ends at the bytes that IsStorableValue() refuses, so a zero byte cuts off the rest of the
  // line.
  return TrimWhiteSpace({rest.begin(), std::ranges::find_if(rest, EndsValue)});
}

std::size_t Hash(std::string_view text) { return std::hash<std::string_view>()(text); }

bool IsStorableName(std::string_view name) {
  // White space at the ends would be trimmed on reading, and the name not found again. Half a
  // character at the end could swallow the `]` written after it.
  return !name.empty() && IsStorableValue(name) && TrimWhiteSpace(name).size() == name.size() &&
         !EndsWithHalfCharacter(name);
}

}  // namespace

bool IsStorableSectionName(std::string_view name) {
  return IsStorableName(name) && !Contains(name, "]");
}

bool IsStorableKey(std::string_view key) {
  // KeyOf() would cut such a key at its first `=`, or take the line for a comment or header.
  return IsStorableName(key) && key.find('=') == kNotFound && !key.starts_with('[') &&
         !key.starts_with(';');
}

bool IsStorableValue(std::string_view value) { return std::ranges::none_of(value, EndsValue); }

IniSection::IniSection(std::string_view text) {
  LineCursor lines(text);
  // Counts lines up to the last one with a key; the header counts even if none follows.
  std::size_t kept_lines = 1;
  // As many line ends as there are of the most common kind: exact for a file whose lines all end
  // alike.
  lines_.reserve(std::max(std::ranges::count(text, '\n'), std::ranges::count(text, '\r')) + 1);
  lines_.push_back({0, static_cast<std::uint32_t>(lines.Next().size())});
  while (!lines.AtEnd()) {
    const auto offset = static_cast<std::uint32_t>(lines.Offset());
    const std::string_view line = lines.Next();
    lines_.push_back({offset, static_cast<std::uint32_t>(line.size())});
    if (!KeyOf(line).empty()) kept_lines = lines_.size();
  }
  lines_.resize(kept_lines);
  // For `[a]`, `x=1` and a blank line, each ending in CR LF, this keeps 10 bytes, and the blank
  // line's 2 go to the trailer.
  text_ = text.substr(0, lines_.back().offset + lines_.back().size);
  trailer_ = text.substr(text_.size());
  RebuildIndex();
}

std::optional<std::string_view> IniSection::Name() const { return ParseHeader(TextOf(lines_[0])); }

std::optional<std::string_view> IniSection::Find(std::string_view key) const {
  const auto number = FindLine(key);
  if (!number) return std::nullopt;
  return ValueOf(TextOf(lines_[*number]));
}

std::optional<std::string_view> IniSection::FindFrom(std::string_view key,
                                                     std::size_t& next) const {
  std::optional<std::size_t> number;
  // With repeated keys, line `next` could hold a later repeat, whose value does not count. An
  // empty key would match a line that holds none.
  if (!has_repeated_keys_ && !key.empty() && next < lines_.size() &&
      KeyOf(TextOf(lines_[next])) == key) {
    number = next;
  } else {
    number = FindLine(key);
  }
  if (!number) return std::nullopt;
  next = *number + 1;
  return ValueOf(TextOf(lines_[*number]));
}

std::vector<std::string> IniSection::Keys() const {
  std::vector<std::string> keys;
  for (std::size_t number = 1; number < lines_.size(); ++number) {
    const std::string_view key = KeyOf(TextOf(lines_[number]));
    // Fails for a later repeat, and for a line without a key, since FindLine() finds nothing for
    // an empty one.
    if (FindLine(key) == number) keys.emplace_back(key);
  }
  return keys;
}

std::vector<std::string> IniSection::KeysWithValue(std::string_view value) {
  if (value_slots_.empty()) RebuildValueIndex();
  std::vector<std::size_t> numbers;
  const ValueSlot& slot = SlotOfValue(static_cast<std::uint32_t>(Hash(value)));
  for (std::uint32_t at = slot.newest; at != 0; at = value_lines_[at - 1].older) {
    const std::size_t number = value_lines_[at - 1].number;
    // The line may have changed since it was indexed, and only the first line of a key counts.
    const std::string_view line = TextOf(lines_[number]);
    if (ValueOf(line) == value && FindLine(KeyOf(line)) == number) numbers.push_back(number);
  }
  // The chain runs from newest to oldest. A line set from 0 to 1 and back to 0 is filed twice
  // under 0, hence the removal of repeats.
  std::ranges::sort(numbers);
  const auto repeated = std::ranges::unique(numbers);
  numbers.erase(repeated.begin(), repeated.end());
  std::vector<std::string> keys;
  for (const std::size_t number : numbers) keys.emplace_back(KeyOf(TextOf(lines_[number])));
  return keys;
}

bool IniSection::Set(std::string_view key, std::string_view value) {
  value = TrimWhiteSpace(value);
  auto number = FindLine(key);
  if (number && ValueOf(TextOf(lines_[*number])) == value) return false;

  const std::string text = Join(key, "=", value, "\r\n");
  if (!number) {
    number = lines_.size();
    // The new line is last both in `lines_` and in `text_`, so compact text stays compact.
    lines_.push_back(Keep(text));
    // Keeps the index at most half full. Four lines are given 8 slots; a fifth makes 10 > 8, and
    // the rebuild gives 16.
    if (lines_.size() * 2 > index_.size()) {
      RebuildIndex();
    } else {
      AddToIndex(*number);
    }
  } else if (Line& line = lines_[*number]; line.size == text.size()) {
    text.copy(&text_[line.offset], line.size);
  } else {
    line = Keep(text);
    is_compact_ = false;
  }
  if (value_slots_.empty()) return true;
  // A changed line is indexed again under its new value, so changes add to the index too.
  if ((value_lines_.size() + 1) * 2 > value_slots_.size()) {
    RebuildValueIndex();
  } else {
    AddToValueIndex(*number);
  }
  return true;
}

bool IniSection::Erase(std::string_view key) {
  bool erased = false;
  // Goes on until no repeat is left, or the next one would begin to count.
  while (const auto number = FindLine(key)) {
    // The index keeps the number, so the probe chain through its slot stays whole; an empty line
    // matches no key.
    lines_[*number].size = 0;
    is_compact_ = false;
    erased = true;
  }
  return erased;
}

void IniSection::AppendText(std::vector<std::string_view>& pieces) {
  if (!is_compact_) Compact();
  pieces.push_back(text_);
  if (!trailer_.empty()) pieces.push_back(trailer_);
}

std::string_view IniSection::TextOf(Line line) const {
  return std::string_view(text_).substr(line.offset, line.size);
}

std::optional<std::size_t> IniSection::FindLine(std::string_view key) const {
  if (key.empty()) return std::nullopt;
  // The table size is a power of two, so the mask stands for a remainder. At most half the slots
  // are taken, so the search meets a free one.
  const std::size_t mask = index_.size() - 1;
  for (std::size_t slot = Hash(key) & mask; index_[slot] != 0; slot = (slot + 1) & mask) {
    if (KeyOf(TextOf(lines_[index_[slot]])) == key) return index_[slot];
  }
  return std::nullopt;
}

IniSection::Line IniSection::Keep(std::string_view line) {
  const auto offset = static_cast<std::uint32_t>(text_.size());
  text_ += line;
  return {offset, static_cast<std::uint32_t>(line.size())};
}

void IniSection::AddToIndex(std::size_t line_number) {
  const std::string_view key = KeyOf(TextOf(lines_[line_number]));
  if (key.empty()) return;
  const std::size_t mask = index_.size() - 1;
  std::size_t slot = Hash(key) & mask;
  for (; index_[slot] != 0; slot = (slot + 1) & mask) {
    // Equal keys start at the same slot, so an earlier line with this key lies on the way. Adding
    // lines in rising order thus lets FindLine() meet the first one first.
    has_repeated_keys_ |= KeyOf(TextOf(lines_[index_[slot]])) == key;
  }
  index_[slot] = static_cast<std::uint32_t>(line_number);
}

void IniSection::RebuildIndex() {
  index_.assign(std::bit_ceil(lines_.size() * 2), 0);
  has_repeated_keys_ = false;
  for (std::size_t number = 1; number < lines_.size(); ++number) AddToIndex(number);
}

void IniSection::AddToValueIndex(std::size_t line_number) {
  const std::string_view line = TextOf(lines_[line_number]);
  if (KeyOf(line).empty()) return;
  const auto hash = static_cast<std::uint32_t>(Hash(ValueOf(line)));
  ValueSlot& slot = SlotOfValue(hash);
  value_lines_.push_back({.number = static_cast<std::uint32_t>(line_number), .older = slot.newest});
  slot = {.hash = hash, .newest = static_cast<std::uint32_t>(value_lines_.size())};
}

// With room for as many changes as there are lines before it is rebuilt. Since there are at most
// half as many values as slots, a free slot ends every search.
void IniSection::RebuildValueIndex() {
  value_slots_.assign(std::bit_ceil(lines_.size() * 4), {});
  value_lines_.clear();
  value_lines_.reserve(lines_.size());
  for (std::size_t number = 1; number < lines_.size(); ++number) AddToValueIndex(number);
}

IniSection::ValueSlot& IniSection::SlotOfValue(std::uint32_t hash) {
  const std::size_t mask = value_slots_.size() - 1;
  // A free slot has hash 0, as a value may have too, so `newest` decides whether it is free. Only
  // hashes are compared here; KeysWithValue() compares the values.
  std::size_t at = hash & mask;
  while (value_slots_[at].newest != 0 && value_slots_[at].hash != hash) at = (at + 1) & mask;
  return value_slots_[at];
}

void IniSection::Compact() {
  std::string compact;
  compact.reserve(text_.size());
  // Erased lines add no bytes but keep their place in `lines_`, because the indexes refer to lines
  // by number.
  for (Line& line : lines_) {
    const auto offset = static_cast<std::uint32_t>(compact.size());
    compact += TextOf(line);
    line.offset = offset;
  }
  text_ = std::move(compact);
  is_compact_ = true;
}

IniDocument::IniDocument(std::string whole) {
  if (whole.empty()) return;
  // IniSection needs a line end on every line; without one, a key added later would run on from
  // the last line.
  if (!whole.ends_with('\n') && !whole.ends_with('\r')) whole += "\r\n";

  const std::string_view text = whole;
  std::size_t begin = 0;
  for (LineCursor lines(text); !lines.AtEnd();) {
    const std::size_t offset = lines.Offset();
    const std::string_view line = lines.Next();
    // The test of `offset` avoids an empty section when the file begins with a header. Text above
    // the first header becomes a section without a name.
    if (ParseHeader(line) && offset > begin) {
      AddSection(text.substr(begin, offset - begin));
      begin = offset;
    }
  }
  AddSection(text.substr(begin));
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const IniSection* found = FindSection(section);
  if (!found) return std::nullopt;
  return found->Find(key);
}

const IniSection* IniDocument::FindSection(std::string_view section) const {
  const auto found = section_numbers_.find(section);
  return found == section_numbers_.end() ? nullptr : &sections_[found->second];
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  for (std::size_t number = 0; number < sections_.size(); ++number) {
    // A later section of the same name has another number than the map holds, and one without a
    // name is not in the map.
    const auto found = section_numbers_.find(sections_[number].Name().value_or(""));
    if (found != section_numbers_.end() && found->second == number) names.push_back(found->first);
  }
  return names;
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
  const auto found = section_numbers_.find(section);
  if (found == section_numbers_.end()) return {};
  return sections_[found->second].Keys();
}

std::vector<std::string> IniDocument::KeysWithValue(std::string_view section,
                                                    std::string_view value) {
  const auto found = section_numbers_.find(section);
  if (found == section_numbers_.end()) return {};
  return sections_[found->second].KeysWithValue(value);
}

std::string IniDocument::SectionText(std::string_view section) {
  const auto found = section_numbers_.find(section);
  if (found == section_numbers_.end()) return {};
  std::vector<std::string_view> pieces;
  sections_[found->second].AppendText(pieces);
  pieces.front().remove_prefix(FirstLine(pieces.front()).size());
  return JoinWith("", pieces);
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const auto found = section_numbers_.find(section);
  if (found != section_numbers_.end()) return sections_[found->second].Set(key, value);
  AddSection(Join("[", section, "]\r\n"));
  return sections_.back().Set(key, value);
}

bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
  bool erased = false;
  for (IniSection& candidate : sections_) {
    if (candidate.Name() == section) erased |= candidate.Erase(key);
  }
  return erased;
}

bool IniDocument::EraseSection(std::string_view section) {
  if (!section_numbers_.contains(section)) return false;
  // Removing only the first would let the next section of that name show through.
  std::erase_if(sections_, [&](const IniSection& other) { return other.Name() == section; });
  section_numbers_.clear();
  for (std::size_t number = 0; number < sections_.size(); ++number) IndexSection(number);
  return true;
}

bool IniDocument::Clear() {
  if (sections_.empty()) return false;
  *this = IniDocument();
  return true;
}

std::vector<std::string_view> IniDocument::Text() {
  std::vector<std::string_view> pieces;
  for (IniSection& section : sections_) section.AppendText(pieces);
  return pieces;
}

void IniDocument::AddSection(std::string_view text) {
  // May move the sections in memory, so pointers from FindSection() end here.
  sections_.emplace_back(text);
  IndexSection(sections_.size() - 1);
}

void IniDocument::IndexSection(std::size_t number) {
  const std::string_view name = sections_[number].Name().value_or("");
  // An existing entry is left alone, so for sections a, b, a the map holds 0 for a and 1 for b.
  if (!name.empty()) section_numbers_.emplace(name, number);
}

}  // namespace xinghe
