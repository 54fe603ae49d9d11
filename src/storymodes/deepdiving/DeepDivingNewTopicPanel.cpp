/*
 * Lists the topics a reading gave and can lead the player straight into the chat with that
 * character. InitUI clones one template row per topic item and raises nested canvases above the
 * panel's own. "Later" only closes the panel, while "now" also closes the chapter page, gathers
 * records and topics from the proxies and opens the chat with them. A proxy that is not there
 * leaves its share of the chat data empty, and the chat is opened all the same.
 */
#include "storymodes/deepdiving/DeepDivingNewTopicPanel.h"

#include "articles/service/ArticleCardProxy.h"
#include "chat/conversation/MessageChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DeepDivingNewTopicPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingNewTopicPanelData>(data);
    // An empty data object stands in for missing data, so the code below and OnNowClick can read
    // roleId (0) and topics (none) without a check.
    if (!mData) mData = std::make_shared<DeepDivingNewTopicPanelData>();
    Engine::GameObject* root = gameObject();
    tip_ = PanelParts::Get<Engine::Text>(root, "content/tip");
    later_ = PanelParts::Get<Engine::Button>(root, "content/later");
    now_ = PanelParts::Get<Engine::Button>(root, "content/now");
    // Nested canvases have orders relative to the panel, so the panel's own order is added: with
    // 200 on the panel, a child at 3 becomes 203. The own canvas is skipped because raising it
    // would change the amount added to the ones after it.
    if (auto* own = root->GetComponent<Engine::Canvas>())
        for (auto* canvas : root->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + own->sortingOrder());
    const Character* character = CharacterModel::Instance().GetCharacterById(mData->roleId);
    if (Engine::Text* t = tip_.Get()) t->SetText(DocModel::Instance().GetDocFormatById(kDocNewTopic, character ? character->name : std::string()));
    Engine::GameObject* topics = PanelParts::Find<Engine::GameObject>(root, "content/topics");
    Engine::GameObject* temple = topics ? PanelParts::Find<Engine::GameObject>(topics, "topic_temple") : nullptr;
    // Also covers a missing topics object, since the template is looked up only inside it; topics
    // is therefore not null below.
    if (!temple) return;
    for (const RewardItem& item : mData->topics) {
        const Item* row = ItemModel::Instance().GetItemById(item.item_id);
        // An item without a table row still gets its line, with an empty text.
        const std::string name = row ? row->name : std::string();
        Engine::GameObject* copy = Engine::Instantiate(*temple, topics);
        copy->SetName(name);
        copy->SetActive(true);
        if (auto* text = PanelParts::Get<Engine::Text>(copy, "topic")) text->SetText(name);
    }
    if (auto* rect = topics->GetComponent<Engine::RectTransform>()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Only the copies are meant to be seen. They were activated one by one, so hiding the template
    // leaves them showing.
    temple->SetActive(false);
}

// Uses the buttons InitUI stored, so it has to run after it.
void DeepDivingNewTopicPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(later_.Get(), this, [this] { OnLaterClick(); });
    UIInput::AddOnClickEvent(now_.Get(), this, [this] { OnNowClick(); });
}

void DeepDivingNewTopicPanel::OnLaterClick() { CloseSelf(false); }

void DeepDivingNewTopicPanel::OnNowClick() {
    // Read before CloseSelf, so that nothing after the close depends on the panel's members.
    const int chr = mData->roleId;
    CloseSelf(false);
    UIMgr::ClosePanel("DeepDivingChapterPanel", false);
    DialogueProxy* chat = ProxyManager::GetProxy<DialogueProxy>();
    std::vector<ChatRecordPtr> all;
    if (chat)
        if (auto* records = chat->GetChatRecords(chr)) all = *records;
    auto data = std::make_shared<MessageChatPanelData>();
    // Start of the last five records: 12 records give 7, so 7 to 11 are taken; 3 records give 0,
    // so all are taken. The size is compared first because the unsigned subtraction would wrap
    // around with fewer than five.
    const std::size_t from = all.size() > static_cast<std::size_t>(kRecentRecords) ? all.size() - kRecentRecords : 0;
    data->_TheThreeTopicOfTheLast.assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto character = player ? player->GetCharacterInfoById(chr) : nullptr;
    ArticleCardProxy* cards = ProxyManager::GetProxy<ArticleCardProxy>();
    // Story topics need the character's last read id, so they are skipped when the character is
    // unknown. They come first in the list; the chat's own topics are appended below.
    if (cards && character) data->_TheTopicList = cards->GetTheTopicOfTheLastStory(character->last_readed_arrt_id());
    if (chat) {
        auto more = chat->GetTopics(chr);
        data->_TheTopicList.insert(data->_TheTopicList.end(), more.begin(), more.end());
    }
    data->_CharacterInfo = character;
    data->_AllChatRecordList = all;
    UIMgr::OpenPanel<MessageChatPanel>(UILevel::Level2, data, false);
}

void DeepDivingNewTopicPanel::ClearUIComponents() {
    tip_ = nullptr;
    later_ = nullptr;
    now_ = nullptr;
}

Engine::Text* DeepDivingNewTopicPanel::tip() const { return tip_.Get(); }

NORVANE_REGISTER_PANEL(DeepDivingNewTopicPanel)

}  // namespace Norvane
