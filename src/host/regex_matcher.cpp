#include "host/regex_matcher.h"

#include <cstdint>
#include <locale>

// Bounds how deep a search can go without advancing, as in (){30000}.
#define _GLIBCXX_REGEX_STATE_LIMIT 4000
// GCC 12 raises a false alarm inside this header under the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "platform/code_pages.h"
#include "platform/large_stack.h"
#include "text/edit.h"

namespace xinghe {
namespace {

using Match = RegexMatcher::Match;

// std::regex recurses for each term of a pattern and for each character of a match, so a search
// gets a stack of its own and gives up well before the end of that.
constexpr std::size_t kLongestPattern = 2000;
constexpr std::size_t kStackSize = 32 << 20;
constexpr std::size_t kStackAllowance = 20 << 20;

std::uintptr_t StackPosition() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// An iterator over the subject that ends the search once the stack has grown down to `stack_floor`.
struct GuardedIterator {
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = wchar_t;
  using difference_type = std::ptrdiff_t;
  using pointer = const wchar_t*;
  using reference = const wchar_t&;

  const wchar_t* unit = nullptr;
  std::uintptr_t stack_floor = 0;

  reference operator*() const { return *unit; }
  bool operator==(const GuardedIterator& other) const { return unit == other.unit; }
  GuardedIterator& operator++() {
    if (StackPosition() < stack_floor) throw std::regex_error(std::regex_constants::error_stack);
    ++unit;
    return *this;
  }
  GuardedIterator& operator--() {
    --unit;
    return *this;
  }
};

// Makes a pattern mean the same on every system. Windows would take Chinese characters for letters,
// and may read a full-width bracket as the ASCII one.
class AsciiClasses : public std::ctype<wchar_t> {
  static bool IsAscii(wchar_t unit) { return unit < 0x80; }

  bool do_is(mask classes, wchar_t unit) const override {
    return IsAscii(unit) && ctype::do_is(classes, unit);
  }
  char do_narrow(wchar_t unit, char otherwise) const override {
    return IsAscii(unit) ? static_cast<char>(unit) : otherwise;
  }
  wchar_t do_tolower(wchar_t unit) const override {
    return IsAscii(unit) ? ctype::do_tolower(unit) : unit;
  }
  wchar_t do_toupper(wchar_t unit) const override {
    return IsAscii(unit) ? ctype::do_toupper(unit) : unit;
  }
};

std::wregex Compile(std::u16string_view pattern, RegexOptions options) {
  if (pattern.size() > kLongestPattern) throw std::regex_error(std::regex_constants::error_stack);
  auto flags = std::regex_constants::ECMAScript;
  if (!options.case_sensitive) flags |= std::regex_constants::icase;
  if (options.multiline) flags |= std::regex_constants::multiline;
  std::wregex expression;
  expression.imbue(std::locale(std::locale::classic(), new AsciiClasses));  // The locale owns it.
  expression.assign(std::wstring(pattern.begin(), pattern.end()), flags);
  return expression;
}

std::vector<Match> Search(const std::wregex& expression, std::u16string_view subject, bool global) {
  const std::wstring text(subject.begin(), subject.end());
  const std::uintptr_t floor = StackPosition() - kStackAllowance;
  const GuardedIterator begin{text.data(), floor}, end{text.data() + text.size(), floor};

  std::vector<Match> matches;
  for (std::regex_iterator<GuardedIterator> found(begin, end, expression), none; found != none;
       ++found) {
    Match& match = matches.emplace_back();
    for (const auto& group : *found) {
      // A group that took no part is the empty text at the start of its match.
      const auto& first = group.matched ? group.first : (*found)[0].first;
      match.push_back({.start = static_cast<std::size_t>(first.unit - begin.unit),
                       .size = static_cast<std::size_t>(group.length())});
    }
    if (!global) break;
  }
  return matches;
}

// What the beginning of a replacement stands for, and how much of the replacement that uses up.
std::pair<std::u16string_view, std::size_t> ExpandNext(std::u16string_view replacement,
                                                       std::u16string_view subject,
                                                       const Match& match) {
  const auto text_of = [&](std::size_t i) { return subject.substr(match[i].start, match[i].size); };
  if (replacement.starts_with(u"$$")) return {u"$", 2};
  if (replacement.starts_with(u"$&")) return {text_of(0), 2};
  if (replacement.starts_with(u"$`")) return {subject.substr(0, match[0].start), 2};
  if (replacement.starts_with(u"$'")) return {subject.substr(match[0].start + match[0].size), 2};

  std::pair<std::u16string_view, std::size_t> piece = {replacement.substr(0, 1), 1};
  if (!replacement.starts_with(u'$')) return piece;
  // The longest number that names a group: with fewer than ten groups, $10 is $1 and a zero.
  std::size_t group = 0, size = 1;
  for (const char16_t digit : replacement.substr(1, 2)) {
    if (digit < '0' || digit > '9') break;
    group = group * 10 + (digit - '0');
    ++size;
    if (group > 0 && group < match.size()) piece = {text_of(group), size};
  }
  return piece;
}

}  // namespace

bool RegexMatcher::Create(std::string_view pattern, std::string_view subject,
                          RegexOptions options) {
  pattern_ = options.quote_marker ? ReplaceAll(pattern, "#引号", "\"") : std::string(pattern);
  subject_ = GbkToUtf16(subject);
  matches_.clear();
  const std::u16string wide_pattern = GbkToUtf16(pattern_);
  bool has_searched = false;
  RunOnLargeStack(kStackSize, [&] {
    try {
      matches_ = Search(Compile(wide_pattern, options), subject_, options.global);
      has_searched = true;
    } catch (const std::exception&) {
      // A bad pattern, or a lack of stack or memory: the result says so.
    }
  });
  return has_searched;
}

int RegexMatcher::SubMatchCount() const {
  return matches_.empty() ? 0 : static_cast<int>(matches_.front().size()) - 1;
}

std::string RegexMatcher::MatchText(int match, std::size_t* position) const {
  return TextOf(SpanOf(match, 0), position);
}

std::string RegexMatcher::SubMatchText(int match, int group, std::size_t* position) const {
  return TextOf(group < 1 ? Span{} : SpanOf(match, group), position);
}

std::string RegexMatcher::Replace(std::string_view replacement) const {
  const std::u16string wide_replacement = GbkToUtf16(replacement);
  std::u16string result;
  std::size_t copied = 0;
  for (const Match& match : matches_) {
    result.append(subject_, copied, match[0].start - copied);
    copied = match[0].start + match[0].size;
    for (std::u16string_view rest = wide_replacement; !rest.empty();) {
      const auto [piece, used] = ExpandNext(rest, subject_, match);
      result += piece;
      rest.remove_prefix(used);
    }
  }
  return Utf16ToGbk(result.append(subject_, copied));
}

RegexMatcher::Span RegexMatcher::SpanOf(int match, int group) const {
  const bool exists = match >= 1 && match <= MatchCount() && group <= SubMatchCount();
  return exists ? matches_[match - 1][group] : Span{};
}

std::string RegexMatcher::TextOf(Span span, std::size_t* position) const {
  const std::u16string_view subject = subject_;
  if (position) *position = Utf16ToGbk(subject.substr(0, span.start)).size();
  return Utf16ToGbk(subject.substr(span.start, span.size));
}

}  // namespace xinghe
