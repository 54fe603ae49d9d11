/*
 * Fills a scrolling pop-up with a text or a picture and sizes the scroll area to fit. OnShow takes
 * the new HelpPanelData and picks ShowText or ShowPicture by picName; both end in SetHeights,
 * which gives the visible area a clamped height and the content its own. The part pointers come
 * from Bind and are dropped by ClearUIComponents.
 */
#include "ui/dialogs/HelpPanel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

namespace {

void SetHeight(Engine::RectTransform* rect, float height) {
    if (!rect) return;
    Engine::Vector2 size = rect->sizeDelta();
    size.y = height;
    rect->SetSizeDelta(size);
}

}  // namespace

void HelpPanel::Bind() {
    Engine::GameObject* go = gameObject();
    closeBtn = PanelParts::Get<Engine::Button>(go, "closeBtn");
    scrollview = PanelParts::Get<Engine::ScrollRect>(go, "scrollview");
    type1 = PanelParts::Get<Engine::Image>(go, "type1");
    type2 = PanelParts::Get<Engine::Image>(go, "type2");
    tipsContent = PanelParts::Get<Engine::Text>(go, "scrollview/content/tipsContent");
    tipsPic = PanelParts::Get<Engine::Image>(go, "scrollview/content/tipsPic");
    tipsContent->SetSupportRichText(true);
    // A scroll view that already has a content keeps it; otherwise the parent of the text and
    // picture is assigned, since SetHeights resizes scrollview->content().
    if (!scrollview->content())
        scrollview->SetContent(PanelParts::Get<Engine::RectTransform>(go, "scrollview/content"));
}

void HelpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<HelpPanelData>(data);
    Bind();
}

void HelpPanel::RegisterUIEvent() {
    UIInput::AddOnClickUIEvent(closeBtn, this, [this] { CloseSelf(false); });
}

void HelpPanel::ClearUIComponents() {
    closeBtn = nullptr;
    scrollview = nullptr;
    type1 = nullptr;
    type2 = nullptr;
    tipsContent = nullptr;
    tipsPic = nullptr;
}

void HelpPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<HelpPanelData>(data);
    // tipsContent is null after ClearUIComponents and stands for the whole set of parts.
    if (!tipsContent) Bind();
    if (mData->picName.empty())
        ShowText();
    else
        ShowPicture();
}

void HelpPanel::SetHeights(float viewHeight, float contentHeight) {
    SetHeight(scrollview->gameObject()->GetOrAddComponent<Engine::RectTransform>(), viewHeight);
    SetHeight(scrollview->content(), contentHeight);
}

void HelpPanel::ShowText() {
    tipsPic->gameObject()->SetActive(false);
    tipsContent->SetText(mData->content);
    // Read after SetText because it depends on the new text. A text 900 high gets a view of 670
    // and a content of 900, so 230 scrolls; one 200 high gets a view of 470.
    const float height = tipsContent->preferredHeight();
    SetHeights(std::clamp(height, kTextMinHeight, kTextMaxHeight), height);
}

void HelpPanel::ShowPicture() {
    tipsPic->gameObject()->SetActive(true);
    tipsContent->SetText("");
    auto sprite = Engine::Resources::LoadSprite(std::string(kPictureFolder) + mData->picName);
    const Engine::Vector2 native = sprite ? sprite->size : Engine::Vector2{0, 0};
    if (!sprite || native.x <= 0 || native.y <= 0) {
        // Without a known size there is nothing to scale; the picture stays empty.
        ShowLog("no picture size for " + mData->picName);
        tipsPic->SetSprite(sprite ? sprite->name : std::string());
        SetHeights(kPicMinHeight, 0);
        return;
    }
    tipsPic->SetSprite(sprite->name, native);
    tipsPic->SetNativeSize();
    // Scales to a width of 600 with the proportions kept: 1200 x 2400 becomes 600 x 1200, in a
    // view of 1000.
    const float height = native.y * kPicWidth / native.x;
    // Must follow SetNativeSize, which would otherwise replace the scaled size.
    tipsPic->gameObject()->GetOrAddComponent<Engine::RectTransform>()->SetSizeDelta({kPicWidth, height});
    SetHeights(std::clamp(height, kPicMinHeight, kPicMaxHeight), height);
}

NORVANE_REGISTER_PANEL(HelpPanel)

}  // namespace Norvane
