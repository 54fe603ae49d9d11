/*
 * Takes a pool type, reads the player's level and turns the pool and rate tables into texts and
 * two lists of rows. InitUI does all the filling in one pass, and both lists go through FillList,
 * which is told them apart by a description type of 1 or 2. A pool or rate row that is not found
 * leaves blank texts or an empty list, and the panel stays open. Both buttons end in OnCloseClick.
 */
#include "cards/draw/DrawCardPublicPanel.h"

#include "cards/draw/DrawCardPublicDetailView.h"
#include "cards/draw/LotteryDescModel.h"
#include "cards/draw/LotteryInfoModel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DrawCardPublicPanel)

void DrawCardPublicPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void DrawCardPublicPanel::InitUI(const UIDataPtr& data) {
    mData = std::dynamic_pointer_cast<DrawCardPublicPanelData>(data);
    // Data that is null or of another type casts to null; a default object takes its place so that
    // mData->type can be read below, as pool 0.
    if (!mData) mData = std::make_shared<DrawCardPublicPanelData>();
    using PP = PanelParts;
    title = PP::Get<Engine::Text>(this, "title");
    content_1 = PP::Get<Engine::Text>(this, "content_1");
    title_1 = PP::Get<Engine::Text>(this, "lists/title_1");
    title_2 = PP::Get<Engine::Text>(this, "lists/title_2");
    sub_title_1 = PP::Get<Engine::Text>(this, "lists/sub_title_1");
    sub_title_2 = PP::Get<Engine::Text>(this, "lists/sub_title_2");
    detail_1_temple = PP::Get<DrawCardPublicDetailView>(this, "lists/list_1/detail_1_temple");
    detail_2_temple = PP::Get<DrawCardPublicDetailView>(this, "lists/list_2/detail_2_temple");
    cover = PP::Get<Engine::Button>(this, "cover");
    confirm = PP::Get<Engine::Button>(this, "confirm");
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const int level = player ? player->GetLevel() : 0;
    const LotteryInfo* pool = LotteryInfoModel::Instance().GetLotteryInfoById(mData->type);
    PP::SetText(title, pool ? pool->name : std::string());
    PP::SetText(content_1, pool ? pool->deseRule : std::string());
    PP::SetText(title_2, DocModel::Instance().GetDocFormatById(kLevelDoc, level));
    FillList(detail_1_temple, level, mData->type, 1);
    FillList(detail_2_temple, level, mData->type, 2);
    // Runs after both FillList calls, so the group that holds title_1 and the lists is fixed up
    // with its rows in place.
    if (title_1 && title_1->transform()->parent()) UIChildren::FixLayoutGroup(title_1->transform()->parent()->gameObject());
    // The templates are patterns and carry no rates, so they are hidden, but only after FillList
    // has used them.
    PP::SetShown(detail_1_temple, false);
    PP::SetShown(detail_2_temple, false);
}

void DrawCardPublicPanel::FillList(DrawCardPublicDetailView* templ, int level, int type, int descType) {
    const LotteryDesc* row = LotteryDescModel::Instance().GetLotteryDesc(level, type, descType);
    if (!row) ShowLog("no published rates for pool " + std::to_string(type) + " list " + std::to_string(descType));
    // The text is split into key and value pairs: "SSR:2%,SR:10%" gives SSR with 2% and SR with
    // 10%. The decltype names the splitter's return type without calling it, so a missing row
    // gives an empty collection of the same type and 0 rows are asked for.
    const auto pairs = row ? StringHelper::String2StringDict(row->desc) : decltype(StringHelper::String2StringDict("")){};
    UIRows::FillGroupView<DrawCardPublicDetailView>(templ, static_cast<int>(pairs.size()),
                                                        [&pairs](int i, DrawCardPublicDetailView* view) {
                                                            // pairs is a local captured by reference, so this
                                                            // callback must run before FillList returns and must
                                                            // not be kept.
                                                            const auto& [key, value] = pairs[static_cast<std::size_t>(i)];
                                                            view->Init(key, value);
                                                        });
}

void DrawCardPublicPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover, this, [this] { OnCloseClick(); });
    UIInput::AddOnClickEvent(confirm, this, [this] { OnCloseClick(); });
}

void DrawCardPublicPanel::OnCloseClick() { CloseSelf(false); }

}  // namespace Norvane
