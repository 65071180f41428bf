#include "host/json/json_writer.h"

#include <utility>
#include <vector>

namespace xinghe {
namespace {

using enum JsonKind;

class Writer {
 public:
  explicit Writer(JsonStyle style) : style_(style) {}

  std::u16string Write(const JsonNode& node) && {
    Begin(node);
    while (!open_.empty()) {
      if (open_.back().written < open_.back().node->children().size()) {
        BeginNextChild();
      } else {
        Close();
      }
    }
    return std::move(text_);
  }

 private:
  struct OpenContainer {
    const JsonNode* node;
    std::size_t written = 0;
  };

  // Writes a plain value whole, and opens a container.
  void Begin(const JsonNode& node) {
    if (node.kind() == kArray || node.kind() == kObject) {
      text_ += node.kind() == kArray ? u'[' : u'{';
      open_.push_back({&node});
    } else if (node.kind() == kText) {
      Quote(node.text(), false);
    } else if (node.kind() == kNull) {
      text_ += u"null";
    } else {
      text_ += node.text();
    }
  }

  void BeginNextChild() {
    auto& [container, written] = open_.back();
    if (written > 0) text_ += u',';
    const JsonNode& child = *container->children()[written++];
    if (container->kind() == kObject) {
      BreakLine();
      Quote(child.key(), true);
      text_ += u':';
    }
    Begin(child);
  }

  void Close() {
    const bool is_object = open_.back().node->kind() == kObject;
    open_.pop_back();
    if (is_object) BreakLine();
    text_ += is_object ? u'}' : u']';
  }

  void BreakLine() {
    if (style_.formatted) text_.append(u"\r\n").append(open_.size(), u'\t');
  }

  void Quote(std::u16string_view text, bool is_key) {
    constexpr std::u16string_view kEscaped = u"\\\"\b\t\n\r\f/";
    constexpr std::u16string_view kLetters = u"\\\"btnrf/";
    text_ += u'"';
    for (const char16_t unit : text) {
      const std::size_t index = kEscaped.find(unit);
      if (style_.escape && index != kEscaped.npos && (is_key || unit != '/')) {
        text_ += {u'\\', kLetters[index]};
      } else {
        text_ += unit;
      }
    }
    text_ += u'"';
  }

  const JsonStyle style_;
  std::u16string text_;
  std::vector<OpenContainer> open_;
};

}  // namespace

std::u16string WriteJson(const JsonNode& node, JsonStyle style) {
  return Writer(style).Write(node);
}

}  // namespace xinghe
