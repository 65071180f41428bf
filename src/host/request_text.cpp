#include "host/request_text.h"

#include "text/edit.h"
#include "text/numbers.h"

namespace xinghe {

RequestText::RequestText(const EventContext& context, int number)
    : context_(context), text_(ToText(number)) {}

RequestText& RequestText::Text(std::string_view text) {
  text_ += "%@#bee#@%";
  // Half a character would swallow the first byte of the next separator, and a zero byte would end
  // the request.
  text_ += ReplaceAll(DropHalfCharacter(text.substr(0, text.find('\0'))), "#bee#", "＃bee＃");
  return *this;
}

RequestText& RequestText::Integer(int number) { return Text(ToText(number)); }

RequestText& RequestText::Bool(bool truth) { return Text(truth ? "1" : "0"); }

RequestText& RequestText::MessageTail(bool active, std::optional<std::string_view> between) {
  Text(active ? "" : context_.msg_id);
  if (between) Text(*between);
  return Text(context_.event_id).FinalSeparator();
}

std::string RequestText::Send() const {
  const char* reply = Call();
  return reply ? reply : "";
}

const char* RequestText::Call() const {
  return context_.api ? context_.api(text_.c_str()) : nullptr;
}

}  // namespace xinghe
