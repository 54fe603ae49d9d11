#pragma once
// One part of the chat screen's input area (the input row, the topic chooser, the answer
// chooser). SetTable shows or hides the part and hands it the list of its state (a
// std::vector<DialogueInfo> for topics, a std::vector<Comment> for answers; empty for none,
// which keeps what it shows); the second data object is passed on and not read.
#include <any>

namespace Norvane {

class MessageChatPanel;

class IMessageInputstatus {
public:
    virtual ~IMessageInputstatus() = default;
    virtual void SetTable(bool active, const std::any& data1, const std::any& data2) = 0;
    virtual void Init(MessageChatPanel* parent) = 0;
};

}  // namespace Norvane
