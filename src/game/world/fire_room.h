// The academy's fire room (火能室), where a student earns fire energy: for magic cores, and for
// right answers in the tutor's quiz.
#pragma once

#include <string_view>

#include "game/model/command.h"
#include "game/model/command_fields.h"

namespace xinghe {

void ShowFireRoom(Command& command);

void ShowCoreExchangeTerms(Command& command);
// `fields` are the core and the count, as typed: 一阶木系魔核*3
void ExchangeCores(Command& command, const CommandFields& fields);

// A question stays open, and is asked again, until it is answered. Only answers count against the
// day's limit.
void AskQuizQuestion(Command& command);
void AnswerQuizQuestion(Command& command, std::string_view digit);

}  // namespace xinghe
