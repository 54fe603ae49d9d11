#pragma once
// The classic draw's result sequence (also opened by the bag's composition): each drawn entry in
// turn in the single view (its rarity title, the new badge, the 3D card or the item), then the
// summary of all entries as tiles with the guaranteed reward's line and, when duplicates were
// turned into other items, the reward box of what they became. Only the first entry of an item
// can be new: a card the player did not own before, or a fragment of a card the player has not
// got whose whole bag count came with this result.
//
// Parts by path: once (rate, new_one, card, item, item_cover, item_bg, item_icon, item_name,
// item_num), ten (award_temple, must_reward_label), btn_continue, btn_skip.
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class Cards3dView;
class DrawCardAwardView;
class DrawCardResultPanelData;

class DrawCardResultPanel : public UIPanel {
public:
    static constexpr const char* NAME = "DrawCardResultPanel";
    static constexpr int kMustDoc = 212, kDecomposeTitleDoc = 219, kDecomposeTipsDoc = 220;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void ShowNext();
    void Onbtn_continueClick();
    void OnBtnSkipClick();

    int curIndex = -1;
    std::map<int, int> sumList;
    std::vector<bool> newState;
    std::vector<int> newList;
    std::map<int, std::string> rareTitles{{1, "Draw_img_r"}, {2, "Draw_img_sr"}, {3, "Draw_img_ssr"}};

    Engine::GameObject* once = nullptr;
    Engine::Image* rate = nullptr;
    Engine::GameObject* new_one = nullptr;
    Engine::GameObject* card = nullptr;
    Engine::GameObject* item = nullptr;
    Engine::GameObject* item_cover = nullptr;
    Engine::Image* item_bg = nullptr;
    Engine::Image* item_icon = nullptr;
    Engine::Text* item_name = nullptr;
    Engine::Text* item_num = nullptr;
    Engine::GameObject* ten = nullptr;
    DrawCardAwardView* award_temple = nullptr;
    Engine::Text* must_reward_label = nullptr;
    Engine::Button* btn_continue = nullptr;
    Engine::Button* btn_skip = nullptr;
    Cards3dView* cards3d = nullptr;

    std::shared_ptr<DrawCardResultPanelData> mData;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;

private:
    std::size_t Count() const;
    void ShowSummary();
};

}  // namespace Norvane
