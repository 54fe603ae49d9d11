#pragma once
// The lottery history box: the cards won, ten to a page, with page buttons and "第{0}/{1}页".
// The pages count the entries received, up to the server's total (a total of 0 shows no pages).
//
// Parts by path: BackBtn, PrvBtn, NextBtn, titleText, tips1Text, tips2Text, pageText, and the
// ten rows Items/Item0 … Items/Item9 (LotteryRecordItem).
#include "engine/Component.h"
#include "sproto/Types.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class CardLotteryHistoryData;
}

namespace Norvane {

class LotteryRecordItem;

class LotteryRecordMsgInfo : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryRecordMsgInfo";
    static constexpr int kPageSize = 10;

    void SetData(const sproto::RecordList<SprotoType::CardLotteryHistoryData>& data, int total,
                 std::function<void()> callback);
    void OnPrvBtnClick();
    void OnNextBtnClick();
    void OnBackBtnClick();

    int curPage = 0;
    int totalPage = 0;

    Engine::Button* BackBtn = nullptr;
    Engine::Button* PrvBtn = nullptr;
    Engine::Button* NextBtn = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* tips1Text = nullptr;
    Engine::Text* tips2Text = nullptr;
    Engine::Text* pageText = nullptr;
    std::vector<LotteryRecordItem*> Items;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void ShowPage(int page);

    std::vector<std::shared_ptr<SprotoType::CardLotteryHistoryData>> historyDatas;
    std::function<void()> closeCb;
    bool bound_ = false;
};

}  // namespace Norvane
