// Cutting a text into lines, however they end: at CR LF, at LF, or at a CR that no LF follows, as
// editors set to any of the three write them. Each line keeps its end, so the lines put together
// give the text back byte for byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace xinghe {

// The size of the line end at `end`, where a CR or an LF stands: two for CR LF.
inline std::size_t LineEndSize(std::string_view text, std::size_t end) {
  return text.substr(end, 2) == "\r\n" ? 2 : 1;
}

class LineCursor {
 public:
  explicit LineCursor(std::string_view text)
      : text_(text), next_cr_(text.find('\r')), next_lf_(text.find('\n')) {}

  bool AtEnd() const { return offset_ == text_.size(); }
  // Where the next line begins.
  std::size_t Offset() const { return offset_; }

  // The next line with its end, or the empty text at the end.
  std::string_view Next() {
    // Each search is remembered until the lines pass what it found, so a text is searched once
    // for each kind of line end, however many lines it has.
    if (next_cr_ < offset_) next_cr_ = text_.find('\r', offset_);
    if (next_lf_ < offset_) next_lf_ = text_.find('\n', offset_);
    const std::size_t end = std::min(next_cr_, next_lf_);
    const std::size_t size = end == std::string_view::npos
                                 ? text_.size() - offset_
                                 : end + LineEndSize(text_, end) - offset_;
    const std::string_view line = text_.substr(offset_, size);
    offset_ += size;
    return line;
  }

 private:
  std::string_view text_;
  std::size_t offset_ = 0;
  std::size_t next_cr_;
  std::size_t next_lf_;
};

// The first line of `text`, with its end. It searches no further than that line.
inline std::string_view FirstLine(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  return text.substr(0, end == std::string_view::npos ? end : end + LineEndSize(text, end));
}

}  // namespace xinghe
