#include "chat/ChatFeature.h"

#include "guide/GuidePorts.h"

#include "chat/bubbles/CharacterItem.h"
#include "chat/bubbles/MsgDynBubble.h"
#include "chat/bubbles/PlayerItem.h"
#include "chat/bubbles/SystemInfoItem.h"
#include "chat/contacts/MessageItem.h"
#include "chat/contacts/MessageListPanel.h"
#include "chat/conversation/MessageChatPanel.h"
#include "chat/conversation/OpenCharacterRename.h"
#include "chat/conversation/TopicInfoItem.h"
#include "chat/history/MessageRecordChatPanel.h"
#include "chat/history/MessageRecordItem.h"
#include "chat/history/MessageRecordPanel.h"
#include "chat/service/DialogueProxy.h"
#include "chat/service/WhisperProxy.h"
#include "chat/skins/MessageStylePanel.h"
#include "chat/skins/MsgStyleItem.h"
#include "chat/tables/EmojiModel.h"
#include "chat/topbar/ItemTypeMsg.h"
#include "chat/topbar/MessageTopBarPanel.h"
#include "chat/whisper/WhisperBubble.h"
#include "chat/whisper/WhisperListItem.h"
#include "chat/whisper/WhisperListPanel.h"
#include "chat/whisper/WhisperPanel.h"
#include "core/services/ProxyManager.h"
#include "mainscreen/MainScreenEntries.h"
#include "mainscreen/MainScreenPorts.h"
#include "net/login/OpenMessageTopBar.h"
#include "player/DialogueFacts.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "story/spd/EmojiPictures.h"
#include "ui/atlas/EmojiNames.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/GuideRunning.h"

namespace Norvane {
namespace {

// The story cards' topics ask the dialogue service for the uuid and state of a dialogue: the
// listed dialogue's uuid (the id itself when the server does not list it) and GetState.
class DialogueRecords final : public DialogueFacts {
public:
    std::optional<std::pair<std::int64_t, int>> RecordOf(int dialogId) override {
        DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>();
        if (!proxy) return std::nullopt;
        const DialogueProxy::Dialog listed = proxy->GetDialogueData(dialogId);
        return std::make_pair(listed ? listed->uuid() : static_cast<std::int64_t>(dialogId), proxy->GetState(dialogId));
    }
};

void InstallDialogueRecords() { Ports::Provide<DialogueFacts>("chat", std::make_shared<DialogueRecords>()); }

// The dialogue phone's photo bubbles name their picture by the emoji's id.
class EmojiPicturesById final : public EmojiPictures {
public:
    std::optional<std::string> Resource(int id) override {
        if (const Emoji* row = EmojiModel::Instance().GetEmojiById(id)) return row->resource;
        return std::nullopt;
    }
};

// The atlas manager finds an emoji's picture through the emoji table.
void InstallEmojiLookup() {
    struct Emojis final : EmojiNames {
        std::optional<std::string> Resource(std::string_view shortName) override {
            if (const Emoji* row = EmojiModel::Instance().GetEmoji(shortName)) return row->resource;
            return std::nullopt;
        }
    };
    Ports::Provide<EmojiNames>("chat", std::make_shared<Emojis>());
    Ports::Provide<EmojiPictures>("chat", std::make_shared<EmojiPicturesById>());
}

// Each showing of the main screen starts the chats the server pushed.
void InstallMainScreen() {
    Ports::ProvideEntry<StartPushedChats>("chat", [](const StartPushedChats&) {
        if (DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>()) proxy->RequestPushDialogue();
    });
}

// Entering the game opens the new-message top bar, which stays for the run.
void InstallTopBar() {
    Ports::ProvideEntry<OpenMessageTopBar>(
        "chat", [](const OpenMessageTopBar&) { UIMgr::OpenPanel<MessageTopBarPanel>(UILevel::AlwayTop); });
    // A starting guide step hides the bars without closing them.
    Ports::ProvideEntry<GuideHideMessageBar>("chat", [](const GuideHideMessageBar&) {
        if (MessageTopBarPanel* bar = UIMgr::GetPanel<MessageTopBarPanel>()) bar->SetFakeHide();
    });
}

}  // namespace

void ChatFeature::OpenWhispers(int chrId) {
    // A toy not yet there shows a notice; otherwise the whispers are fetched and the player opens
    // with them.
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto record = player ? player->GetCharacterInfoById(chrId) : nullptr;
    if (record && record->whisper_state() == -1) {
        MessageTips::Show(std::string("低语暂未开启"));
        return;
    }
    WhisperProxy* whispers = ProxyManager::GetProxy<WhisperProxy>();
    if (!whispers) return;
    whispers->RequestWhisperData(chrId, [chrId] {
        auto data = std::make_shared<WhisperPanelData>();
        data->chrId = chrId;
        UIMgr::OpenPanel<WhisperPanel>(UILevel::Level2, data);
    });
}

void ChatFeature::Install() {
    Ports::Use<OpenCharacterRename>("chat");  // the chat screen's rename button
    ProxyManager::RegisterService<WhisperProxy>(WhisperProxy::NAME);
    ProxyManager::RegisterService<DialogueProxy>(DialogueProxy::NAME);
    InstallDialogueRecords();
    Ports::Use<GuideRunning>("chat");
    InstallEmojiLookup();
    InstallMainScreen();
    InstallTopBar();
    NORVANE_LINK_PANEL(MessageStylePanel);
    NORVANE_LINK_PANEL(MessageChatPanel);
    NORVANE_LINK_PANEL(MessageListPanel);
    Ports::ProvideEntry<OpenMessageList>("chat", [](const OpenMessageList&) {
        UIMgr::OpenPanel<MessageListPanel>(UILevel::Level1, {}, {}, {}, true);
    });
    NORVANE_LINK_PANEL(MessageTopBarPanel);
    NORVANE_LINK_PANEL(MessageRecordPanel);
    NORVANE_LINK_PANEL(MessageRecordChatPanel);
    NORVANE_LINK_PANEL(WhisperPanel);
    NORVANE_LINK_PANEL(WhisperListPanel);
    CharacterItem::RegisterType();
    PlayerItem::RegisterType();
    SystemInfoItem::RegisterType();
    MsgDynBubble::RegisterType();
    MsgStyleItem::RegisterType();
    WhisperBubble::RegisterType();
    TopicInfoItem::RegisterType();
    MessageItem::RegisterType();
    MessageRecordItem::RegisterType();
    WhisperListItem::RegisterType();
}

}  // namespace Norvane
