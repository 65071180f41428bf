/*
 * Turns typed lines into calls of the plugin. Handle sends a plain line to the current chat and
 * takes one that begins with a colon as a command, which may change the account or the chat for
 * later lines. Answers do not come back as return values: the plugin calls HostApiEntry, whose
 * address the context carries, and that function prints them.
 */
#include "console/session.h"

#include <cstdint>

#include "console/characters.h"
#include "console/program_folder.h"
#include "console/terminal.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kHelp =
    "A line is sent as a chat message. These are not:\n"
    "  :as ID          speak as another account\n"
    "  :group [ID]     speak in a group (its id is not all digits)\n"
    "  :channel [ID]   speak in a channel (its id is all digits; the bot is <@!bot>)\n"
    "  :private        speak in a private chat\n"
    "  :letter [ID]    speak in a channel's private letters\n"
    "  :event TYPE     raise an event, such as C2C_MSG_RECEIVE\n"
    "  :settings       open the settings windows (Windows only)\n"
    "  :help           show this\n"
    "  :quit           leave\n";

constexpr std::string_view kUsualGroup = "GROUP1";

// Shows what the plugin sends, and answers its questions about the bot.
const char* XINGHE_STDCALL HostApiEntry(const char* request) {
  const std::vector<std::string_view> fields = Split(request, "%@#bee#@%");
  const std::string_view number = fields[0];
  if (number == "31") return "bot";
  if (number == "48") return "987650321";  // The application that has the built-in keyboards.
  // A request without a fourth field has no text to show, and the accesses below would run past
  // the end.
  if (fields.size() < 4) return nullptr;

  const std::string_view target = fields[2];
  const std::string text = ReplaceAll(fields[3], "\r\n", "\n");
  if (number == "65" || number == "66") {
    Print(Join("(keyboard ", text, ")\n"));
  } else if (number == "33") {
    Print(Join(text, "\n"));
  } else {
    Print(Join("(privately to ", target, ")\n", text, "\n"));
  }
  return "";
}

}  // namespace

// One context serves the whole session, so every call carries the same message and event ids.
Session::Session(const PluginLibrary& plugin)
    : plugin_(plugin),
      context_(Join(R"({"api":)", reinterpret_cast<std::uintptr_t>(&HostApiEntry),
                    R"(,"plugin_id":"xinghe","msg_id":"message","event_id":"event"})")),
      chat_(Chat::kGroup),
      chat_id_(kUsualGroup) {}

std::string Session::Greeting() const {
  if (!HasCharacter(ProgramFolder() / u"config" / u"星河问道", sender_)) {
    return "Send 注册萧炎男 to begin, or :help.\n";
  }
  return Join("Welcome back: ", sender_, " has a character here. Carry on, or :help.\n");
}

std::string Session::Prompt() const { return Join(sender_, "@", chat_id_, "> "); }

bool Session::Handle(const std::string& line) {
  if (!line.starts_with(':')) {
    if (!line.empty()) Send(line);
    return true;
  }
  // A command without a blank is all word: :group gives an empty argument.
  const Halves words = SplitAtFirst(line, " ").value_or(Halves{line, ""});
  const std::string_view word = words.before;
  const std::string argument(TrimBlanks(words.after));

  if (word == ":quit") return false;
  // Without an account this falls through to the help and the sender stays. An :event without a
  // type does the same.
  if (word == ":as" && !argument.empty()) {
    sender_ = argument;
  } else if (word == ":group") {
    Enter(Chat::kGroup, argument, kUsualGroup);
  } else if (word == ":channel") {
    Enter(Chat::kChannel, argument, "200001");
  } else if (word == ":private") {
    // This id is for the prompt: Send passes none to a private chat.
    Enter(Chat::kPrivate, "", "private");
  } else if (word == ":letter") {
    Enter(Chat::kLetter, argument, "300001");
  } else if (word == ":event" && !argument.empty()) {
    RaiseEvent(argument);
  } else if (word == ":settings") {
    OpenSettings();
  } else {
    Print(kHelp);
  }
  return true;
}

void Session::OpenSettings() const {
  const auto place = WindowPlace();
  if (!place) {
    return Print(
        "The settings windows belong to the real DLL: play it with scripts/play --wine to open "
        "them.\n");
  }
  plugin_.open_settings(context_.c_str());
  Print(Join("The settings windows opened on ", *place, ".\n"));
}

void Session::Send(const std::string& message) const {
  // These point into the session's own strings and the caller's message, which stay unchanged
  // during the call.
  const HostText context = context_.c_str(), id = chat_id_.c_str();
  const HostText sender = sender_.c_str(), text = message.c_str();
  switch (chat_) {
    case Chat::kGroup:
      plugin_.group_message(context, id, sender, text, "");
      break;
    case Chat::kChannel:
      plugin_.channel_message(context, "", id, sender, text, "");
      break;
    case Chat::kPrivate:
      plugin_.private_message(context, sender, text, "");
      break;
    case Chat::kLetter:
      plugin_.channel_letter(context, id, "", sender, text, "");
      break;
  }
}

void Session::Enter(Chat chat, std::string_view id, std::string_view usual_id) {
  chat_ = chat;
  // A bare :group goes back to GROUP1, while :group G2 enters G2.
  chat_id_ = id.empty() ? usual_id : id;
}

void Session::RaiseEvent(const std::string& type) const {
  // Channel letters count with groups and private chats here: their events go through the general
  // entry, which is also given the sender.
  if (chat_ == Chat::kChannel) {
    plugin_.channel_event(context_.c_str(), "", "", "", "", type.c_str(), "");
  } else {
    plugin_.general_event(context_.c_str(), "", sender_.c_str(), "", type.c_str(), "");
  }
}

}  // namespace xinghe
