#pragma once
// The states of the chat screen's input area, and what its send button does.
namespace Norvane {

// Invalid: input row at rest and disabled, both choosers hidden. valid: input row at rest and
// tappable. ChooseTopic / Option: the topic or the answer chooser raised under the input row.
enum class InputStatusEnum : int { Invalid = 0, valid = 1, ChooseTopic = 2, Option = 3 };

// Nothing: the send button does nothing. ChooseTopic: no chat runs, sending starts the chosen
// topic. Chatting: a chat runs, sending hands in the chosen answer.
enum class ChatStatusEnum : int { Nothing = 0, ChooseTopic = 1, Chatting = 2 };

const char* InputStatusName(InputStatusEnum s);

}  // namespace Norvane
