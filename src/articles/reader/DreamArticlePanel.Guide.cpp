// The reader's guide steps: whether a step may start, what it points at and the scan it runs,
// and the keywords of the revealed blocks it moves to and marks.
#include "articles/reader/DreamArticlePanel.h"

#include "articles/views/BlockItemView.h"
#include "articles/views/FunctionBlockItemView.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "items/followups/DreamArticlePanelData.h"
#include "tables/GuideActionModel.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

constexpr const char* kGuideTarget = "Prefabs/GuideAdapt/GuideTarget";

// The comma-separated field of the step's UI data (0 when missing).
int Field(const std::string& data, std::size_t index) {
    // Skips index commas, then reads up to the next comma or the end. For "12,7" field 0 is 12 and
    // field 1 is 7; field 2 finds no second comma and gives 0.
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = data.find(',', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    const std::size_t end = data.find(',', start);
    return StringHelper2::ToInt(std::string_view(data).substr(start, end == std::string::npos ? std::string::npos : end - start), 0);
}

}  // namespace

// The block views of the content whose own position lies above the judge line.
static std::vector<BlockItemView*> RevealedViews(const DreamArticlePanel& reader) {
    std::vector<BlockItemView*> out;
    Engine::RectTransform* content = reader.m_ItemContent.Get();
    Engine::GameObject* judge = reader.line.Get();
    // Without the content or the judge line no block counts as revealed, so keyword checks fail
    // and marks are not placed.
    if (!content || !judge) return out;
    const float judgeY = judge->transform()->position().y;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Engine::Transform* child = content->GetChild(i);
        // A larger y is higher on the page. The test uses the block's position alone, so a tall
        // block counts as a whole once that point has passed the line.
        if (auto* view = child->gameObject()->GetComponent<BlockItemView>(); view && child->position().y > judgeY) out.push_back(view);
    }
    return out;
}

bool DreamArticlePanel::IsKeyWordShow(int id) const {
    for (BlockItemView* view : RevealedViews(*this))
        if (view->IsKeyWordShow(id)) return true;
    return false;
}

// Searches all block views, revealed or not, unlike IsKeyWordShow, and takes the first that
// reports the keyword. An unknown keyword gives 0.
float DreamArticlePanel::GetKeyWordOffset(int id) const {
    for (const auto& ref : blockItems)
        if (BlockItemView* view = ref.Get())
            if (auto [offset, found] = view->GetKeyWordOffset(id); found) return offset;
    return 0;
}

void DreamArticlePanel::MoveToKeyWord(int id) {
    // The opening may still be tweening the content to the saved position under this id; left
    // running, it would overwrite the move made below.
    Engine::Tweens::Kill("move to last pos");
    if (Engine::RectTransform* content = m_ItemContent.Get()) {
        Engine::Vector3 p = content->localPosition();
        // The move is relative to where the content stands: an offset of 240 raises it by 250, and
        // a keyword that is not found still moves it by 10.
        p.y += GetKeyWordOffset(id) + 10;
        content->SetLocalPosition(p);
    }
}

void DreamArticlePanel::AddKeyWordBg(int id, const std::string& path, const std::string& name) {
    for (BlockItemView* view : RevealedViews(*this)) view->AddKeyWordBg(id, path, name);
}

// Tells whether the step may start now, and prepares the page for it. No action, or a step without
// a case here, may start at once.
bool DreamArticlePanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    if (!step) return true;
    switch (step->id) {
        case 80001: {
            // Both buttons are hidden before the readiness test, so they stay hidden while the
            // step is held back.
            PanelParts::SetShown(backBtn.Get(), false);
            PanelParts::SetShown(searchStart.Get(), false);
            const int keyword = Field(step->actionUIData, 1);
            if (!m_openingFinish || !IsKeyWordShow(keyword)) return false;
            // Scrolling is locked so that the keyword stays where the guide points; step 80003
            // unlocks it in HandleGuideAction.
            SetScrollRectEnable(false);
            MoveToKeyWord(keyword);
            AddKeyWordBg(keyword, kGuideTarget, "GuideTarget");
            return true;
        }
        case 80002:
            // Here the whole UI data is the keyword number, while 80001 keeps the keyword in its
            // second field. The search button hidden by 80001 comes back.
            MoveToKeyWord(StringHelper2::ToInt(step->actionUIData, 0));
            PanelParts::SetShown(searchStart.Get(), true);
            return true;
        case 80003:
        case 90001: PanelParts::SetShown(backBtn.Get(), false); return true;
        case 100001: PanelParts::SetShown(backBtn.Get(), false); return m_openingFinish && IsArticleShowEnd();
        case 1200001: {
            // Besides a finished opening and a fully shown article, this step needs at least one
            // MEMORY_CLIFF block among the views.
            bool cliff = false;
            for (const auto& ref : blockItems)
                if (BlockItemView* v = ref.Get(); v && v->blockType == BlockType::MEMORY_CLIFF) cliff = true;
            return m_openingFinish && IsArticleShowEnd() && cliff;
        }
        case 1200002: return m_openingFinish && IsArticleShowEnd();
        case 280001: return m_openingFinish && mData && mData->use_scan_buff;
        default: return true;
    }
}

Engine::RectTransform* DreamArticlePanel::HandleGuideUIData(const GuideAction* action, const std::string& uidata) {
    const GuideAction* step = action;
    const int id = step ? step->id : 0;
    // A given action supplies its own UI data and uidata is ignored; without one, id is 0 and
    // uidata is read as a list item id in the default case.
    const std::string& data = step ? step->actionUIData : uidata;
    switch (id) {
        // The first field is the list item to point at; HandleGuideStart reads the keyword from
        // the second.
        case 80001: return GetListItemById(Field(data, 0));
        case 80002:
        case 280001: return rectTransform();
        case 100001:
        case 1200001:
        case 1200002:
            // Points at the first function block in child order, or at nothing when the content
            // has none.
            if (Engine::RectTransform* content = m_ItemContent.Get())
                for (std::size_t i = 0; i < content->childCount(); ++i)
                    if (content->GetChild(i)->gameObject()->GetComponent<FunctionBlockItemView>())
                        return dynamic_cast<Engine::RectTransform*>(content->GetChild(i));
            return nullptr;
        default: return GetListItemById(StringHelper2::ToInt(data, 0));
    }
}

bool DreamArticlePanel::HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) {
    const GuideAction* step = action;
    const int id = step ? step->id : 0;
    ShowLog(fmt::format("HandleGuideAction {0}", id));
    if (id == 80003) {
        // Scans at the current pointer position without asking for scan mode, unlike
        // OnArticleClick, then sets the buttons the same way.
        ScanItems();
        PanelParts::SetShown(searchStart.Get(), true);
        PanelParts::SetShown(searchCancel.Get(), false);
        // ScanItems returns early without an article proxy, before it would restore scrolling, so
        // it is turned on here as well.
        SetScrollRectEnable(true);
        if (callback) callback();
    } else {
        UIPanel::HandleGuideAction(action, target, std::move(callback));
    }
    return true;
}

}  // namespace Norvane
