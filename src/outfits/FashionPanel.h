#pragma once
// The outfit screen of one character, opened on Level1 (with fade) for a character whose
// fashion_state is 100 or more. The main screen reaches it through the entry OpenOutfits, which
// OutfitsFeature::Install provides:
//
//   auto data = std::make_shared<FashionPanelData>();
//   data->characterInfo = record;
//   UIMgr::OpenPanel<FashionPanel>(UILevel::Level1, data, true);
//
// Two views under the top tabs. The dressing view (tab 0) shows the character's figure in its
// outfit, the outfit mode (0: the character chooses its clothes, 1: it wears the player's
// recommendation; fashion_state % 100 of 10 or more allows recommending, % 10 is the mode), the
// owned outfits of one slot and the confirm button that sends a recommendation. The wardrobe
// (tab 1) is a grid of all the character's outfits of one type with a detail pane, the like
// button and acquisition buttons for outfits the player does not own.
//
// A choice is a slot -> outfit map: a suit with at most a hair (slots 0 and 1) or parts (slots 1
// to 4). It starts with the first pick (or hair toggle) as needed from the worn set, and ends when
// it is sent or the leave check empties it; while it differs from the worn set the confirm button
// is live and data refreshes do not re-dress the figure.
//
// Parts by path: topRoot, tableGroup (tab0, tab1; views dressView, wardrobeView),
// localizetionTxt, confirmBtn (shown with the dressing view only), dressView/{modelShow,
// longPressTips/...}, dressView/showList/{switchTableGroup, introDesc, chooseDesc,
// fashionChooseTableGroup, fashionChooseList, chooseListMask, UseSuitDefaultHairToggle,
// DefaultHairTips, DefaultHairMask}, wardrobeView/{bottomTableGroup, setTips, fashionListView,
// clothes, itemType, itemName, itemRare, itemDesc, acquireWay/Acquire1,
// acquireWay/Acquire2, itemFav}. Missing parts are made empty.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class LoopListView;
class LoopListViewItem;
class RawImage;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace Engine

namespace SprotoType {
class FashionData;
}

namespace Norvane {

struct Character;
struct Fashion;
class AvatarSystem;
class CommonTopBarInfo;
class FashionPanelData;
class FashionProxy;
class JumpHelp;
class TableGroup;

class FashionPanel : public UIPanel {
public:
    static constexpr int ItemCountPerRow = 4;
    // Texts of the text table.
    static constexpr int kLabelDocLead = 6506, kLabelDocOther = 6507;
    static constexpr int kOwnModeTitleLead = 6508, kOwnModeTitleOther = 6509;
    static constexpr int kOwnModeTextLead = 6510, kOwnModeTextOther = 6511;
    static constexpr int kSuitReplacesParts = 6512, kPartReplacesSuit = 6513;
    static constexpr int kLeaveTitle = 6532;
    // Sounds.
    static constexpr int kTopTabSound = 2118, kWardrobeCellSound = 2115, kRecommendSound = 2114;
    static constexpr float kSlide = 0.3f;

    using Slots = std::map<int, int>;
    using Owned = std::shared_ptr<SprotoType::FashionData>;

    // ---- state ----
    std::shared_ptr<FashionPanelData> mData;
    const Character* _Character = nullptr;
    Engine::Ref<AvatarSystem> avatarSystem;
    int _CurrentTopTable = 0;
    int _CurrentSwitchTable = 0;
    int _CurrentChooseTable = 0;
    int _CurrentChoosed = -1;
    int _CurrentTable = 0;
    int _CurrentSelected = 0;
    std::vector<const Fashion*> fashions;
    std::vector<Owned> ownedFashions;
    std::vector<const Fashion*> CurrentSelectedFashions;
    std::vector<Owned> CurrentChoosedFashions;
    Slots _WearingFashion;
    Slots _ChoosedFashion;
    bool IsChoosingClothes = false;

    // ---- operations (public so the guide, the console and tests reach them as a tap would) ----
    void RefreshFashionData();
    void OnTableGroupClick(int index);
    void SetSwitchTableState(int mode);
    void OnSwitchTableGroupClick(int index);
    void OnFashionChooseTableGroupClick(int slot);
    void OnFashionChoosedClick(int position);
    void OnFashionChoosedLongPress(int position, Engine::Transform* cell);
    void OnUseSuitDefaultHairChanged(bool on);
    void ChangeAvatar();
    bool CheckNoChange();
    void OnConfirmBtnClick();
    void SwitchConfirmTable();
    void OnFashionViewTableGroupClick(int index);
    void RefreshFashionList(bool resetPos);
    void OnFashionItemClick(int position);
    void OnItemFavClick();
    void OnBackBtnClick();
    void OnBackToMain();
    void CheckChanged(std::function<void()> continuation);

    int ChrId() const;
    // The wardrobe score: priority, plus 2,000,000 + 1,000,000 x like_it for an owned outfit.
    static long long WardrobeScore(const Fashion& row, const FashionProxy* store);

    // ---- parts ----
    CommonTopBarInfo* topRoot() const;
    TableGroup* tableGroup() const;
    TableGroup* switchTableGroup() const;
    TableGroup* fashionChooseTableGroup() const;
    TableGroup* bottomTableGroup() const;
    Engine::LoopListView* fashionChooseList() const;
    Engine::LoopListView* fashionListView() const;
    Engine::Button* confirmBtn() const;
    Engine::Toggle* UseSuitDefaultHairToggle() const;
    Engine::Text* DefaultHairTips() const;
    Engine::GameObject* DefaultHairMask() const;
    Engine::GameObject* chooseListMask() const;
    Engine::Text* introDesc() const;
    Engine::Text* chooseDesc() const;
    Engine::GameObject* longPressTips() const;
    Engine::GameObject* acquireWay() const;
    JumpHelp* acquire(int i) const;
    Engine::Button* itemFav() const;
    Engine::Text* itemName() const;
    Engine::Text* setTipsText() const;
    Engine::RawImage* clothes() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void FindParts();
    void LoadSkeleton();
    void PlaySound(int id) const;
    void UpdateConfirm(bool live);
    void ShowHairToggle(const Slots& reference);
    void HideHairToggle();
    void SlideBack();
    int StateOf() const;
    const Fashion* SuitOf(const Slots& set) const;
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int row);
    Engine::LoopListViewItem* OnGetChooseItemByIndex(Engine::LoopListView* view, int index);
    std::string Name() const;

    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<TableGroup> tableGroup_, switchTableGroup_, fashionChooseTableGroup_, bottomTableGroup_;
    Engine::Ref<Engine::GameObject> localizetionTxt_;
    Engine::Ref<Engine::Transform> modelShow_;
    Engine::Ref<Engine::RectTransform> showList_;
    Engine::Ref<Engine::Text> introDesc_, chooseDesc_;
    Engine::Ref<Engine::LoopListView> fashionChooseList_, fashionListView_;
    Engine::Ref<Engine::GameObject> chooseListMask_;
    Engine::Ref<Engine::Button> confirmBtn_;
    Engine::Ref<Engine::Toggle> hairToggle_;
    Engine::Ref<Engine::Text> hairTips_;
    Engine::Ref<Engine::GameObject> hairMask_;
    Engine::Ref<Engine::GameObject> longPressTips_;
    Engine::Ref<Engine::Text> tipsItemName_, tipsItemDesc_;
    Engine::Ref<Engine::Image> tipsItemRare_, tipsItemcharacter_, tipsItemFav_;
    Engine::Ref<Engine::Text> setTipsText_;
    Engine::Ref<Engine::RawImage> clothes_;
    Engine::Ref<Engine::GameObject> itemType_;
    Engine::Ref<Engine::Text> itemName_, itemDesc_;
    Engine::Ref<Engine::Image> itemRare_;
    Engine::Ref<Engine::GameObject> acquireWay_;
    Engine::Ref<JumpHelp> acquire1_, acquire2_;
    Engine::Ref<Engine::Button> itemFav_;
    // Inside the wardrobe grid's item builder: a click that a binding makes does not refresh the
    // grid again.
    bool bindingGrid_ = false;
};

}  // namespace Norvane
