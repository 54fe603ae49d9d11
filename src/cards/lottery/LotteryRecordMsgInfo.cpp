/*
 * Pages through the history entries with a fixed set of ten rows that are refilled for each page.
 * SetData keeps the entries, works out the number of pages and shows the first; the page buttons
 * move curPage within its bounds and draw again. Closing hides the box and tells the opener
 * through the callback given with the data.
 */
#include "cards/lottery/LotteryRecordMsgInfo.h"

#include "cards/lottery/LotteryRecordItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include <algorithm>
#include <fmt/format.h>
#include "protocol/SprotoType/CardLotteryHistoryData.h"
#include "tables/DocModel.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void LotteryRecordMsgInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    // A part that has no Button component is given one, so that the click handlers below have
    // something to attach to.
    auto button = [this](const char* path) {
        auto* b = PanelParts::Get<Engine::Button>(this, path);
        if (!b) b = PanelParts::Get<Engine::GameObject>(gameObject(), path)->AddComponent<Engine::Button>();
        return b;
    };
    BackBtn = button("BackBtn");
    PrvBtn = button("PrvBtn");
    NextBtn = button("NextBtn");
    titleText = PanelParts::Get<Engine::Text>(this, "titleText");
    tips1Text = PanelParts::Get<Engine::Text>(this, "tips1Text");
    tips2Text = PanelParts::Get<Engine::Text>(this, "tips2Text");
    pageText = PanelParts::Get<Engine::Text>(this, "pageText");
    Items.clear();
    for (int i = 0; i < kPageSize; ++i) {
        auto* row = PanelParts::Get<Engine::GameObject>(this, fmt::format("Items/Item{}", i));
        Items.push_back(row->GetOrAddComponent<LotteryRecordItem>());
    }
    // The paging parts stay hidden until SetData knows how many pages there are.
    PanelParts::SetShown(PrvBtn, false);
    PanelParts::SetShown(NextBtn, false);
    PanelParts::SetShown(pageText, false);
    const DocModel& docs = DocModel::Instance();
    PanelParts::SetText(titleText, docs.GetDocContentById(2026));
    PanelParts::SetText(tips1Text, docs.GetDocContentById(2027));
    PanelParts::SetText(tips2Text, docs.GetDocContentById(2028));
    UIInput::AddOnClickEvent(BackBtn, this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(PrvBtn, this, [this] { OnPrvBtnClick(); });
    UIInput::AddOnClickEvent(NextBtn, this, [this] { OnNextBtnClick(); });
}

void LotteryRecordMsgInfo::SetData(const sproto::RecordList<SprotoType::CardLotteryHistoryData>& data, int total,
                                   std::function<void()> callback) {
    Bind();
    // A missing list counts as an empty one, and null entries are dropped here, so ShowPage can
    // dereference what is kept.
    historyDatas.clear();
    if (data)
        for (const auto& entry : *data)
            if (entry) historyDatas.push_back(entry);
    closeCb = std::move(callback);
    curPage = 0;
    // The pages count the entries received, up to the server's total: a total that promises more
    // than arrived makes no empty pages.
    const int rows = std::min(total, static_cast<int>(historyDatas.size()));
    // Rounds up: a total of 25 with 12 entries received gives 12 rows and (12 + 9) / 10 = 2 pages.
    totalPage = rows > 0 ? (rows + kPageSize - 1) / kPageSize : 0;
    ShowPage(0);
}

// The buttons and the label go by curPage but the rows by the argument, so callers set curPage
// first and pass the same number.
void LotteryRecordMsgInfo::ShowPage(int page) {
    PanelParts::SetShown(PrvBtn, curPage != 0 && totalPage > 1);
    PanelParts::SetShown(NextBtn, totalPage > 1 && curPage + 1 != totalPage);
    PanelParts::SetShown(pageText, totalPage != 0);
    PanelParts::SetText(pageText, fmt::format("第{0}/{1}页", curPage + 1, totalPage));
    for (int i = 0; i < kPageSize; ++i) {
        // On page 1, row 3 is entry 13; with 12 entries it is past the end, and the row is hidden
        // instead of keeping the last page's card.
        const std::size_t at = static_cast<std::size_t>(page) * kPageSize + static_cast<std::size_t>(i);
        LotteryRecordItem* row = Items[static_cast<std::size_t>(i)];
        const bool has = at < historyDatas.size();
        PanelParts::SetShown(row, has);
        if (has) row->SetData(*historyDatas[at]);
    }
}

void LotteryRecordMsgInfo::OnPrvBtnClick() {
    if (--curPage < 0) {
        curPage = 0;
        return;
    }
    ShowPage(curPage);
}

void LotteryRecordMsgInfo::OnNextBtnClick() {
    // On the last of 3 pages curPage goes from 2 to 3, is put back to 2, and nothing is redrawn.
    if (++curPage > totalPage - 1) {
        curPage = totalPage - 1;
        return;
    }
    ShowPage(curPage);
}

void LotteryRecordMsgInfo::OnBackBtnClick() {
    // Hidden before the callback, so the opener restores its view with the box already gone.
    gameObject()->SetActive(false);
    if (closeCb) closeCb();
}

}  // namespace Norvane
