/*
 * Draws the four fund banners and passes the player on to a fund or to the detail text. InitUI
 * finds the parts by name, RegisterUIEvent ties the clicks to them, and OnShow reads purchases and
 * discount time to colour and fill them. Character numbers run from 1 to 4 throughout, while the
 * two part arrays start at 0.
 */
#include "shop/FundBannerPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/time/DateDiff.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/CharacterFunds.h"
#include "shop/FundDetailPanel.h"
#include "shop/FundInfoPanel.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(FundBannerPanel)

std::string FundBannerPanel::CountdownText(std::int64_t secondsLeft) {
    // Seconds are dropped, not rounded: 93,780 seconds give "01", "02" and "03", and 59 seconds
    // give "00" three times. The two digits are a minimum width, so 100 days or more print in
    // full.
    const DateDiff left(secondsLeft);
    return DocModel::Instance().GetDocFormatById(kCountdownDoc, fmt::format("{:02}", left.Days),
                                                 fmt::format("{:02}", left.Hours), fmt::format("{:02}", left.Minutes));
}

void FundBannerPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<FundBannerPanelData>(data);
    if (!mData) mData = std::make_shared<FundBannerPanelData>();
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(this, "topRoot");
    detailBtn_ = PanelParts::Get<Engine::Button>(this, "detailBtn");
    timelimit_ = PanelParts::Get<Engine::Text>(this, "timelimit");
    // Character 3 is looked up as "bannerChr3" and "bannerChr3/chr3VIP" and kept in slot 2.
    // Renaming these objects in the layout breaks the lookup.
    for (int n = 1; n <= kCharacters; ++n) {
        banners_[static_cast<std::size_t>(n - 1)] = PanelParts::Get<Engine::Button>(this, fmt::format("bannerChr{}", n));
        tints_[static_cast<std::size_t>(n - 1)] = PanelParts::Get<Engine::Image>(this, fmt::format("bannerChr{0}/chr{0}VIP", n));
    }
}

void FundBannerPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot_.Get()) {
        bar->InitTopbar(this, [this] { OnbackBtnClick(); }, nullptr);
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { OnbackBtnClick(); });
    }
    UIInput::AddOnClickEvent(detailBtn_.Get(), this, [this] { OnDetailBtnClick(); });
    // The number is captured by value so that each banner keeps its own; a reference to n would be
    // dead once the loop ends.
    for (int n = 1; n <= kCharacters; ++n)
        UIInput::AddOnClickEvent(banners_[static_cast<std::size_t>(n - 1)].Get(), this, [this, n] { OnBannerClick(n); });
}

void FundBannerPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const CharacterFunds* funds = CharacterFunds::Current();
    for (int n = 1; n <= kCharacters; ++n)
        if (Engine::Image* picture = tints_[static_cast<std::size_t>(n - 1)].Get())
            picture->SetColor(funds && funds->IsFundVIP(n) ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1});

    const DateDiff left = TimeManager::GetDeltaDate(CharacterFunds::GetFundDiscountEndTime());
    PanelParts::SetText(timelimit_.Get(), CountdownText(left.TotalSeconds));
    // The text is filled in either case and the remaining time alone decides whether it is seen.
    // In the last minute it is still shown, with all zeros.
    PanelParts::SetShown(timelimit_.Get(), left.TotalSeconds > 0);

    FundInfoPanel::ClearFundEventBadgeWhenDone();
}

void FundBannerPanel::ClearUIComponents() {
    topRoot_.Reset();
    detailBtn_.Reset();
    timelimit_.Reset();
    for (auto& ref : banners_) ref.Reset();
    for (auto& ref : tints_) ref.Reset();
}

// The character number has to be in the data before OpenPanel, because the fund screen takes its
// first character from it. The entry screen then closes itself, so the way back from the fund
// screen does not lead through it.
void FundBannerPanel::OnBannerClick(int chrId) {
    auto data = std::make_shared<FundInfoPanelData>();
    data->chrId = chrId;
    UIMgr::OpenPanel<FundInfoPanel>(UILevel::Level1, data);
    CloseSelf(false);
}

void FundBannerPanel::OnDetailBtnClick() { FundDetailPanel::Open(kDetailDoc); }

void FundBannerPanel::OnbackBtnClick() { CloseSelf(false); }

Engine::Button* FundBannerPanel::detailBtn() const { return detailBtn_.Get(); }
// Numbers outside 1 to 4 give null, as 0 would otherwise turn into a huge unsigned index;
// banner(4) reads slot 3.
Engine::Button* FundBannerPanel::banner(int chrId) const {
    return chrId >= 1 && chrId <= kCharacters ? banners_[static_cast<std::size_t>(chrId - 1)].Get() : nullptr;
}
Engine::Image* FundBannerPanel::tint(int chrId) const {
    return chrId >= 1 && chrId <= kCharacters ? tints_[static_cast<std::size_t>(chrId - 1)].Get() : nullptr;
}

Engine::Text* FundBannerPanel::timelimit() const { return timelimit_.Get(); }

}  // namespace Norvane
