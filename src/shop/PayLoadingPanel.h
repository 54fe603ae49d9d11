#pragma once
// The full-screen waiting screen of a running payment (AlwayTop). It has no buttons: every end of
// a payment closes it through UIMgr::ClosePanel<PayLoadingPanel>() (which does nothing when it is
// not open), so nothing needs to know whether it is shown.
//
//   opened                      "支付中，请稍后..."        "请勿关闭游戏或切换后台运行"
//   store payment completed     "订单查询中，请稍后..."    (unchanged)
//   30 s of real time later     (unchanged)               the long-wait hint
//
// Hiding or closing it cancels the pending hint; it opens again with the opening texts.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class PayLoadingPanelData : public UIPanelData {};

class PayLoadingPanel : public UIPanel {
public:
    static constexpr double kLongWaitSeconds = 30;
    static constexpr const char* kPaying = "支付中，请稍后...";
    static constexpr const char* kKeepOpen = "请勿关闭游戏或切换后台运行";
    static constexpr const char* kVerifying = "订单查询中，请稍后...";
    static constexpr const char* kLongWait = "如遇到长时间未到账的情况，建议重启游戏，留意是否有到货提示";

    // The store has completed the payment: the screen now waits for the server's verification.
    void OnSDKPurchaseSuccess();

    Engine::Text* text1() const;
    Engine::Text* text2() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void SetOpeningTexts();

    Engine::Ref<Engine::Image> bgmask;
    Engine::Ref<Engine::Text> text_1;
    Engine::Ref<Engine::Text> text_2;
};

}  // namespace Norvane
