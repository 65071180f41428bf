/*
 * Turns each call of the host into a ChatMessage and hands the three message kinds to Process.
 * There the text is cleaned, the game runs inside one transaction, and its answers gather in an
 * outbox that is sent once the transaction has ended. Chat tells four sources apart where
 * MessageKind knows two, so the code that picks a host call or a keyboard goes by Chat where the
 * difference matters. OfferKeyboard and ServeOwner come last and do their own work on the store.
 */
#include "intake/intake.h"

#include "game/model/command.h"
#include "intake/dispatcher.h"
#include "intake/keyboards.h"
#include "store/accounts.h"
#include "store/settings/custom_command_engine.h"
#include "text/edit.h"
#include "text/join.h"
#include "text/mentions.h"

namespace xinghe {
namespace {

// Chat clients put a "/" before a command that was picked from their list. A channel's message is
// cleaned only if it addresses the bot.
std::string Clean(Chat chat, const HostApi& host, std::string text) {
  // The mention goes first, then the slash: "/签到" becomes "签到". A channel message that does not
  // mention the bot returns early and keeps its slash, so it does not equal the bare command word.
  if (chat == Chat::kChannel) {
    if (!host.MentionsBot(text)) return text;
    text = TrimBlanks(ReplaceTextPairs(text, {{BuildMention(host.GetBotUserId()), ""}}));
  }
  return Contains(text, "/") ? std::string(TakeTextAfterSeparator(text, "/")) : text;
}

// Nothing unless the message asks for an id.
std::optional<std::string> AnswerToIdQuery(const ChatMessage& message) {
  if (message.text == "获取ID" || message.text == "获取id") {
    return Join("你的个人ID为：\r\n", message.sender);
  }
  // In a private chat or a channel letter these words are an ordinary message and go on to the
  // game.
  if (message.kind == MessageKind::kGroup &&
      (message.text == "获取群聊ID" || message.text == "获取群聊id")) {
    return Join("群聊ID为：\r\n", message.group);
  }
  return std::nullopt;
}

// Goes by Chat, since a private chat and a channel letter share one MessageKind but need different
// host calls.
void SendIdAnswer(Chat chat, const HostApi& host, std::string_view target, std::string_view text) {
  if (chat == Chat::kPrivate) {
    host.SendMessage52(target, text);
  } else if (chat == Chat::kChannelLetter) {
    host.SendMessage3(target, text);
  } else {
    host.SendGroupMessage(target, text);
  }
}

// A value is one line, and between the members of a JSON record a space serves as well.
void StoreContext(GameStore& store, std::string_view sender, std::string_view context) {
  if (!IsAccountId(sender)) return;
  store.IniWrite(kLastContext, sender, ReplaceTextPairs(context, {{"\r", " "}, {"\n", " "}}));
}

void Send(const HostApi& host, const OutgoingMessage& message) {
  if (message.kind == MessageKind::kPrivate) {
    host.SendPrivateMessage(message.target, message.text);
  } else {
    host.SendGroupMessage(message.target, message.text);
  }
}

}  // namespace

void Intake::ProcessGroupMessage(Text context, Text group, Text sender, Text message) {
  // An id of digits alone, such as "12345", means a channel; one with a letter in it means a
  // group. Both are MessageKind::kGroup from here on.
  Process(IsAllDigits(group) ? Chat::kChannel : Chat::kGroup, context,
          {std::string(message), std::string(group), std::string(sender), MessageKind::kGroup});
}

void Intake::ProcessPrivateMessage(Text context, Text sender, Text message) {
  Process(Chat::kPrivate, context,
          {std::string(message), std::string(kPrivateChatGroup), std::string(sender),
           MessageKind::kPrivate});
}

void Intake::ProcessChannelPrivateMessage(Text context, Text target, Text sender, Text message) {
  // The target takes the group's place in the message, where a private chat has kPrivateChatGroup.
  Process(Chat::kChannelLetter, context,
          {std::string(message), std::string(target), std::string(sender), MessageKind::kPrivate});
}

void Intake::ProcessGeneralEvent(Text context, Text target, Text event_type) {
  // Other event types are ignored.
  if (event_type != "C2C_MSG_RECEIVE") return;
  HostApi(context).SendPrivateMessage(target, "请发送【注册】开始游戏吧！");
}

void Intake::Process(Chat chat, Text context, ChatMessage message) {
  const HostApi host(context);
  message.text = Clean(chat, host, std::move(message.text));
  const auto id_answer = AnswerToIdQuery(message);

  Outbox outbox;
  // Replies wait in the outbox until the transaction is over, so a player is not told of a change
  // that could not be saved.
  const bool is_saved = store_.Transact([&] {
    // Comes before the return for id queries, so that a private message asking for an id still
    // refreshes the sender's context.
    if (message.kind == MessageKind::kPrivate) StoreContext(store_, message.sender, context);
    if (id_answer) return;
    Command command(message, store_, clock_.now(), dice_, outbox);
    DispatchGameCommand(command);
  });
  // An id is true whether or not the context could be kept.
  if (id_answer) return SendIdAnswer(chat, host, message.ReplyTarget(), *id_answer);

  if (!is_saved) {
    // Drops the collected answers, since they speak of changes that were not kept.
    outbox = {{message.kind, message.ReplyTarget(), std::string(kSaveFailedAnswer)}};
  }
  for (const OutgoingMessage& outgoing : outbox) Send(host, outgoing);
  OfferKeyboard(chat, host, message);
  ServeOwner(host, message);
}

void Intake::OfferKeyboard(Chat chat, const HostApi& host, const ChatMessage& message) {
  if (chat == Chat::kChannelLetter) return;
  std::optional<std::string> keyboard;
  // The built-in bot uses its own templates outside channels and needs no store for that. Its
  // channel messages, and all messages to other bots, go by the owner's triggers.
  if (host.GetBotAppId() == kBuiltInAppId && chat != Chat::kChannel) {
    keyboard = FindBuiltInKeyboard(message.text);
  } else if (!store_.Transact([&] { keyboard = FindTriggeredKeyboard(store_, message.text); })) {
    // With a failed transaction no keyboard is sent, even if a trigger had matched.
    return;
  }

  if (!keyboard) return;
  if (chat == Chat::kPrivate) {
    host.SendPrivateKeyboard(message.sender, *keyboard);
  } else {
    host.SendGroupKeyboard(message.group, *keyboard);
  }
}

void Intake::ServeOwner(const HostApi& host, const ChatMessage& message) {
  // Unlike the game's answers, the prompt for a channel letter goes to its sender.
  const std::string& chat_id = message.kind == MessageKind::kGroup ? message.group : message.sender;
  // Gets the cleaned text and runs outside the game's transaction, after the game's answers have
  // been sent.
  if (const auto prompt = RunCustomCommands(store_, message.sender, message.text, chat_id)) {
    Send(host, {message.kind, chat_id, *prompt});
  }
}

}  // namespace xinghe
