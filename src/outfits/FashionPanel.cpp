/*
 * Runs the outfit screen of one character: a dressing view where a set is tried on and
 * recommended, and a wardrobe grid with a detail pane. RefreshFashionData loads the available,
 * owned and worn outfits, and the tab handlers filter them into the two loop lists. Picks gather
 * in _ChoosedFashion, which maps a slot to an outfit id; ChangeAvatar shows them on the figure,
 * and only the confirm button sends them to the store. CheckChanged asks before unconfirmed picks
 * are dropped by leaving. Message box and request callbacks hold a Ref to the panel and test it
 * first.
 */
#include "outfits/FashionPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "figures/CharacterExtension.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "outfits/AvatarSystem.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionPanelData.h"
#include "outfits/FashionProxy.h"
#include "outfits/FashionSetItem.h"
#include "outfits/FashionSingleItem.h"
#include "outfits/FashionType.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/FashionData.h"
#include "tables/CharacterModel.h"
#include "tables/DocEnum.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UILooks.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(FashionPanel)

namespace {

// Plain ints, because row types, slot keys and tab indexes are compared as ints throughout.
constexpr int kSuitType = static_cast<int>(FashionType::Suit);
constexpr int kHairType = static_cast<int>(FashionType::Hair);
// Template names asked of the lists: the cells belong to the choose list, the multi-item rows to
// the wardrobe grid.
constexpr const char* kSetCell = "FashionSetItem";
constexpr const char* kSingleCell = "FashionSingleItem";
constexpr const char* kSetRow = "FashionSetMultiItem";
constexpr const char* kSingleRow = "FashionSingleMultiItem";
constexpr const char* kLikeOn = "Suit_btn_Praise";
constexpr const char* kLikeOff = "Suit_btn_Praise_gray";
constexpr const char* kCollectMark = "Suit_icon_state_collect";

// The tabs of a group: the template's, else children "tab0".. made with a button each. Views are
// paired with the tabs in order when given.
void EnsureTabs(TableGroup* group, int count, const std::vector<TableView*>& views = {}) {
    // A group that already has tabs is left alone, so calling this twice adds nothing.
    if (!group || !group->tableChilds.empty()) return;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* tab = PanelParts::Get<Engine::GameObject>(group->gameObject(), "tab" + std::to_string(i));
        auto* btn = tab->GetOrAddComponent<TableBtn>();
        btn->button = tab->GetOrAddComponent<Engine::Button>();
        // The three state objects are optional; without such a child the field keeps its value.
        if (Engine::GameObject* on = PanelParts::Find<Engine::GameObject>(tab, "active")) btn->activeGo = on;
        if (Engine::GameObject* off = PanelParts::Find<Engine::GameObject>(tab, "deactive")) btn->deactiveGo = off;
        if (Engine::GameObject* invalid = PanelParts::Find<Engine::GameObject>(tab, "invalid")) btn->invalidGo = invalid;
        // With two views, tab 0 gets the first and tab 1 the second; tabs past the end get none.
        TableView* view = i < static_cast<int>(views.size()) ? views[static_cast<std::size_t>(i)] : nullptr;
        group->tableChilds.push_back({btn, view, {}});
    }
}

TableBtn* TabOf(TableGroup* group, int index) {
    // Checks the range as well as the group, so callers only have to test the result for null.
    if (!group || index < 0 || index >= static_cast<int>(group->tableChilds.size())) return nullptr;
    return group->tableChilds[static_cast<std::size_t>(index)].tableBtn.Get();
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// For components this switches the whole object that carries them. A plain Engine::GameObject*
// still takes the overload above, since a non-template function wins on an equal match.
template <class C>
void SetActive(C* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Uses count and not operator[], which would insert the slot and make an empty set look filled.
bool HasSlot(const FashionPanel::Slots& set, int slot) { return set.count(slot) > 0; }

// The player's record of the character, or an empty one (nothing worn) when there is none.
std::shared_ptr<SprotoType::CharacterData> PlayerRecord(int chr) {
    auto record = PlayerInfoProxy::FindCharacter(chr);
    // Callers use the result without a test, so null must not be returned.
    return record ? record : std::make_shared<SprotoType::CharacterData>();
}

}  // namespace

// ---- set-up ----

CommonTopBarInfo* FashionPanel::topRoot() const { return topRoot_.Get(); }
// These accessors give null once ClearUIComponents has run.
TableGroup* FashionPanel::tableGroup() const { return tableGroup_.Get(); }
TableGroup* FashionPanel::switchTableGroup() const { return switchTableGroup_.Get(); }
TableGroup* FashionPanel::fashionChooseTableGroup() const { return fashionChooseTableGroup_.Get(); }
TableGroup* FashionPanel::bottomTableGroup() const { return bottomTableGroup_.Get(); }
Engine::LoopListView* FashionPanel::fashionChooseList() const { return fashionChooseList_.Get(); }
Engine::LoopListView* FashionPanel::fashionListView() const { return fashionListView_.Get(); }
Engine::Button* FashionPanel::confirmBtn() const { return confirmBtn_.Get(); }
Engine::Toggle* FashionPanel::UseSuitDefaultHairToggle() const { return hairToggle_.Get(); }
Engine::Text* FashionPanel::DefaultHairTips() const { return hairTips_.Get(); }
Engine::GameObject* FashionPanel::DefaultHairMask() const { return hairMask_.Get(); }
Engine::GameObject* FashionPanel::chooseListMask() const { return chooseListMask_.Get(); }
Engine::Text* FashionPanel::introDesc() const { return introDesc_.Get(); }
Engine::Text* FashionPanel::chooseDesc() const { return chooseDesc_.Get(); }
Engine::GameObject* FashionPanel::longPressTips() const { return longPressTips_.Get(); }
Engine::GameObject* FashionPanel::acquireWay() const { return acquireWay_.Get(); }
// Any index other than 0 gives the second button.
JumpHelp* FashionPanel::acquire(int i) const { return (i == 0 ? acquire1_ : acquire2_).Get(); }
Engine::Button* FashionPanel::itemFav() const { return itemFav_.Get(); }
Engine::Text* FashionPanel::itemName() const { return itemName_.Get(); }
Engine::Text* FashionPanel::setTipsText() const { return setTipsText_.Get(); }
Engine::RawImage* FashionPanel::clothes() const { return clothes_.Get(); }


// Reads the id from the record at each call, so the answer follows the record when
// RefreshFashionData or CheckNoChange replaces it.
int FashionPanel::ChrId() const { return mData && mData->characterInfo ? mData->characterInfo->id() : 0; }

std::string FashionPanel::Name() const { return _Character ? _Character->name : std::string(); }

int FashionPanel::StateOf() const { return mData && mData->characterInfo ? mData->characterInfo->fashion_state() : 0; }

// The order matters: both views come before the tab group that is paired with them, and showList,
// longPressTips and acquireWay come before the parts looked up beneath them.
void FashionPanel::FindParts() {
    Engine::GameObject* root = gameObject();
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    tableGroup_ = PanelParts::Get<TableGroup>(root, "tableGroup");
    localizetionTxt_ = PanelParts::Get<Engine::GameObject>(root, "localizetionTxt");
    confirmBtn_ = PanelParts::Get<Engine::Button>(root, "confirmBtn");
    auto* dressView = PanelParts::Get<TableView>(root, "dressView");
    auto* wardrobeView = PanelParts::Get<TableView>(root, "wardrobeView");
    // Puts the dressing view on tab 0 and the wardrobe on tab 1, the indexes OnTableGroupClick
    // tests for.
    EnsureTabs(tableGroup_.Get(), 2, {dressView, wardrobeView});

    Engine::GameObject* dress = dressView->gameObject();
    modelShow_ = PanelParts::Get<Engine::Transform>(dress, "modelShow");
    showList_ = PanelParts::Get<Engine::RectTransform>(dress, "showList");
    Engine::GameObject* list = showList_->gameObject();
    switchTableGroup_ = PanelParts::Get<TableGroup>(list, "switchTableGroup");
    EnsureTabs(switchTableGroup_.Get(), 2);
    introDesc_ = PanelParts::Get<Engine::Text>(list, "introDesc");
    chooseDesc_ = PanelParts::Get<Engine::Text>(list, "chooseDesc");
    fashionChooseTableGroup_ = PanelParts::Get<TableGroup>(list, "fashionChooseTableGroup");
    // One tab for each slot, so a tab index can be compared directly with a row's type.
    EnsureTabs(fashionChooseTableGroup_.Get(), kFashionSlotCount);
    fashionChooseList_ = PanelParts::Get<Engine::LoopListView>(list, "fashionChooseList");
    chooseListMask_ = PanelParts::Get<Engine::GameObject>(list, "chooseListMask");
    hairToggle_ = PanelParts::Get<Engine::Toggle>(list, "UseSuitDefaultHairToggle");
    hairTips_ = PanelParts::Get<Engine::Text>(list, "DefaultHairTips");
    hairMask_ = PanelParts::Get<Engine::GameObject>(list, "DefaultHairMask");
    longPressTips_ = PanelParts::Get<Engine::GameObject>(dress, "longPressTips");
    tipsItemName_ = PanelParts::Get<Engine::Text>(longPressTips_.Get(), "tipsItemName");
    tipsItemDesc_ = PanelParts::Get<Engine::Text>(longPressTips_.Get(), "tipsItemDesc");
    tipsItemRare_ = PanelParts::Get<Engine::Image>(longPressTips_.Get(), "tipsItemRare");
    tipsItemcharacter_ = PanelParts::Get<Engine::Image>(longPressTips_.Get(), "tipsItemcharacter");
    tipsItemFav_ = PanelParts::Get<Engine::Image>(longPressTips_.Get(), "tipsItemFav");

    Engine::GameObject* wardrobe = wardrobeView->gameObject();
    bottomTableGroup_ = PanelParts::Get<TableGroup>(wardrobe, "bottomTableGroup");
    EnsureTabs(bottomTableGroup_.Get(), kFashionSlotCount);
    setTipsText_ = PanelParts::Get<Engine::Text>(wardrobe, "setTips/Text");
    fashionListView_ = PanelParts::Get<Engine::LoopListView>(wardrobe, "fashionListView");
    clothes_ = PanelParts::Get<Engine::RawImage>(wardrobe, "clothes");
    itemType_ = PanelParts::Get<Engine::GameObject>(wardrobe, "itemType");
    itemName_ = PanelParts::Get<Engine::Text>(wardrobe, "itemName");
    itemRare_ = PanelParts::Get<Engine::Image>(wardrobe, "itemRare");
    itemDesc_ = PanelParts::Get<Engine::Text>(wardrobe, "itemDesc");
    acquireWay_ = PanelParts::Get<Engine::GameObject>(wardrobe, "acquireWay");
    auto jump = [&](const char* name) {
        auto* help = PanelParts::Get<JumpHelp>(acquireWay_.Get(), name);
        // Bind is called only when the button is supplied here; a helper that already has one is
        // left as it is.
        if (!help->button) {
            help->button = help->gameObject()->GetOrAddComponent<Engine::Button>();
            help->Bind();
        }
        if (!help->btnlbl)
            if (Engine::GameObject* label = PanelParts::Find<Engine::GameObject>(help->gameObject(), "Text"))
                help->btnlbl = label->GetComponent<Engine::Text>();
        return help;
    };
    acquire1_ = jump("Acquire1");
    acquire2_ = jump("Acquire2");
    itemFav_ = PanelParts::Get<Engine::Button>(wardrobe, "itemFav");
}

void FashionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<FashionPanelData>(data);
    // From here on characterInfo is not null; PlayerRecord keeps the same rule whenever the record
    // is replaced.
    if (!mData->characterInfo) mData->characterInfo = std::make_shared<SprotoType::CharacterData>();
    // Has to come first, because the calls below use the parts without testing them.
    FindParts();
    topRoot_->InitTopbar(this, nullptr, [this] { OnBackToMain(); });
    // Both lists start with no items, since the outfits are loaded in OnShow. RefreshFashionList
    // and OnFashionChooseTableGroupClick set the real counts later.
    fashionListView_->InitListView(0, [this](Engine::LoopListView* v, int row) { return OnGetItemByIndex(v, row); });
    fashionChooseList_->InitListView(0, [this](Engine::LoopListView* v, int i) { return OnGetChooseItemByIndex(v, i); });
    tableGroup_->InitChild(1, [this](int i) { OnTableGroupClick(i); });
    bottomTableGroup_->InitChild(0, [this](int i) { OnFashionViewTableGroupClick(i); });
    switchTableGroup_->InitChild(0, [this](int i) { OnSwitchTableGroupClick(i); });
    fashionChooseTableGroup_->InitChild(0, [this](int i) { OnFashionChooseTableGroupClick(i); });
}

void FashionPanel::RegisterUIEvent() {
    hairToggle_->onValueChanged.AddListener([this](bool on) { OnUseSuitDefaultHairChanged(on); });
    if (Engine::Button* back = topRoot_->backBtn())
        UIInput::AddOnClickEvent(back, this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(confirmBtn_.Get(), this, [this] { OnConfirmBtnClick(); });
    UIInput::AddOnClickEvent(itemFav_.Get(), this, [this] { OnItemFavClick(); });
    // RefreshFashionData needs both the player record and the owned outfits. These have separate
    // update events, so either one reloads everything.
    subscriptions_.Listen(GameSystemEvents::OnPlayerDataUpdate,
            [this](int, const EventArgs&) { RefreshFashionData(); });
    subscriptions_.Listen(GameSystemEvents::OnFashionDataUpdate, [this](int, const EventArgs&) {
        RefreshFashionData();
        if (Engine::LoopListView* grid = fashionListView_.Get()) grid->RefreshAllShownItem();
    });
}

// Empties the references to the parts but not the outfit lists, the picks or the avatar. Code that
// tests `.Get()` then does nothing.
void FashionPanel::ClearUIComponents() {
    topRoot_ = nullptr;
    tableGroup_ = switchTableGroup_ = fashionChooseTableGroup_ = bottomTableGroup_ = nullptr;
    localizetionTxt_ = nullptr;
    modelShow_ = nullptr;
    showList_ = nullptr;
    introDesc_ = chooseDesc_ = nullptr;
    fashionChooseList_ = fashionListView_ = nullptr;
    chooseListMask_ = nullptr;
    confirmBtn_ = nullptr;
    hairToggle_ = nullptr;
    hairTips_ = nullptr;
    hairMask_ = nullptr;
    longPressTips_ = nullptr;
    tipsItemName_ = tipsItemDesc_ = nullptr;
    tipsItemRare_ = tipsItemcharacter_ = tipsItemFav_ = nullptr;
    setTipsText_ = nullptr;
    clothes_ = nullptr;
    itemType_ = nullptr;
    itemName_ = itemDesc_ = nullptr;
    itemRare_ = nullptr;
    acquireWay_ = nullptr;
    acquire1_ = acquire2_ = nullptr;
    itemFav_ = nullptr;
}

void FashionPanel::OnShow(const UIDataPtr& data) {
    // Has to be known before the tab click below, which loads the figure by this row and puts the
    // name in the texts.
    _Character = CharacterModel::Instance().GetCharacterById(ChrId());
    redPointData = ChrId();
    UIPanel::OnShow(data);
    // Runs before the tab click, because the choose list is built from ownedFashions and
    // _WearingFashion.
    RefreshFashionData();
    // The top tab is clicked so that its handler runs, while the bottom tab is only marked and its
    // grid is filled by the direct call that follows.
    tableGroup_->OnTableClick(_CurrentTopTable);
    bottomTableGroup_->SetTable(_CurrentTable);
    RefreshFashionList(true);
    const int chr = ChrId();
    // Characters 1 and 2 have a text of their own; OnSwitchTableGroupClick makes the same
    // distinction.
    const std::string label = DocModel::Instance().GetDocContentById(chr == 1 || chr == 2 ? kLabelDocLead : kLabelDocOther);
    if (Engine::GameObject* labels = localizetionTxt_.Get())
        for (Engine::Text* t : labels->GetComponentsInChildren<Engine::Text>(true)) t->SetText(label);
}

void FashionPanel::PlaySound(int id) const {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id, false, false, 1.0f);
}

// ---- the character's data ----

void FashionPanel::RefreshFashionData() {
    // Kept in a local because characterInfo, which ChrId() reads, is replaced further down.
    const int chr = ChrId();
    fashions = FashionModel::Instance().GetAllFashionByChr(chr);
    const FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
    // Without the proxy the character owns nothing, but the wardrobe still lists the available
    // outfits.
    ownedFashions = store ? store->GetOwnedFashions(chr) : std::vector<Owned>{};
    mData->characterInfo = PlayerRecord(chr);

    // Rebuilt from nothing on each refresh. Ids of 0 and ids without a row are skipped, and if two
    // worn ids share a type, the later one stays.
    _WearingFashion.clear();
    for (int id : StringHelper::String2IdList(mData->characterInfo->fashion(), ',')) {
        if (id == 0) continue;
        if (const Fashion* row = FashionModel::Instance().GetFashionById(id)) _WearingFashion[row->type] = id;
    }
    ShowLog("RefreshFashionData 1");
    // While a changed set is being tried on, the figure isn't initialised again, as that would
    // replace the preview with the recorded outfit.
    if (!IsChoosingClothes) {
        ShowLog("RefreshFashionData 2");
        if (AvatarSystem* avatar = avatarSystem.Get()) avatar->Init(chr, false, nullptr);
    }
    // Redraws marks such as worn and liked. The grid's contents and order stay as they are until
    // RefreshFashionList runs.
    if (Engine::LoopListView* grid = fashionListView_.Get()) grid->RefreshAllShownItem();
}

// ---- top tabs and the outfit mode ----

void FashionPanel::LoadSkeleton() {
    // An early return leaves avatarSystem empty, so the next click on the dressing tab tries
    // again.
    if (!_Character) return;
    CharacterSkeleton* figure = CharacterSkeletonManager::Instance().Create(_Character->skeleton);
    if (!figure) return;
    figure->Init({});
    auto* avatar = figure->gameObject()->GetOrAddComponent<AvatarSystem>();
    Engine::Transform* t = figure->transform();
    // The parent is set first, because the local position and scale below are relative to
    // modelShow.
    t->SetParent(modelShow_.Get(), false);
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
    figure->gameObject()->SetActive(true);
    avatar->ChrId = ChrId();
    avatarSystem = avatar;
}

void FashionPanel::OnTableGroupClick(int index) {
    ShowLog(StringHelper::Fmt("OnTableGroupClick {0}", {index}));
    PlaySound(kTopTabSound);
    if (index == 1) {
        // Marks the dressing tab again and moves to the wardrobe only in the continuation, so a
        // player who declines the prompt stays here. This relies on SetTable not calling the click
        // handler, which would otherwise run itself again.
        tableGroup_->SetTable(0);
        _CurrentTopTable = 0;
        // A Ref is captured because the message box may be answered after the panel is gone.
        Engine::Ref<FashionPanel> self = this;
        CheckChanged([self] {
            if (FashionPanel* p = self.Get()) {
                p->tableGroup_->SetTable(1);
                p->_CurrentTopTable = 1;
                // The confirm button stands beside the dressing view's list, not in the wardrobe.
                SetActive(p->confirmBtn_.Get(), false);
            }
        });
        return;
    }
    _CurrentTopTable = 0;
    if (!avatarSystem) LoadSkeleton();
    // Also runs for a figure that is already loaded, so the view opens on the recorded outfit and
    // not on an old preview.
    if (AvatarSystem* avatar = avatarSystem.Get()) avatar->Init(ChrId(), false, nullptr);
    const int state = StateOf();
    TableBtn* recommend = TabOf(switchTableGroup_.Get(), 1);
    // The tens digit tells whether the recommend mode is open and the units digit which mode is
    // on. State 1 is locked and shows mode 0 in spite of its units digit, 10 is open in mode 0,
    // and 11 is open in mode 1. Hundreds are ignored.
    if (state % 100 < 10) {
        if (recommend) recommend->SetInvalid(true);
        _CurrentSwitchTable = 0;
    } else {
        if (recommend) recommend->SetInvalid(false);
        _CurrentSwitchTable = state % 10;
    }
    switchTableGroup_->SetTable(_CurrentSwitchTable);
    SetSwitchTableState(_CurrentSwitchTable);
}

// Moves only X back to 0; the current Y, and Z for the model, are read first and stay in the
// target.
void FashionPanel::SlideBack() {
    if (Engine::Transform* model = modelShow_.Get()) {
        Engine::Vector3 p = model->localPosition();
        p.x = 0;
        Engine::Tweens::LocalMove(model, p, kSlide);
    }
    if (Engine::RectTransform* list = showList_.Get()) {
        Engine::Vector2 p = list->anchoredPosition();
        p.x = 0;
        Engine::UiTweens::AnchorPos(list, p, kSlide);
    }
}

// Changes the interaction and the look together, so that the button never looks live while it is
// dead.
void FashionPanel::UpdateConfirm(bool live) {
    if (Engine::Button* confirm = confirmBtn_.Get()) {
        confirm->SetInteractable(live);
        UILooks::UpdateBtnState(confirm->transform(), live);
    }
}

// Mode 0 is the character's own choice and any other value the player's recommendation. Used both
// when the view opens and after a confirmed switch, so it sets everything that differs between the
// modes.
void FashionPanel::SetSwitchTableState(int mode) {
    const std::string name = Name();
    if (mode != 0) {
        switchTableGroup_->SetTable(1);
        SetText(introDesc_.Get(), StringHelper::Fmt("你给{0}推荐的搭配", {name}));
        SetActive(confirmBtn_.Get(), true);
        SetActive(chooseListMask_.Get(), false);
        IsChoosingClothes = false;
        SetText(chooseDesc_.Get(), StringHelper::Fmt("{0}一定会穿你推荐的这一套！", {name}));
    } else {
        switchTableGroup_->SetTable(0);
        SetText(introDesc_.Get(), StringHelper::Fmt("今天{0}自己选的搭配", {name}));
        SetActive(confirmBtn_.Get(), false);
        SetActive(chooseListMask_.Get(), true);
        IsChoosingClothes = false;
        SetText(chooseDesc_.Get(), StringHelper::Fmt("{0}会自己选择穿着。\r\n你的喜好或许可以影响他的选择？", {name}));
    }
    SlideBack();
    // Has to follow the change of chooseListMask, whose active state the slot handler reads to
    // decide whether a cell is marked.
    fashionChooseTableGroup_->OnTableClick(0);
    // The button starts dead in both modes; a pick that differs from the recorded outfit makes it
    // live.
    UpdateConfirm(false);
}

void FashionPanel::OnSwitchTableGroupClick(int index) {
    ShowLog(StringHelper::Fmt("OnSwitchTableGroupClick {0} {1}", {index, _CurrentSwitchTable}));
    const int chr = ChrId();
    const std::string name = Name();
    Engine::Ref<FashionPanel> self = this;
    if (index == 1) {
        // The same test as in OnTableGroupClick: with a tens digit of 0 the mode isn't open yet,
        // so the tab goes back and a message explains why.
        if (StateOf() % 100 < 10) {
            switchTableGroup_->SetTable(0);
            MessageBox::Show(StringHelper::Fmt("暂时还没有开启。和{0}的共鸣度如果再提高一点的话或许……", {name}));
            return;
        }
        // Comes before the check for the current mode, so clicking the recommend tab again still
        // returns the list to slot tab 0.
        fashionChooseTableGroup_->OnTableClick(0);
        if (_CurrentSwitchTable == 1) return;
        // Puts the mark back on the current mode. It moves only after the player agrees and the
        // request calls back, so declining leaves the mode unchanged.
        switchTableGroup_->SetTable(_CurrentSwitchTable);
        MessageBox::ShowWithCancel(
            "我来推荐!", StringHelper::Fmt("切换到【我要推荐】模式。{0}一定会穿上你强烈推荐的这一套服装。确定切换模式吗？", {name}),
            {}, {}, [self, chr](MsgBoxBtnType button) {
                if (button != MsgBoxBtnType::OK) return;
                FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
                if (!store) return;
                store->RequestSwitchRandomCosplay(chr, [self, chr] {
                    // Tested again here, because the reply arrives later than the button press.
                    FashionPanel* p = self.Get();
                    if (!p) return;
                    p->_CurrentSwitchTable = 1;
                    p->SetSwitchTableState(1);
                    ServerRedPoints::ClickRedPoint(RedPointModuleType::Fashion_Specific, chr);
                });
            });
        return;
    }
    if (_CurrentSwitchTable == 0) return;
    // As above, the tab keeps showing the recommend mode until the switch has been answered.
    switchTableGroup_->SetTable(_CurrentSwitchTable);
    HideHairToggle();
    const bool lead = chr == 1 || chr == 2;
    const DocModel& docs = DocModel::Instance();
    MessageBox::ShowWithCancel(docs.GetDocContentById(lead ? kOwnModeTitleLead : kOwnModeTitleOther),
                               docs.GetDocFormatById(lead ? kOwnModeTextLead : kOwnModeTextOther, name), {}, {},
                               [self, chr](MsgBoxBtnType button) {
                                   if (button != MsgBoxBtnType::OK) return;
                                   FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
                                   if (!store) return;
                                   store->RequestSwitchRandomCosplay(chr, [self] {
                                       FashionPanel* p = self.Get();
                                       if (!p) return;
                                       p->_CurrentSwitchTable = 0;
                                       p->SetSwitchTableState(0);
                                   });
                               });
}

// ---- the dressing view's slots and choices ----

const Fashion* FashionPanel::SuitOf(const Slots& set) const {
    auto it = set.find(kSuitType);
    // Null both for a set without a suit and for a suit id without a row.
    return it == set.end() ? nullptr : FashionModel::Instance().GetFashionById(it->second);
}

void FashionPanel::HideHairToggle() {
    SetActive(hairToggle_.Get(), false);
    SetActive(hairMask_.Get(), false);
}

void FashionPanel::ShowHairToggle(const Slots& reference) {
    auto suit = reference.find(kSuitType);
    // The toggle only makes sense with a suit, because the initial hair is named in the suit's
    // row.
    if (suit == reference.end()) {
        HideHairToggle();
        return;
    }
    SetActive(hairToggle_.Get(), true);
    const int initialHair = FashionModel::Instance().GetFashionExtHairRes(suit->second);
    // The suit names no initial hair. The toggle is covered and switched off rather than hidden,
    // so the text can give the reason.
    if (initialHair == -1) {
        SetActive(hairMask_.Get(), true);
        hairToggle_->SetIsOn(false);
        SetText(hairTips_.Get(), "不支持初始发型");
        return;
    }
    SetActive(hairMask_.Get(), false);
    auto hair = reference.find(kHairType);
    // On only if the set's hair is the initial one. For a suit with hair "11001&11002" it is on
    // with 11002 in the hair slot, and off with 11001 or with no hair entry.
    hairToggle_->SetIsOn(hair != reference.end() && hair->second == initialHair);
    SetText(hairTips_.Get(), "使用初始发型");
}

void FashionPanel::OnFashionChooseTableGroupClick(int slot) {
    ShowLog(StringHelper::Fmt("OnFashionChooseTableGroupClick {0}", {slot}));
    _CurrentChooseTable = slot;
    // -1 marks no cell, and stays if neither the picks nor the worn outfit has an entry in this
    // list.
    _CurrentChoosed = -1;
    CurrentChoosedFashions.clear();
    const FashionModel& catalogue = FashionModel::Instance();
    for (const Owned& owned : ownedFashions) {
        // Null records and ids without a row are left out here, so the code that reads
        // CurrentChoosedFashions can use its entries without a test.
        const Fashion* row = owned ? catalogue.GetFashionById(owned->id()) : nullptr;
        if (row && row->type == slot) CurrentChoosedFashions.push_back(owned);
    }
    // Gives a position in the filtered list, not in ownedFashions, or -1 if the id isn't there.
    auto positionOf = [&](int id) {
        for (std::size_t i = 0; i < CurrentChoosedFashions.size(); ++i)
            if (CurrentChoosedFashions[i]->id() == id) return static_cast<int>(i);
        return -1;
    };
    // The worn outfit's entry comes first.
    auto wornToFront = [&] {
        auto worn = _WearingFashion.find(slot);
        if (worn == _WearingFashion.end()) return false;
        const int at = positionOf(worn->second);
        if (at < 0) return false;
        // Rotates only the part up to the worn entry: a, b, worn, d becomes worn, a, b, d, so the
        // others keep their order.
        std::rotate(CurrentChoosedFashions.begin(), CurrentChoosedFashions.begin() + at,
                    CurrentChoosedFashions.begin() + at + 1);
        return true;
    };
    // Picks take precedence over the worn outfit. Their position is looked up after the worn entry
    // has moved, since the move shifts the entries before it. With picks in other slots only,
    // nothing is marked here.
    if (!_ChoosedFashion.empty()) {
        wornToFront();
        if (auto chosen = _ChoosedFashion.find(slot); chosen != _ChoosedFashion.end()) _CurrentChoosed = positionOf(chosen->second);
    } else if (wornToFront()) {
        // The worn entry has just been moved to the front.
        _CurrentChoosed = 0;
    }

    // The hair choice belongs to suits in the recommend mode. Until something is picked, the
    // toggle reflects the worn set.
    if (slot == kSuitType && _CurrentSwitchTable == 1) ShowHairToggle(_ChoosedFashion.empty() ? _WearingFashion : _ChoosedFashion);
    else HideHairToggle();
    // The mask is up in the character's own mode, where no cell is shown as the player's choice.
    if (Engine::GameObject* mask = chooseListMask_.Get(); mask && mask->activeSelf()) _CurrentChoosed = -1;

    if (Engine::LoopListView* list = fashionChooseList_.Get()) {
        list->SetListItemCount(static_cast<int>(CurrentChoosedFashions.size()), true);
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* FashionPanel::OnGetChooseItemByIndex(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(CurrentChoosedFashions.size())) return nullptr;
    // The template and the component below are chosen by the same test and must change together,
    // since a reused item keeps the component it was given first.
    Engine::LoopListViewItem* item = view->NewListViewItem(_CurrentChooseTable == kSuitType ? kSetCell : kSingleCell);
    if (!item) return nullptr;
    FashionItemView* cell = nullptr;
    if (_CurrentChooseTable == kSuitType) cell = item->gameObject()->GetOrAddComponent<FashionSetItem>();
    else cell = item->gameObject()->GetOrAddComponent<FashionSingleItem>();
    // Items are reused, so the handlers are attached once. They take the position from the cell
    // when it is clicked; capturing `index` would tie an item to the first outfit it showed.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        cell->InitItem();
        cell->SetPanel(this);
        cell->onItemClick = [this](int i, const std::any&) { OnFashionChoosedClick(i); };
        cell->onItemLongPress = [this](int i, const std::any& clickData) {
            // The pointer form of any_cast gives null instead of throwing if the data isn't a
            // transform; the tip then isn't moved to the cell.
            Engine::Transform* const* t = std::any_cast<Engine::Transform*>(&clickData);
            OnFashionChoosedLongPress(i, t ? *t : nullptr);
        };
    }
    // Rows are named by position, so each can be found by its path ("FashionSetItem1").
    item->gameObject()->SetName(item->templateName() + std::to_string(index));
    cell->SetItemData(CurrentChoosedFashions[static_cast<std::size_t>(index)], index, _CurrentChoosed);
    return item;
}

void FashionPanel::ChangeAvatar() {
    std::vector<int> ids;
    // The loop fixes the order of the ids by slot and leaves out empty slots: picks of 501 in slot
    // 0 and 12 in slot 2 give 501, 12.
    for (int slot = 0; slot < kFashionSlotCount; ++slot)
        if (auto it = _ChoosedFashion.find(slot); it != _ChoosedFashion.end()) ids.push_back(it->second);
    if (AvatarSystem* avatar = avatarSystem.Get()) avatar->ChangeAvatar(ids);
}

void FashionPanel::OnFashionChoosedClick(int position) {
    // A second click on the marked cell doesn't undo the pick; it changes nothing.
    if (position == _CurrentChoosed) return;
    if (position < 0 || position >= static_cast<int>(CurrentChoosedFashions.size())) return;
    // Copies the shared pointer, so the record stays alive even if a call below replaces the list.
    const Owned owned = CurrentChoosedFashions[static_cast<std::size_t>(position)];
    const Fashion* row = FashionModel::Instance().GetFashionById(owned->id());
    if (!row) return;
    // Set before the refresh, which reads it to mark the new cell.
    _CurrentChoosed = position;
    if (Engine::LoopListView* list = fashionChooseList_.Get()) list->RefreshAllShownItem();
    ServerRedPoints::DelayClickRedPoint(RedPointModuleType::Fashion, row->id);

    if (row->type != kSuitType) {
        HideHairToggle();
        // The first pick starts from what is worn, so the slots the player doesn't touch keep
        // their outfits.
        if (_ChoosedFashion.empty()) _ChoosedFashion = _WearingFashion;
        // A suit and single pieces exclude each other. Clearing the whole set also removes the
        // hair that came with the suit; the defaults below then fill the gaps.
        if (HasSlot(_ChoosedFashion, kSuitType)) {
            MessageTips::Show(kPartReplacesSuit);
            _ChoosedFashion.clear();
        }
        _ChoosedFashion[row->type] = row->id;
        // Fills the slots that are still empty with the character's defaults, if there are any.
        // The defaults have no entry for the suit, so slot 2 reads element 1. Slots already picked
        // or worn are not touched.
        if (auto defaults = CharacterModel::Instance().GetChrDefaultModelId(ChrId()))
            for (int slot = kHairType; slot < kFashionSlotCount; ++slot)
                if (!HasSlot(_ChoosedFashion, slot)) _ChoosedFashion[slot] = (*defaults)[static_cast<std::size_t>(slot - 1)];
        ChangeAvatar();
    } else {
        // Tested before the set is cleared; afterwards the tip would appear for each suit, even
        // when one suit replaces another.
        if (!HasSlot(_ChoosedFashion, kSuitType)) MessageTips::Show(kSuitReplacesParts);
        const FashionModel& catalogue = FashionModel::Instance();
        _ChoosedFashion.clear();
        _ChoosedFashion[kSuitType] = row->id;
        const int ownHair = catalogue.GetFashionDefaultRes(row->id);
        // The suit brings its own hair. A -1 must not enter the set, because it would be shown and
        // sent as an outfit id.
        if (ownHair != -1) _ChoosedFashion[kHairType] = ownHair;
        ShowLog(StringHelper::Fmt("HasExtRes : {0}", {catalogue.GetFashionExtHairRes(row->id)}));
        ChangeAvatar();
        // Follows the change of the hair slot, from which the state of the toggle is worked out.
        ShowHairToggle(_ChoosedFashion);
    }
    // Picking the recorded set again ends the choosing state: the button goes dead, leaving needs
    // no prompt, and RefreshFashionData may redraw the figure.
    const bool changed = !CheckNoChange();
    UpdateConfirm(changed);
    IsChoosingClothes = changed;
}

void FashionPanel::OnUseSuitDefaultHairChanged(bool on) {
    ShowLog(StringHelper::Fmt("OnUseSuitDefaultHairChanged(bool {0})", {on}));
    // The toggle can be used before a cell is clicked; the worn set, with its suit, is then the
    // starting point.
    if (_ChoosedFashion.empty()) _ChoosedFashion = _WearingFashion;
    if (!HasSlot(_ChoosedFashion, kSuitType)) return;
    const FashionModel& catalogue = FashionModel::Instance();
    const int suitId = _ChoosedFashion[kSuitType];
    // For a suit with hair "11001&11002", on gives 11002 and off gives 11001. If the suit names
    // none, -1 comes back and the hair slot stays as it is.
    const int hair = on ? catalogue.GetFashionExtHairRes(suitId) : catalogue.GetFashionDefaultRes(suitId);
    if (hair != -1) _ChoosedFashion[kHairType] = hair;
    ChangeAvatar();
    const bool changed = !CheckNoChange();
    UpdateConfirm(changed);
    IsChoosingClothes = changed;
}

bool FashionPanel::CheckNoChange() {
    // Fetches the record again, so the picks are compared with what the player's data holds now
    // and not with an earlier copy.
    mData->characterInfo = PlayerRecord(ChrId());
    std::vector<std::string> worn = StringHelper::String2StringList(mData->characterInfo->fashion(), ',');
    std::vector<std::string> chosen;
    for (const auto& [slot, id] : _ChoosedFashion) chosen.push_back(std::to_string(id));
    // Sorting both sides makes the order of the record irrelevant: "501,12" equals picks of 12 and
    // 501. The ids are sorted as text, which is enough because only equality matters.
    std::sort(worn.begin(), worn.end());
    std::sort(chosen.begin(), chosen.end());
    return worn == chosen;
}

void FashionPanel::OnConfirmBtnClick() {
    // Nothing is sent without a changed set; the click then only switches the choosing state and
    // rebuilds the list.
    if (!IsChoosingClothes || _ChoosedFashion.empty()) {
        SwitchConfirmTable();
        return;
    }
    FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
    if (!store) return;
    Engine::Ref<FashionPanel> self = this;
    const std::string name = Name();
    // The picks are kept until the request calls back, so they aren't lost if no reply comes.
    store->RequestWearingFashion(ChrId(), _ChoosedFashion, [self, name] {
        FashionPanel* p = self.Get();
        if (!p) return;
        p->PlaySound(kRecommendSound);
        // Cleared before SwitchConfirmTable, whose tab click would otherwise mark the old picks
        // instead of the worn outfit.
        p->_ChoosedFashion.clear();
        p->SwitchConfirmTable();
        p->UpdateConfirm(false);
        MessageTips::Show(StringHelper::Fmt("已经给{0}推荐这一套搭配！", {name}));
    });
}

void FashionPanel::SwitchConfirmTable() {
    // This is a flip, not a reset. After a confirmed set it goes from true to false, which lets
    // RefreshFashionData update the figure again.
    IsChoosingClothes = !IsChoosingClothes;
    SlideBack();
    // Clicks the current slot again to rebuild its list and marked cell, without sending the
    // player back to the first slot.
    fashionChooseTableGroup_->OnTableClick(_CurrentChooseTable);
}

void FashionPanel::OnFashionChoosedLongPress(int position, Engine::Transform* cell) {
    ShowLog(StringHelper::Fmt("OnFashionChoosedLongPress {0}", {position}));
    if (position < 0 || position >= static_cast<int>(CurrentChoosedFashions.size())) return;
    const Owned owned = CurrentChoosedFashions[static_cast<std::size_t>(position)];
    const Fashion* row = FashionModel::Instance().GetFashionById(owned->id());
    Engine::GameObject* tips = longPressTips_.Get();
    if (!row || !tips) return;
    tips->SetActive(true);
    Engine::Transform* t = tips->transform();
    if (cell) t->SetPosition(cell->position());
    // The cell's position is only used for the height: if it comes to a local Y of 300, the tip
    // ends at X 212 and Y 200. The fixed X keeps the tip in the same column for any cell.
    const Engine::Vector3 at = t->localPosition();
    t->SetLocalPosition({212, at.y - 100, 0});
    SetText(tipsItemName_.Get(), row->name);
    SetText(tipsItemDesc_.Get(), row->desc);
    const Character* character = CharacterModel::Instance().GetCharacterById(row->chr);
    // The icon id is the character id plus 100, so character 2 uses 102; the wardrobe's detail
    // pane uses the same rule.
    FashionItemView::ShowSprite(tipsItemRare_.Get(), FashionHelp::Icon(row->chr + 100), false);
    if (Engine::Image* fav = tipsItemFav_.Get()) {
        // Read from the record itself and not through the store, since the entries of this list
        // are owned records.
        const bool liked = owned->like_it() == 1;
        fav->gameObject()->SetActive(liked);
        if (liked) fav->SetSprite(kCollectMark);
    }
    // Without a character row the image is left unchanged.
    if (character) FashionItemView::ShowSprite(tipsItemcharacter_.Get(), CharacterExtension::GetItemChrIcon(*character), false);
}

// ---- the wardrobe ----

void FashionPanel::OnFashionViewTableGroupClick(int index) {
    _CurrentTable = index;
    SetText(setTipsText_.Get(), index == 0 ? "*穿着套装时，不会同时穿着其他散件" : "*穿着搭配散件时，不能同时穿着套装");
    ShowLog(StringHelper::Fmt("OnFashionViewTableGroupClick {0}", {index}));
    // Must be reset before the refresh: binding the cell at position 0 makes it report a click,
    // and that click fills the detail pane for the new tab.
    _CurrentSelected = 0;
    RefreshFashionList(true);
}

long long FashionPanel::WardrobeScore(const Fashion& row, const FashionProxy* store) {
    long long score = row.priority;
    // Puts owned outfits above the rest and liked ones above other owned ones. A priority of 50
    // scores 50 when not owned, 2000050 when owned and 3000050 when also liked. The grouping holds
    // as long as priorities differ by less than 1000000.
    if (store && store->HasFashion(row.id)) score += 2000000LL + 1000000LL * store->IsLikeIt(row.id);
    return score;
}

void FashionPanel::RefreshFashionList(bool resetPos) {
    CurrentSelectedFashions.clear();
    for (const Fashion* row : fashions)
        if (row->type == _CurrentTable) CurrentSelectedFashions.push_back(row);
    const FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
    // The sort is stable, so outfits with equal scores keep the table's order and don't change
    // places between refreshes.
    std::stable_sort(CurrentSelectedFashions.begin(), CurrentSelectedFashions.end(),
                     [store](const Fashion* a, const Fashion* b) { return WardrobeScore(*a, store) > WardrobeScore(*b, store); });
    if (Engine::LoopListView* grid = fashionListView_.Get()) {
        // The list counts lines of cells, not outfits: at three cells a line, seven outfits need
        // three lines.
        grid->SetListItemCount(Engine::LoopListView::RowCountFor(static_cast<int>(CurrentSelectedFashions.size()), ItemCountPerRow),
                               resetPos);
        grid->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* FashionPanel::OnGetItemByIndex(Engine::LoopListView* view, int row) {
    const int count = static_cast<int>(CurrentSelectedFashions.size());
    if (row < 0 || row * ItemCountPerRow >= count) return nullptr;
    const bool suits = _CurrentTable == kSuitType;
    Engine::LoopListViewItem* item = view->NewListViewItem(suits ? kSetRow : kSingleRow);
    if (!item) return nullptr;
    auto* line = item->gameObject()->GetOrAddComponent<MultiDataItem>();
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        if (line->items.empty()) line->GetChild();
        // Adds only the cells the template lacks: with three a line and two found, just "item2" is
        // used.
        for (int i = static_cast<int>(line->items.size()); i < ItemCountPerRow; ++i) {
            Engine::GameObject* child = PanelParts::Get<Engine::GameObject>(item->gameObject(), "item" + std::to_string(i));
            // The kind of cell must match the line template chosen above, since a reused line
            // keeps its cells.
            ItemDataView* cell = suits ? static_cast<ItemDataView*>(child->AddComponent<FashionSetItem>())
                                       : static_cast<ItemDataView*>(child->AddComponent<FashionSingleItem>());
            line->items.emplace_back(cell);
        }
        // Runs when the line has all its cells, so the added ones are set up with the others.
        line->InitItem();
        for (auto& v : line->items) {
            ItemDataView* cell = v.Get();
            if (!cell) continue;
            cell->SetPanel(this);
            cell->onItemClick = [this](int i, const std::any&) { OnFashionItemClick(i); };
        }
    }
    item->gameObject()->SetName(item->templateName() + std::to_string(row));
    // A click that binding the selected cell makes fills the detail pane only.
    bindingGrid_ = true;
    for (int i = 0; i < static_cast<int>(line->items.size()); ++i) {
        ItemDataView* cell = line->items[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        const int position = row * ItemCountPerRow + i;
        // Cells past the last outfit, or beyond the line's width, are hidden and not bound, so a
        // reused line shows no old outfit there.
        if (i >= ItemCountPerRow || position >= count) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        // The line may have been a partly filled last line before, with this cell hidden.
        cell->gameObject()->SetActive(true);
        cell->SetItemData(CurrentSelectedFashions[static_cast<std::size_t>(position)], position, _CurrentSelected);
    }
    // Reset only after the whole line, because the click is made inside SetItemData.
    bindingGrid_ = false;
    return item;
}

// Reached both by a tap and by binding the selected cell, so the detail pane also follows data
// refreshes and tab changes.
void FashionPanel::OnFashionItemClick(int position) {
    if (position < 0 || position >= static_cast<int>(CurrentSelectedFashions.size())) return;
    const Fashion& row = *CurrentSelectedFashions[static_cast<std::size_t>(position)];
    ShowLog(row.name);
    PlaySound(kWardrobeCellSound);
    // OnItemFavClick uses this position to find the outfit that the like button acts on.
    _CurrentSelected = position;

    SetText(itemName_.Get(), row.name);
    SetText(itemDesc_.Get(), row.desc);
    if (Engine::RawImage* picture = clothes_.Get()) {
        auto texture = FashionHelp::GetFashionTexture(row);
        // The rect takes the texture's own size, so the picture isn't stretched. Without a texture
        // the name is empty and the rect keeps its last size.
        picture->SetTexture(texture ? texture->name() : std::string());
        if (texture)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(picture->transform()))
                rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    }
    ServerRedPoints::DelayClickRedPoint(RedPointModuleType::Fashion, row.id);
    FashionItemView::ShowSprite(itemRare_.Get(), FashionHelp::Icon(row.chr + 100), true);

    const FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
    if (Engine::Button* fav = itemFav_.Get())
        if (auto* image = fav->gameObject()->GetOrAddComponent<Engine::Image>())
            image->SetSprite(store && store->IsLikeIt(row.id) == 1 ? kLikeOn : kLikeOff);
    SetActive(itemType_.Get(), false);

    // Without the store the outfit counts as not owned, so the ways to get it are offered.
    const bool owned = store && store->HasFashion(row.id);
    SetActive(acquireWay_.Get(), !owned);
    if (!owned) {
        // "12;30" fills both buttons and "12" only the first. Further ids are ignored, and a row
        // without ids hides the whole block.
        const std::vector<int> jumps = StringHelper::String2IdList(row.skipId, ';');
        if (jumps.empty()) {
            SetActive(acquireWay_.Get(), false);
        } else {
            JumpHelp* first = acquire1_.Get();
            JumpHelp* second = acquire2_.Get();
            SetActive(first, true);
            if (first) first->SetData(jumps[0], nullptr);
            SetActive(second, jumps.size() >= 2);
            if (second && jumps.size() >= 2) second->SetData(jumps[1], nullptr);
        }
    }

    // Refreshing from inside a bind would bind the selected cell again, which would click again
    // and never end. A real tap needs the refresh to move the mark.
    if (!bindingGrid_)
        if (Engine::LoopListView* grid = fashionListView_.Get()) grid->RefreshAllShownItem();
    // Sent last, when the pane is complete, and also for clicks made by binding.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string(gameObject()->name())});
}

void FashionPanel::OnItemFavClick() {
    if (_CurrentSelected < 0 || _CurrentSelected >= static_cast<int>(CurrentSelectedFashions.size())) return;
    const int id = CurrentSelectedFashions[static_cast<std::size_t>(_CurrentSelected)]->id;
    FashionProxy* store = ProxyManager::GetProxy<FashionProxy>();
    // Nothing is requested while the like state is -1. The button's picture isn't changed here:
    // the outfit update event refreshes the grid, and binding the selected cell, if it is in view,
    // redraws the pane.
    if (store && store->IsLikeIt(id) != -1) store->RequestLikeIt(id);
}

// ---- leaving ----

void FashionPanel::CheckChanged(std::function<void()> continuation) {
    // Asks only if the picks differ from the recorded outfit. Otherwise the continuation runs at
    // once, before this call returns, so callers must be ready for either timing.
    if (IsChoosingClothes && !_ChoosedFashion.empty()) {
        Engine::Ref<FashionPanel> self = this;
        MessageBox::ShowWithCancel(DocModel::Instance().GetDocContentById(kLeaveTitle),
                                   "现在离开当前界面，不会保存你为Ta挑选的搭配哦。确定离开吗？", "离开",
                                   DocModel::Instance().GetDocContent(DocEnum::cancel),
                                   [self, continuation = std::move(continuation)](MsgBoxBtnType button) {
                                       FashionPanel* p = self.Get();
                                       if (!p || button != MsgBoxBtnType::OK) return;
                                       // Dropped before the continuation runs, so whatever it
                                       // opens starts without the old picks.
                                       p->_ChoosedFashion.clear();
                                       if (continuation) continuation();
                                   });
        return;
    }
    // Picks can still be present here if they equal the recorded outfit; they are dropped without
    // a question.
    _ChoosedFashion.clear();
    if (continuation) continuation();
}

void FashionPanel::OnBackBtnClick() {
    Engine::Ref<FashionPanel> self = this;
    CheckChanged([self] {
        FashionPanel* p = self.Get();
        if (!p) return;
        // Puts the recorded outfit back on the figure before listeners hear of the change and
        // before the panel closes. With no figure loaded, the event is sent all the same.
        if (AvatarSystem* avatar = p->avatarSystem.Get()) avatar->Init(p->ChrId(), false, nullptr);
        QEventSystem::SendEvent(GameSystemEvents::OnCharacterSkeletonChanged);
        p->CloseSelf(true);
    });
}

// Takes the same steps as the back button but ends on the main screen, so a change to one of the
// two usually belongs in the other as well.
void FashionPanel::OnBackToMain() {
    Engine::Ref<FashionPanel> self = this;
    CheckChanged([self] {
        FashionPanel* p = self.Get();
        if (!p) return;
        if (AvatarSystem* avatar = p->avatarSystem.Get()) avatar->Init(p->ChrId(), false, nullptr);
        QEventSystem::SendEvent(GameSystemEvents::OnCharacterSkeletonChanged);
        UIMgr::BackToMain();
    });
}

}  // namespace Norvane
