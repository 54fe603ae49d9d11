/*
 * Draws the case list and turns taps on it into an open case board, a hint about the story chapter
 * still needed, or the notebook. InitUI collects the parts, pairs the line images with their
 * thresholds and places one view per case button, and only then asks UpdateInfo for the first
 * drawing. UpdateInfo runs again on each detective update and passes the cases to DrawCase one by
 * one in table order. DrawCase sets a case's look and tap handler and, for an open case, recolours
 * the shared lines. The update subscription lasts from RegisterUIEvent to OnClose.
 */
#include "storymodes/detective/DetectiveSectionPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "mail/NoteProxy.h"
#include "mail/NotebookPanel.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveMainPanel.h"
#include "storymodes/detective/DetectiveSectionChapterView.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "storymodes/detective/DetectiveUi.h"
#include "tables/ArticleAttrModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

using namespace detective;

namespace {

// Names and thresholds belong together by index, so a line added here needs its threshold at the
// same place below. A line is lit when the sort of the deciding open case reaches its threshold:
// sort 2 lights line_1 and line_1_sub, sort 4 lights all eight, and sort 1 lights none.
constexpr const char* kLines[] = {"line_1", "line_1_sub", "line_2", "line_2_sub",
                                  "line_3", "line_3_sub", "line_4", "line_4_sub"};
constexpr int kThresholds[] = {2, 2, 3, 3, 4, 4, 4, 4};

}  // namespace

void DetectiveSectionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DetectiveSectionPanelData>(data);
    Engine::GameObject* root = gameObject();
    // The back callback goes through this reference and does nothing once the panel can no longer
    // be reached.
    Engine::Ref<DetectiveSectionPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* panel = self.Get()) panel->OnBack();
                                                      }),
                                     transform());
    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    UIEffects::AddEffect("Effect_BG_BagPanel", cover_->transform(), this);
    notebook_ = PanelParts::Get<Engine::Button>(root, "notebook");

    lines_.clear();
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        Engine::Image* line = PanelParts::Get<Engine::Image>(root, kLines[i]);
        // Lines start unlit because DrawCase recolours them only for open cases. With no open case
        // this colour is what stays on screen.
        line->SetColor(kLineOff);
        lines_.emplace_back(line, kThresholds[i]);
    }

    chapter_temple_ = PanelParts::Get<DetectiveSectionChapterView>(root, "chapter_temple");
    chapterViews_.clear();
    UIRows::FillGroupView<DetectiveSectionChapterView>(
        chapter_temple_.Get(), kCases, [this, root](int i, DetectiveSectionChapterView* view) {
            // DrawCase reads the view's parts, so they are bound here before the view is stored.
            // Binding twice does no harm, as Bind returns early the second time.
            view->Bind();
            chapterViews_.emplace_back(view);
            // The layout's places count from 1, so view 0 goes under chapter_1_reference and view
            // 3 under chapter_4_reference.
            auto* place = PanelParts::Get<Engine::Transform>(root, fmt::format("chapter_{}_reference", i + 1));
            UIChildren::SetParent(view->transform(), place);
        });
    SetShown(chapter_temple_.Get(), false);
    // The first drawing has to come last, since it needs both the views and the lines filled
    // above.
    UpdateInfo();
}

void DetectiveSectionPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(notebook_.Get(), this, [this] { OnnotebookClick(); });
    subscriptions_.Listen<&DetectiveSectionPanel::OnDetectiveDataUpdate>(GameSystemEvents::OnDetectiveDataUpdate, this);
}

void DetectiveSectionPanel::OnDetectiveDataUpdate(int, const EventArgs&) { UpdateInfo(); }

// A position is drawn only if it has both a case row and a view. The first one lacking either ends
// the loop, so later positions keep the look they had.
void DetectiveSectionPanel::UpdateInfo() {
    const auto cases = DetectiveThemeModel::Instance().GetDetectiveThemesByType(1);
    for (int i = 0; i < kCases; ++i) {
        // Fewer cases than buttons: the rest keep the template's look and react to nothing.
        if (i >= static_cast<int>(cases.size())) break;
        if (i >= static_cast<int>(chapterViews_.size()) || !chapterViews_[static_cast<std::size_t>(i)]) {
            ShowLog(fmt::format("no view for case position {}; drawing stops", i + 1));
            break;
        }
        DrawCase(i);
    }
}

// The position must be valid in both the case rows and chapterViews_. UpdateInfo checks this
// beforehand and nothing here checks it again.
void DetectiveSectionPanel::DrawCase(int position) {
    const DetectiveTheme* row = DetectiveThemeModel::Instance().GetDetectiveThemesByType(1)[static_cast<std::size_t>(position)];
    DetectiveSectionChapterView* view = chapterViews_[static_cast<std::size_t>(position)].Get();
    const bool open = CommonDetective::IsDetectiveUnlock(row->id);
    if (Engine::Button* button = view->button.Get()) {
        SetSprite(button->gameObject()->GetOrAddComponent<Engine::Image>(),
                  open ? "Detective_btn_reasoningCheckpoint" : "Detective_btn_reasoningCheckpoint_gray", false);
    }
    // The sort value picks the pictures, so sort 1 gives the icon name ending in "iconlabel01".
    SetSprite(view->icon.Get(), "Detective_btn_reasoningCheckpoint_iconlabel0" + std::to_string(row->sort));
    SetSprite(view->name.Get(), "Detective_btn_reasoningCheckpoint_txt0" + std::to_string(row->sort));
    SetShown(view->locked.Get(), !open);
    SetShown(view->unlock.Get(), open);

    // The tap handler keeps ids and the open flag by value and looks the rows up again when
    // tapped. The flag is the one from this drawing, so a case that opens later reacts as open
    // only after the next redraw.
    const int caseId = row->id;
    const int articleId = row->articleId;
    UIInput::AddOnClickEvent(
        view->button.Get(), this,
        [caseId, articleId, open] {
            if (!open) {
                // The article's chp value becomes the chapter number in the hint, written in
                // Chinese: 3 gives "三". Without an article row the number falls back to 0.
                const ArticleAttr* article = ArticleAttrModel::Instance().GetArticleAttrById(articleId);
                TipDoc(kDocLockedCase, {StringHelper::Number2Chinese(
                                            article ? article->chp : 0,
                                            [](int id) { return DocModel::Instance().GetDocContentById(id); })});
                return;
            }
            const DetectiveTheme* theme = DetectiveThemeModel::Instance().GetDetectiveThemeById(caseId);
            if (!theme) return;
            auto data = std::make_shared<DetectiveMainPanelData>();
            data->data = theme;
            UIMgr::OpenPanel<DetectiveMainPanel>(UILevel::Level1, data, {}, {}, false, true);
        },
        true);
    // A locked case must not touch the lines, or it would overwrite the colours set by an open
    // case before it.
    if (!open) return;
    // Each open case recolours every line, so the last open case in table order decides.
    for (auto& [line, threshold] : lines_)
        if (Engine::Image* image = line.Get()) image->SetColor(row->sort >= threshold ? kLineOn : kLineOff);
}

void DetectiveSectionPanel::OnnotebookClick() {
    auto data = std::make_shared<NotebookPanelData>();
    // Without a note proxy the notebook still opens, with the notes its data starts with.
    if (auto* notes = ProxyManager::GetProxy<NoteProxy>()) data->notes = notes->GetNotes();
    UIMgr::OpenPanel<NotebookPanel>(UILevel::Level1, data, {}, {}, false, true);
}

void DetectiveSectionPanel::OnBack() { CloseSelf(false); }

void DetectiveSectionPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    // The base class has to take the texture first, because the cover reads it back through
    // blurTexture() and the parameter is moved from after this call. With no texture the cover
    // gets an empty name.
    UIPanel::InitBlurTexture(std::move(texture));
    if (auto* image = cover_.Get()) image->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void DetectiveSectionPanel::OnClose() {
    subscriptions_.End(GameSystemEvents::OnDetectiveDataUpdate);
    UIPanel::OnClose();
}

void DetectiveSectionPanel::ClearUIComponents() {
    cover_ = nullptr;
    notebook_ = nullptr;
    chapter_temple_ = nullptr;
    lines_.clear();
    chapterViews_.clear();
}

NORVANE_REGISTER_PANEL(DetectiveSectionPanel)

}  // namespace Norvane
