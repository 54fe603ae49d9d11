#pragma once
// One contact of the phone's contact list (template "Prefabs/UI/Message/MessageItem"): the
// character's head ("icon") on its frame ("iconbg"), its name ("name": the couple nickname for a
// partner), a status line ("msgtips") with one of three marks ("newmsg", "redpoint", "normal"),
// and the dandelion check-in badge ("dandelionBtn" with "dandelionbg" and "dandelionicon").
//
// Status, by precedence: a new reply "获得新消息"; no unfinished chat and topics "获得新话题";
// an unfinished chat waiting for an answer "等待回复"; topics "获得新话题"; otherwise nothing.
#include "chat/data/ChatRecord.h"
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <memory>
#include <string>

namespace SprotoType {
class CharacterData;
}

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Character;

struct MessageItemData {
    std::shared_ptr<SprotoType::CharacterData> info;
    ChatRecordList record;
};

class MessageItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "MessageItem";
    static constexpr const char* kNewMsg = "获得新消息";
    static constexpr const char* kNewTopic = "获得新话题";
    static constexpr const char* kWaitReply = "等待回复";
    static constexpr int kDandelionDoc = 290;

    enum class Status { NewMsg, NewTopic, WaitReply, Nothing };
    // The status of a character from its records and its number of topics.
    static Status StatusOf(const std::vector<ChatRecordPtr>* records, std::size_t topics);

    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }
    void InitItem() override;
    // Takes a MessageItemData.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    const std::shared_ptr<SprotoType::CharacterData>& ChrInfo() const { return info; }
    Status status() const { return status_; }
    int sortingLayer = -1;

    Engine::Image* icon() const;
    Engine::Image* iconbg() const;
    Engine::Text* name() const;
    Engine::Text* msgtips() const;
    Engine::GameObject* newmsg() const;
    Engine::GameObject* redpoint() const;
    Engine::GameObject* normal() const;
    Engine::Button* dandelionBtn() const;
    Engine::Image* dandelionbg() const;
    Engine::Image* dandelionicon() const;

private:
    void Bind();
    void ShowDandelion();
    void OnDandelionClick();

    std::shared_ptr<SprotoType::CharacterData> info;
    const Character* chr = nullptr;
    ChatRecordList record;
    Status status_ = Status::Nothing;
    Engine::Ref<Engine::Image> icon_, iconbg_, dandelionbg_, dandelionicon_;
    Engine::Ref<Engine::Text> name_, msgtips_;
    Engine::Ref<Engine::GameObject> newmsg_, redpoint_, normal_;
    Engine::Ref<Engine::Button> dandelionBtn_;
};

}  // namespace Norvane
