/*
 * Shows what is known of one location: a placeholder view while its status is below 3, the clues
 * from the news table from 3 on, and the answer at 4. InitUI finds the parts and keeps the data,
 * RegisterUIEvent hooks the buttons to those parts, and OnShow fills them, so InitUI has to run
 * first. It leaves mData non-null, which the later methods rely on, though the secretTask inside
 * may be null. That record's id is the location id and selects both the title picture and the news
 * row.
 */
#include "festivals/secrets/ActivitySecretsDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretsNewsModel.h"
#include "festivals/secrets/ActivitySecretsTodayPanel.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

#include <map>

namespace Norvane {

NORVANE_REGISTER_PANEL(ActivitySecretsDetailPanel)

std::string ActivitySecretsDetailPanel::TitleSprite(int locationId) {
    // Built once, on the first call. TitleSprite(1004) gives the cinema title, and an id that is
    // not listed gives an empty name. A new location needs an entry here as well as a row in the
    // news table.
    static const std::map<int, std::string> kTitles{
        {1001, "ActivitySecrets_titletxt_garden"},      {1002, "ActivitySecrets_titletxt_sandybeach"},
        {1003, "ActivitySecrets_titletxt_closedforest"}, {1004, "ActivitySecrets_titletxt_cinema"},
        {1005, "ActivitySecrets_titletxt_gamescity"},   {1006, "ActivitySecrets_titletxt_gym"},
        {1007, "ActivitySecrets_titletxt_library"},     {1008, "ActivitySecrets_titletxt_centralstreet"},
        {1009, "ActivitySecrets_titletxt_restaurant"},
    };
    const auto it = kTitles.find(locationId);
    return it == kTitles.end() ? std::string() : it->second;
}

void ActivitySecretsDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivitySecretsDetailPanelData>(data);
    // Stands in when the panel is opened without data of its own type, so mData can be read
    // without a check. Its task is then unset: OnShow stops early and the review button does
    // nothing.
    if (!mData) mData = std::make_shared<ActivitySecretsDetailPanelData>();
    using P = PanelParts;
    rawImage_ = P::Get<Engine::RawImage>(this, "rawImage");
    backBtn_ = P::Get<Engine::Button>(this, "backBtn");
    titleText_ = P::Get<Engine::Image>(this, "titleText");
    // This view and nothingtView both start hidden, so when OnShow returns early neither appears.
    contentView_ = P::Get<Engine::GameObject>(this, "contentView", P::kHidden);
    info1Text_ = P::Get<Engine::Text>(this, "contentView/info1Text");
    info2Text_ = P::Get<Engine::Text>(this, "contentView/info2Text");
    info3Text_ = P::Get<Engine::Text>(this, "contentView/info3Text");
    stateWaiting_ = P::Get<Engine::GameObject>(this, "contentView/stateWaiting", P::kHidden);
    stateComplete_ = P::Get<Engine::GameObject>(this, "contentView/stateComplete", P::kHidden);
    // This text and the review button sit below stateComplete, so they come and go with it and the
    // button can be reached only once the location is complete.
    infoText_ = P::Get<Engine::Text>(this, "contentView/stateComplete/infoText");
    reviewBtn_ = P::Get<Engine::Button>(this, "contentView/stateComplete/reviewBtn");
    nothingtView_ = P::Get<Engine::GameObject>(this, "nothingtView", P::kHidden);
    todayBtn_ = P::Get<Engine::Button>(this, "todayBtn");
}

void ActivitySecretsDetailPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    // The picture is passed on by name, so a null texture has to be ruled out before name() is
    // read. InitUI must already have found rawImage_, or the picture is skipped.
    if (Engine::RawImage* image = rawImage_.Get(); image && texture) image->SetTexture(texture->name());
}

void ActivitySecretsDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(reviewBtn_.Get(), this, [this] { OnReviewClick(); });
    UIInput::AddOnClickEvent(todayBtn_.Get(), this, [this] { OnTodayClick(); });
}

void ActivitySecretsDetailPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const auto& task = mData->secretTask;
    if (!task) return;  // opened without a location: nothing to show
    using P = PanelParts;
    const int s = static_cast<int>(task->status());
    const int id = static_cast<int>(task->id());
    // Statuses 0, 1 and 2 look the same here: the title is the doubt picture instead of the
    // location's name, and no clue text is written. Status 3 is the first to reveal both.
    if (s < 3) {
        P::SetShown(contentView_.Get(), false);
        P::SetShown(nothingtView_.Get(), true);
        P::SetAtlasSprite(titleText_.Get(), kDoubtSprite);
    } else {
        // The row may be missing. The texts are then empty, while the title and the waiting or
        // complete part still follow the record.
        const ActivitySecretsNews* news = ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(id);
        P::SetShown(contentView_.Get(), true);
        P::SetShown(nothingtView_.Get(), false);
        P::SetAtlasSprite(titleText_.Get(), TitleSprite(id));
        P::SetText(info1Text_.Get(), news ? news->info_1 : std::string());
        P::SetText(info2Text_.Get(), news ? news->info_2 : std::string());
        P::SetText(info3Text_.Get(), news ? news->newsDesc : std::string());
        // Each branch sets both parts, so when the panel is shown again after the status goes from
        // 3 to 4, the waiting part does not stay up beside the answer.
        if (s == 3) {
            P::SetShown(stateWaiting_.Get(), true);
            P::SetShown(stateComplete_.Get(), false);
        } else if (s == 4) {
            P::SetShown(stateWaiting_.Get(), false);
            P::SetShown(stateComplete_.Get(), true);
            P::SetText(infoText_.Get(), news ? news->answerDesc : std::string());
        }
    }
    // Has to follow the choice of sprite in both branches, because the native size is taken from
    // the picture the image holds at that moment.
    if (Engine::Image* title = titleText_.Get()) title->SetNativeSize();
}

void ActivitySecretsDetailPanel::OnReviewClick() {
    const auto& task = mData->secretTask;
    // The task is tested before its id is read. Without a task or a news row there is no dialogue
    // to name, so the tap is ignored.
    const ActivitySecretsNews* news =
        task ? ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(static_cast<int>(task->id())) : nullptr;
    if (!news) return;
    auto data = std::make_shared<StandingPicDialogPanelData>();
    // The news row's answerSp says which dialogue to open.
    data->m_SPDialogMsgBody.Id = news->answerSp;
    data->isRecord = true;
    data->showBack = true;
    // This panel stays open beneath the dialogue, unlike in OnTodayClick, which closes it first.
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data, false);
}

void ActivitySecretsDetailPanel::OnTodayClick() {
    // Closing comes before the today panel is opened on the same level. No member is read after
    // this call, and code added below should keep to that.
    CloseSelf(false);
    UIMgr::OpenPanel<ActivitySecretsTodayPanel>(UILevel::Level2, {}, {}, {}, false, true);
}

// The counterpart of InitUI: each reference filled there is reset here, so a new part needs a line
// in both. mData is left alone.
void ActivitySecretsDetailPanel::ClearUIComponents() {
    rawImage_.Reset();
    backBtn_.Reset();
    titleText_.Reset();
    contentView_.Reset();
    info1Text_.Reset();
    info2Text_.Reset();
    info3Text_.Reset();
    stateWaiting_.Reset();
    stateComplete_.Reset();
    infoText_.Reset();
    reviewBtn_.Reset();
    nothingtView_.Reset();
    todayBtn_.Reset();
}

// These getters hand out plain pointers that the caller does not own. They are null before InitUI,
// after ClearUIComponents, or once the part is gone, so check them before use.
Engine::Image* ActivitySecretsDetailPanel::titleText() const { return titleText_.Get(); }
Engine::GameObject* ActivitySecretsDetailPanel::contentView() const { return contentView_.Get(); }
Engine::GameObject* ActivitySecretsDetailPanel::nothingtView() const { return nothingtView_.Get(); }
Engine::Text* ActivitySecretsDetailPanel::info1Text() const { return info1Text_.Get(); }
Engine::Text* ActivitySecretsDetailPanel::info2Text() const { return info2Text_.Get(); }
Engine::Text* ActivitySecretsDetailPanel::info3Text() const { return info3Text_.Get(); }
Engine::GameObject* ActivitySecretsDetailPanel::stateWaiting() const { return stateWaiting_.Get(); }
Engine::GameObject* ActivitySecretsDetailPanel::stateComplete() const { return stateComplete_.Get(); }
Engine::Text* ActivitySecretsDetailPanel::infoText() const { return infoText_.Get(); }
Engine::Button* ActivitySecretsDetailPanel::reviewBtn() const { return reviewBtn_.Get(); }
Engine::Button* ActivitySecretsDetailPanel::todayBtn() const { return todayBtn_.Get(); }
Engine::Button* ActivitySecretsDetailPanel::backBtn() const { return backBtn_.Get(); }

}  // namespace Norvane
