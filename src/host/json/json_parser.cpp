#include "host/json/json_parser.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <utility>

#include "platform/code_pages.h"
#include "text/numbers.h"

namespace xinghe {
namespace {

using enum JsonParseCode;

constexpr std::size_t kUnicodeEscapeSize = 6;

bool IsOneOf(char16_t unit, std::u16string_view units) { return units.find(unit) != units.npos; }
bool IsSpace(char16_t unit) { return IsOneOf(unit, u" \t\r\n"); }
bool IsQuote(char16_t unit) { return unit == '"' || unit == '\''; }
bool IsOpening(char16_t unit) { return unit == '{' || unit == '['; }

char16_t ReadHexUnit(std::u16string_view digits) {
  const std::string text = Utf16ToUtf8(digits);
  std::uint16_t unit = 0;
  std::from_chars(text.data(), text.data() + text.size(), unit, 16);
  return unit;
}

// An escape that is unknown or cut short stays as it is. A line feed becomes the chat's CR LF,
// except at the very start of a key.
std::u16string Unescape(std::u16string_view text, bool is_key, bool decode_escapes) {
  constexpr std::u16string_view kLetters = u"\\/\"btrfn";
  constexpr std::u16string_view kMeanings = u"\\/\"\b\t\r\f\n";
  std::u16string plain;
  while (!text.empty()) {
    const char16_t letter = text[0] == '\\' && text.size() > 1 ? text[1] : 0;
    std::size_t size = letter ? 2 : 1;
    if (letter == 'u' && decode_escapes && text.size() >= kUnicodeEscapeSize) {
      size = kUnicodeEscapeSize;
      if (const char16_t unit = ReadHexUnit(text.substr(2, 4))) plain += unit;
    } else if (IsOneOf(letter, kLetters)) {
      if (letter == 'n' && (plain.empty() ? !is_key : plain.back() != '\r')) plain += '\r';
      plain += kMeanings[kLetters.find(letter)];
    } else {
      plain += text.substr(0, size);
    }
    text.remove_prefix(size);
  }
  return plain;
}

bool StoreNumber(std::u16string_view token, JsonNode& node) {
  int points = 0, exponents = 0, inner_signs = 0;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '.') {
      ++points;
    } else if (IsOneOf(token[i], u"+-")) {
      inner_signs += i > 0;
    } else if (IsOneOf(token[i], u"eE") && i > 0) {
      ++exponents;
    } else if (token[i] > ' ' && !IsOneOf(token[i], u"0123456789")) {
      return false;
    }
  }
  if (token.empty() || std::max({points, exponents, inner_signs}) > 1) return false;

  const std::string digits = Utf16ToUtf8(token);
  if (points + exponents + inner_signs == 0) {
    node.SetInteger(ToInt64(digits), std::u16string(token));
  } else {
    node.SetDouble(ToDouble(digits), std::u16string(token));
  }
  return true;
}

// A key or a value while it is being scanned. White space outside quotes is not counted.
struct Token {
  std::size_t start = 0;
  std::size_t size = 0;
  char16_t open_quote = 0;
  bool is_closed = false;  // Keys only: the closing quote has been read.

  bool exists() const { return size > 0 || is_closed; }
};

// Each step throws the JsonParseResult of its error.
class Parser {
 public:
  Parser(std::u16string_view text, JsonNode& root, bool decode_escapes)
      : text_(text), root_(root), decode_escapes_(decode_escapes) {}

  void Parse() {
    while (position_ < text_.size()) {
      if (IsSpace(Next())) {
        ++position_;
      } else if (IsOpening(Next())) {
        OpenWithoutKey();
      } else if (open_.empty()) {
        return StoreValue({.start = 0, .size = text_.size()}, root_);
      } else if (std::exchange(follows_container_, false) && Next() == ',') {
        ++position_;
      } else if (open_.back()->kind() == JsonKind::kArray) {
        ReadItem();
      } else {
        ReadMember();
      }
    }
    if (!open_.empty()) Fail(kUnclosedContainer, text_.size() + 1);
  }

 private:
  [[noreturn]] static void Fail(JsonParseCode code, std::size_t position) {
    throw JsonParseResult{code, position};
  }

  // 0 at the end of the text.
  char16_t Next() const { return position_ < text_.size() ? text_[position_] : 0; }

  std::u16string_view TextOf(Token token) const { return text_.substr(token.start, token.size); }

  void OpenWithoutKey() {
    if (open_.empty()) return Open(root_);
    if (follows_container_ || open_.back()->kind() != JsonKind::kArray) Fail(kMisplaced, position_);
    Open(open_.back()->AppendItem());
  }

  // A second container of the same kind at the top level continues the first.
  void Open(JsonNode& node) {
    const JsonKind kind = text_[position_++] == '{' ? JsonKind::kObject : JsonKind::kArray;
    open_.push_back(&node.Become(kind));
    follows_container_ = false;
  }

  // Steps over the comma or the closing bracket at which a scan has stopped.
  void EndEntry() {
    if (Next() == ']' || Next() == '}') {
      open_.pop_back();
      follows_container_ = true;
    }
    ++position_;
  }

  // Scans up to the first of `delimiters` that stands outside quotes. A key's quotes are not part
  // of its token, and nothing may stand beside them.
  Token Scan(std::u16string_view delimiters, bool is_key) {
    while (IsSpace(Next())) ++position_;
    Token token{.start = position_};
    while (position_ < text_.size() && (token.open_quote || !IsOneOf(Next(), delimiters))) {
      const char16_t unit = Next();
      const bool is_quote = token.open_quote ? unit == token.open_quote : IsQuote(unit);
      if (!token.open_quote && IsSpace(unit)) {
        ++position_;
        continue;
      }
      if (is_quote) token.open_quote = token.open_quote ? 0 : unit;
      if (is_key && (token.is_closed || (is_quote && token.open_quote && token.size > 0))) {
        Fail(kMisplaced, position_);
      }
      const std::size_t size = unit == '\\' ? EscapeSize() : 1;
      position_ += size;
      if (!is_key || !is_quote) {
        token.size += size;
      } else if (token.open_quote) {
        token.start = position_;
      } else {
        token.is_closed = true;
      }
    }
    return token;
  }

  std::size_t EscapeSize() const {
    const std::u16string_view rest = text_.substr(position_);
    return std::min(rest.size(), rest.starts_with(u"\\u") ? kUnicodeEscapeSize : 2);
  }

  void ReadItem() {
    const Token item = Scan(u"{[],", false);
    if (IsOpening(Next())) {
      if (item.exists()) Fail(kBadValue, item.start);
      return Open(open_.back()->AppendItem());
    }
    if (item.open_quote) Fail(kUnclosedQuote, item.start);
    if (item.exists()) StoreValue(item, open_.back()->AppendItem());
    EndEntry();
  }

  void ReadMember() {
    const Token key = Scan(u"{[},:", true);
    if (Next() == '}' && !key.exists()) return EndEntry();
    if (IsOpening(Next()) || (Next() == ':' && !key.exists())) Fail(kMisplaced, position_);
    if (Next() != ':') {
      Fail(key.open_quote && !key.exists() ? kUnclosedQuote : kBadValue, key.start);
    }
    ++position_;

    const Token value = Scan(u"{[},", false);
    if (IsOpening(Next()) && value.exists()) Fail(kBadValue, value.start);
    if (Next() == '[' && key.size == 0) Fail(kMisplaced, position_);
    if (value.open_quote) Fail(kUnclosedQuote, value.start);
    JsonNode& member = open_.back()->PutMember(Unescape(TextOf(key), true, decode_escapes_));
    if (IsOpening(Next())) return Open(member);
    StoreValue(value, member);
    EndEntry();
  }

  void StoreValue(Token token, JsonNode& node) const {
    const std::u16string_view text = TextOf(token);
    if (text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front()) {
      node.SetText(Unescape(text.substr(1, text.size() - 2), false, decode_escapes_));
    } else if (text == u"null") {
      node.Reset();
    } else if (text == u"true" || text == u"false") {
      node.SetBool(text == u"true");
    } else if (!StoreNumber(text, node)) {
      Fail(kBadValue, token.start);
    }
  }

  const std::u16string_view text_;
  JsonNode& root_;
  const bool decode_escapes_;
  std::size_t position_ = 0;
  std::vector<JsonNode*> open_;
  bool follows_container_ = false;  // A nested container has just been closed.
};

}  // namespace

JsonParseResult ParseJson(std::u16string_view text, JsonNode& target, bool decode_escapes) {
  if (text.empty()) return {kNoText};
  JsonParseResult result;
  target.Reset();
  try {
    Parser(text, target, decode_escapes).Parse();
  } catch (const JsonParseResult& error) {
    result = error;
  } catch (const std::bad_alloc&) {
    result = {kOutOfMemory};
  }
  if (!result) target.Reset();
  return result;
}

}  // namespace xinghe
