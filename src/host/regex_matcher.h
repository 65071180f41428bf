// Runs an ECMAScript regular expression over a GBK text, by characters, and answers questions about
// the matches. Classes such as \w and \s, and letter case, know ASCII only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xinghe {

struct RegexOptions {
  bool case_sensitive = false;
  bool multiline = true;      // ^ and $ also match at line breaks.
  bool global = true;         // Otherwise the search ends at the first match.
  bool quote_marker = false;  // "#引号" in the pattern stands for a double quote.
};

class RegexMatcher {
 public:
  RegexMatcher Copy() const { return *this; }

  // Replaces the earlier search. False, and no matches, for a pattern that is not valid. The same
  // goes for a search that might overflow the stack: one whose pattern, with its counted repeats
  // written out, has thousands of characters, or in which a single match has tens of thousands.
  bool Create(std::string_view pattern, std::string_view subject, RegexOptions options = {});

  const std::string& GetPattern() const { return pattern_; }
  int MatchCount() const { return static_cast<int>(matches_.size()); }
  // The groups of the first match.
  int SubMatchCount() const;

  // Matches and groups count from 1; one that does not exist gives the empty text and position 0.
  // A position is a byte offset in the subject.
  std::string MatchText(int match, std::size_t* position = nullptr) const;
  std::string SubMatchText(int match, int group, std::size_t* position = nullptr) const;

  // The subject with every match replaced. $1 to $99 stand for a group, $& for the match, $` and $'
  // for what is before and after it, and $$ for a dollar sign.
  std::string Replace(std::string_view replacement) const;

  // A stretch of the subject, in UTF-16 units.
  struct Span {
    std::size_t start = 0;
    std::size_t size = 0;
  };
  // The whole match, then its groups.
  using Match = std::vector<Span>;

 private:
  Span SpanOf(int match, int group) const;
  std::string TextOf(Span span, std::size_t* position) const;

  std::string pattern_;
  std::u16string subject_;
  std::vector<Match> matches_;
};

}  // namespace xinghe
