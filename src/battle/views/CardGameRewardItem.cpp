/*
 * Lays out a quest reward row, fills it from a task and requests the reward when its button is
 * clicked. BuildParts makes the parts and Bind finds them by the same paths, so a path must be
 * changed in both. InitItem attaches the click once, while SetItemData may run many times. They
 * share `_TaskData`: a click claims whichever task the row holds at that moment, and does nothing
 * when it holds none.
 */
#include "battle/views/CardGameRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "battle/data/CardGameProxy.h"
#include "battle/data/CardsQuestModel.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mail/DialogItems.h"
#include "protocol/SprotoType/TaskData.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

// A task qualifies only when its quest exists and the reward converts to at least one item, so
// that the row has an icon and count to show.
bool CardGameRewardItem::CanShow(const SprotoType::TaskData& task) {
    const CardsQuest* quest = CardsQuestModel::Instance().GetCardsQuestById(task.id());
    return quest && !RewardModel::Instance().ConvertToItem(quest->reward).empty();
}

void CardGameRewardItem::BuildParts(Engine::GameObject* row) {
    // The row (690 x 200) reads from the left: the reward's icon and count, the quest's texts,
    // then the claim button or the state that stands in its place.
    auto place = [row](const char* path, Engine::Vector2 size, Engine::Vector2 at) {
        Engine::GameObject* part = PanelParts::Find<Engine::GameObject>(row, path);
        if (auto* rect = part ? dynamic_cast<Engine::RectTransform*>(part->transform()) : nullptr) {
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(at);
        }
    };
    // The texts are display only; with raycasts off they do not catch clicks.
    for (const char* text : {"itemnum", "questtitle", "questdesc", "rewarddesc", "questprogress"})
        PanelParts::Get<Engine::Text>(row, text)->SetRaycastTarget(false);
    PanelParts::Get<Engine::Image>(row, "itemicon");
    PanelParts::Get<Engine::GameObject>(row, "itemnumbg");
    PanelParts::Get<Engine::GameObject>(row, "state1", PanelParts::kHidden);
    PanelParts::Get<Engine::GameObject>(row, "state2");
    PanelParts::ImageOf(PanelParts::Get<Engine::Button>(row, "state2/getRewardBtn"));
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(row, "state2"), false);
    PanelParts::Get<Engine::GameObject>(row, "state3", PanelParts::kHidden);
    // With centred anchors and pivots the columns do not overlap: the icon spans -330 to -190, the
    // texts -180 to 140 and the states 140 to 320, inside a half width of 345. The text lines run
    // from 82 down to -98, inside a half height of 100.
    place("itemicon", {140, 140}, {-260, 10});
    place("itemnumbg", {140, 36}, {-260, -70});
    place("itemnum", {140, 36}, {-260, -70});
    place("questtitle", {320, 44}, {-20, 60});
    place("questdesc", {320, 40}, {-20, 10});
    place("rewarddesc", {320, 40}, {-20, -40});
    place("questprogress", {320, 36}, {-20, -80});
    for (const char* state : {"state1", "state2", "state3"}) place(state, {180, 90}, {230, 0});
    // This position is relative to state2, not the row, so a zero offset with the same size makes
    // the button fill it.
    place("state2/getRewardBtn", {180, 90}, {0, 0});
}

void CardGameRewardItem::Bind() {
    Engine::GameObject* root = gameObject();
    // `itemicon` stands for the whole set: once it is bound the rest is taken as bound too. Clear
    // resets it with the others, so the next Bind looks them all up again.
    if (itemicon) return;
    itemicon = PanelParts::Get<Engine::Image>(root, "itemicon");
    itemnumbg = PanelParts::Get<Engine::GameObject>(root, "itemnumbg");
    itemnum = PanelParts::Get<Engine::Text>(root, "itemnum");
    questtitle = PanelParts::Get<Engine::Text>(root, "questtitle");
    questdesc = PanelParts::Get<Engine::Text>(root, "questdesc");
    rewarddesc = PanelParts::Get<Engine::Text>(root, "rewarddesc");
    questprogress = PanelParts::Get<Engine::Text>(root, "questprogress");
    state1 = PanelParts::Get<Engine::GameObject>(root, "state1");
    state2 = PanelParts::Get<Engine::GameObject>(root, "state2");
    state3 = PanelParts::Get<Engine::GameObject>(root, "state3");
    getRewardBtn = PanelParts::Get<Engine::Button>(root, "state2/getRewardBtn");
}

void CardGameRewardItem::Clear() {
    itemicon = nullptr;
    itemnumbg = nullptr;
    itemnum = questtitle = questdesc = rewarddesc = questprogress = nullptr;
    state1 = state2 = state3 = nullptr;
    getRewardBtn = nullptr;
}

void CardGameRewardItem::InitItem() {
    Bind();
    // Bind has to come first, or there would be no button to attach to. The handler reads the task
    // when clicked, so new data needs no new handler.
    UIInput::AddOnClickEvent(getRewardBtn.Get(), this, [this] { OnGetRewardBtnClick(); });
}

void CardGameRewardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    const auto* task = std::any_cast<std::shared_ptr<SprotoType::TaskData>>(&data);
    // Data of another type sets the task to null, so a click cannot claim the task the row held
    // before.
    _TaskData = task ? *task : nullptr;
    _CardsQuest = _TaskData ? CardsQuestModel::Instance().GetCardsQuestById(_TaskData->id()) : nullptr;
    if (!_TaskData || !_CardsQuest) return;
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(_CardsQuest->reward);
    // Only the first item of the reward is shown; the test is needed because front() on an empty
    // list is undefined.
    if (!items.empty()) {
        const Item* row = ItemModel::Instance().GetItemById(items.front().item_id);
        AtlasManager* atlas = AtlasManager::Instance();
        auto sprite = row && atlas ? atlas->GetIconById(row->icon) : nullptr;
        if (Engine::Image* icon = itemicon.Get()) {
            if (sprite) icon->SetSprite(sprite->name, sprite->size);
            // Sizes the icon to its picture, replacing the 140 x 140 given in BuildParts.
            icon->SetNativeSize();
        }
        PanelParts::SetText(itemnum.Get(), fmt::format("{}", items.front().count));
    }
    PanelParts::SetText(questtitle.Get(), _CardsQuest->name);
    PanelParts::SetText(questdesc.Get(), _CardsQuest->requestContent);
    PanelParts::SetText(rewarddesc.Get(), _CardsQuest->rewardContent);
    // Only quests of type 3 show a count: a success_num of 5 reads "当前已治愈5张". Other types set an
    // empty text, which wipes the count left by an earlier task in a reused row.
    PanelParts::SetText(questprogress.Get(),
                        _CardsQuest->type == 3 ? fmt::format("当前已治愈{}张", _TaskData->success_num()) : std::string());
    const int status = _TaskData->status();
    // At most one state shows. Status 1 shows the claim button, and a status outside 0 to 2 hides
    // all three.
    PanelParts::SetShown(state1.Get(), status == 0);
    PanelParts::SetShown(state2.Get(), status == 1);
    PanelParts::SetShown(state3.Get(), status == 2);
}

void CardGameRewardItem::OnGetRewardBtnClick() {
    CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    if (!proxy || !_TaskData) return;
    // The callback captures nothing from the row, so the reply can arrive after the row is gone.
    // The row's state is not changed here; it follows when SetItemData runs with the new status.
    proxy->RequestGetCardReward(_TaskData->id(), [](const CardGameProxy::ItemList& items) {
        MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(items));
    });
}

}  // namespace Norvane
