#pragma once
// The classic draw: three pool tabs (1, 2 and 3; pool 3 only until its closing time, read as the
// device's local "yyyy-MM-dd HH:mm:ss"; an unreadable time hides it), the single and ten-draw
// buttons with the pool's prices and labels, the server's counters of the shown pool (draws left
// today, draws to the guarantee), the player's dust and the store button, and the published
// rates. A draw sends PLottery for the shown pool; the server decides everything, and a
// successful reply with items opens the result sequence. Opened by the jump hub's handler of the
// draw-count reply (the entry OpenClassicDraw: the counters and the pool).
//
// Parts by path: diamond/diamond_icon, fund/fund_icon, special/special_icon (tab images and their
// buttons), special_timer, tips, tips_label, flour_num, flour_button, and per button
// (one / ten): last_time_one, once_cost, once_cost_icon, once_label, once_tip, draw_once,
// last_time_ten, ten_cost, ten_cost_icon, ten_label, ten_tip, draw_ten.
#include "net/RpcHandlers.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class LotteryTimesData;
}

namespace Norvane {

struct LotteryInfo;

class DrawCardPanelData : public UIPanelData {
public:
    sproto::RecordList<SprotoType::LotteryTimesData> lotteryTimesDatas;
    int jumpId = -1;
};

class DrawCardPanel : public UIPanel {
public:
    static constexpr const char* NAME = "DrawCardPanel";
    static constexpr int kDaysLeftDoc = 186, kHoursLeftDoc = 187, kTodayLeftDoc = 210, kGuaranteeDoc = 213;

    // The text of pool 3's time left and whether it is still open, at `now` (device seconds), or
    // none when the closing time does not read.
    struct PoolTimer {
        std::string text;
        bool open = false;
    };
    static std::optional<PoolTimer> PoolTime(const std::string& endTime, std::int64_t now);
    // Seconds since 1970 of a local "yyyy-MM-dd HH:mm:ss", or none.
    static std::optional<std::int64_t> ParseLocalTime(const std::string& text);

    void ProcessMsg(int eventId, QMsg* msg) override;
    void SelectPool(const LotteryInfo& info);
    void Ondraw_onceClick() { Draw(1); }
    void Ondraw_tenClick() { Draw(10); }
    void OnReceivedLottery(const RecordPtr& reply);
    void Ontips_labelClick();
    void Onflour_buttonClick();
    void OnbackClick();
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnDrawCardDataUpdate(int key, const EventArgs& args);
    void RefreshPlayerInfo();
    void RecordArticleDatas();

    int curLotteryid = 1;
    std::vector<int> record;
    std::map<int, std::string> iconMap{{1, "Com_icon_money_dimond"}, {2, "Com_icon_money_money"}};

    Engine::Image* diamond = nullptr;
    Engine::Image* fund = nullptr;
    Engine::Image* special = nullptr;
    Engine::Button* diamond_icon = nullptr;
    Engine::Button* fund_icon = nullptr;
    Engine::Button* special_icon = nullptr;
    Engine::Text* special_timer = nullptr;
    Engine::Text* tips = nullptr;
    Engine::Button* tips_label = nullptr;
    Engine::Text* flour_num = nullptr;
    Engine::Button* flour_button = nullptr;
    Engine::Text* last_time_one = nullptr;
    Engine::Text* once_cost = nullptr;
    Engine::Image* once_cost_icon = nullptr;
    Engine::Text* once_label = nullptr;
    Engine::Text* once_tip = nullptr;
    Engine::Button* draw_once = nullptr;
    Engine::Text* last_time_ten = nullptr;
    Engine::Text* ten_cost = nullptr;
    Engine::Image* ten_cost_icon = nullptr;
    Engine::Text* ten_label = nullptr;
    Engine::Text* ten_tip = nullptr;
    Engine::Button* draw_ten = nullptr;

    std::shared_ptr<DrawCardPanelData> mData;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Draw(int times);
    void SelectById(int id);
};

}  // namespace Norvane
