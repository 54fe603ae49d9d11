/*
 * Runs the share chooser from opening to closing. InitUI takes the open data, resolves the parts
 * and looks up the Share row; RegisterUIEvent ties each button to Share with its target name.
 * Share settles on a picture, lets ShareManager hand it over, runs the caller's callback if that
 * worked and closes the panel.
 */
#include "bonds/share/SharePanel.h"

#include "bonds/share/ShareManager.h"
#include "bonds/share/ShareModel.h"
#include "core/util/RandomHelper.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SharePanel)

void SharePanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<SharePanelData>(uiData);
    // Opened by name alone the panel gets no data; the default object stands in, because Share and
    // openData use mData without asking whether it is there.
    if (!mData) mData = std::make_shared<SharePanelData>();
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    wechat_ = PanelParts::Get<Engine::Button>(root, "wechat");
    wechat_timeline_ = PanelParts::Get<Engine::Button>(root, "wechat_timeline");
    qq_ = PanelParts::Get<Engine::Button>(root, "qq");
    weibo_ = PanelParts::Get<Engine::Button>(root, "weibo");
    qzore_ = PanelParts::Get<Engine::Button>(root, "qzore");
    tips_bg_ = PanelParts::Get<Engine::GameObject>(root, "tips_bg");
    tips_ = PanelParts::Get<Engine::Text>(root, "tips_bg/tips");
    UIBlur::GenerateBlurBackground(cover_.Get(), false);
    // The parameter is called uiData because data is the member that holds the row. It is null for
    // an unknown shareId, which matters only when no picture was passed.
    data = ShareModel::Instance().GetShareById(mData->shareId);
    // Both 0 and the default of -1 mean no tip, and the frame is then switched off together with
    // its text.
    const bool showTip = mData->tipId > 0;
    if (Engine::GameObject* frame = tips_bg_.Get()) frame->SetActive(showTip);
    if (showTip)
        if (Engine::Text* t = tips_.Get()) t->SetText(DocModel::Instance().GetDocContentById(mData->tipId));
}

void SharePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OnBack(); });
    UIInput::AddOnClickEvent(wechat_.Get(), this, [this] { Share("wechat"); });
    UIInput::AddOnClickEvent(wechat_timeline_.Get(), this, [this] { Share("wechat_timeline"); });
    UIInput::AddOnClickEvent(qq_.Get(), this, [this] { Share("qq"); });
    UIInput::AddOnClickEvent(weibo_.Get(), this, [this] { Share("weibo"); });
    UIInput::AddOnClickEvent(qzore_.Get(), this, [this] { Share("qzore"); });
}

void SharePanel::ClearUIComponents() {
    cover_ = wechat_ = wechat_timeline_ = qq_ = weibo_ = qzore_ = nullptr;
    tips_bg_ = nullptr;
    tips_ = nullptr;
}

void SharePanel::OnBack() { CloseSelf(true); }

void SharePanel::Share(const std::string& type) {
    // A passed picture wins over the row. The result may still be null, in which case ShareManager
    // returns false and handed stays false.
    const std::shared_ptr<Engine::Texture2D> picture = mData->texture ? mData->texture : GetRandomTexture();
    ShareManager& share = ShareManager::Instance();
    bool handed = false;
    // These names have to match the ones given in RegisterUIEvent. An unknown name leaves handed
    // false, so it logs twice and skips the callback.
    if (type == "wechat") handed = share.ShareToWechatSession(picture);
    else if (type == "wechat_timeline") handed = share.ShareToWechatTimeLine(picture);
    else if (type == "qq") handed = share.ShareToQQ(picture);
    else if (type == "weibo") handed = share.ShareToWeibo(picture);
    else if (type == "qzore") handed = share.ShareToQzone(picture);
    else ShowLog("unknown share target " + type);
    // The caller hears of the share as soon as the picture is handed over: the messaging app
    // answers later, if at all, and the chooser does not wait for it. A share that handed
    // nothing over (no picture, the file not written) is no share.
    if (!handed) ShowLog("nothing was shared to " + type);
    else if (mData->successCallback) mData->successCallback();
    // The panel closes after a failed share too, so the player is not held in the chooser.
    CloseSelf(true);
}

// Returns null when the Share row or the TexIcon row of the drawn id is missing. For texiconId
// "501" the one id is 501, and its picName is appended to the share folder.
std::shared_ptr<Engine::Texture2D> SharePanel::GetRandomTexture() const {
    if (!data) return nullptr;
    const std::vector<int> ids = StringHelper::String2IdList(data->texiconId, ';');
    const int id = RandomHelper::GetRandomInList(ids);
    const TexIcon* row = TexIconModel::Instance().GetTexIconById(id);
    if (!row) return nullptr;
    return TexIconModel::LoadTexture(std::string(kSharePictureFolder) + row->picName);
}

Engine::GameObject* SharePanel::tipsFrame() const { return tips_bg_.Get(); }
Engine::Text* SharePanel::tips() const { return tips_.Get(); }

}  // namespace Norvane
