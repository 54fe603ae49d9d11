#pragma once
// The fund entry screen: the four characters' fund banners, each tinted white when that fund is
// bought and black when not (also before the login's fund reply), the countdown of the purchase
// discount (hidden once it has ended or without the fund event) and the fund event's detail
// text. A banner opens the fund screen of its character and closes the entry screen. Each
// showing clears the fund event's own badge while no character's fund badge is lit. Opened at
// Level1 by the event list, without open data; it reads the services once per showing.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;

class FundBannerPanelData : public UIPanelData {};

class FundBannerPanel : public UIPanel {
public:
    static constexpr int kDetailDoc = 1618;
    static constexpr int kCountdownDoc = 1616;
    static constexpr int kCharacters = 4;

    // The countdown text of that many seconds left (days, hours and minutes, two digits each).
    static std::string CountdownText(std::int64_t secondsLeft);

    void OnBannerClick(int chrId);
    void OnDetailBtnClick();
    void OnbackBtnClick();

    Engine::Text* timelimit() const;
    Engine::Button* detailBtn() const;
    Engine::Button* banner(int chrId) const;
    Engine::Image* tint(int chrId) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<FundBannerPanelData> mData;
    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<Engine::Button> detailBtn_;
    Engine::Ref<Engine::Text> timelimit_;
    std::array<Engine::Ref<Engine::Button>, kCharacters> banners_;
    std::array<Engine::Ref<Engine::Image>, kCharacters> tints_;
};

}  // namespace Norvane
