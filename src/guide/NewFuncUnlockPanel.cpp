/*
 * Fills the unlock pop-up from its road-map row and runs its fade and its closing. InitUI binds
 * the parts and keeps the open data in mData; OnShow looks up the row by the id in it and hands it
 * to ShowFunction or ShowContent, which switch between the two halves of the layout. OnShow also
 * turns the back button off until the fade ends, and OnBeforeDestroy stops that fade by its id.
 */
#include "guide/NewFuncUnlockPanel.h"

#include "guide/GuidePorts.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tables/CharacterModel.h"
#include "tables/RPdiagramModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(NewFuncUnlockPanel)

namespace {

// A null sprite clears the picture, so an unknown name or id does not leave an earlier icon
// standing.
void ShowSprite(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite, bool nativeSize) {
    if (!image) return;
    if (!sprite) {
        image->SetSprite("");
        return;
    }
    image->SetSprite(sprite->name, sprite->size);
    if (nativeSize) image->SetNativeSize();
}

std::shared_ptr<const Engine::Sprite> AtlasSprite(std::string_view name) {
    AtlasManager* atlases = AtlasManager::Instance();
    return atlases ? atlases->GetIconByName(name) : nullptr;
}

std::shared_ptr<const Engine::Sprite> IconSprite(int id) {
    AtlasManager* atlases = AtlasManager::Instance();
    return atlases ? atlases->GetIconById(id) : nullptr;
}

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void NewFuncUnlockPanel::InitUI(const UIDataPtr& data) {
    mData = std::dynamic_pointer_cast<NewFuncUnlockPanelData>(data);
    // Missing data, or data of another type, becomes a default object, so OnShow can read
    // mData->rpRewardId without a check.
    if (!mData) mData = std::make_shared<NewFuncUnlockPanelData>();
    Engine::GameObject* root = gameObject();
    bg_Blur = PanelParts::Get<Engine::Image>(root, "bg_Blur");
    backBtn = PanelParts::Get<Engine::Button>(root, "backBtn");
    title = PanelParts::Get<Engine::Image>(root, "title");
    unlocktips = PanelParts::Get<Engine::Text>(root, "unlocktips");
    iconbg = PanelParts::Get<Engine::Image>(root, "iconbg");
    icon = PanelParts::Get<Engine::Image>(root, "iconbg/icon");
    itemRoleName = PanelParts::Get<Engine::Text>(root, "nameGroup/itemRoleName");
    cards_2D = PanelParts::Get<Engine::GameObject>(root, "cards_2D");
    cardroleicon = PanelParts::Get<Engine::Image>(root, "cards_2D/cardroleicon");
    effect_Reward_BackSpark_01 = PanelParts::Get<Engine::GameObject>(root, "effect_Reward_BackSpark_01");
    effect_Reward_BackSpark_02 = PanelParts::Get<Engine::GameObject>(root, "effect_Reward_BackSpark_02");
    UIBlur::GenerateBlurBackground(bg_Blur.Get(), true);
    canvasGroup();
    for (UIEffect* effect : root->GetComponentsInChildren<UIEffect>(true)) effect->Init(this);
}

void NewFuncUnlockPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn.Get(), this, [this] { OnBackBtnClick(); });
}

void NewFuncUnlockPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(OpenSound);
    // The id comes from mData, which InitUI set, not from the argument of OnShow. The row is null
    // when the table has no such id.
    rpReward = RPdiagramModel::Instance().GetRPdiagramById(mData->rpRewardId);
    Engine::Transform* root = transform();
    // Effects of an earlier showing go first, or they would pile up under the same anchors.
    for (auto& e : effects_)
        if (Engine::GameObject* go = e.Get()) Engine::Destroy(go);
    effects_.clear();
    auto add = [&](const char* name, Engine::GameObject* parent) {
        if (Engine::GameObject* made = UIEffects::AddEffect(name, parent ? parent->transform() : nullptr, this))
            effects_.emplace_back(made);
    };
    add("Effect_Reward_BackSpark_01", effect_Reward_BackSpark_01.Get());
    add("Effect_Reward_BackSpark_02", effect_Reward_BackSpark_02.Get());
    add("Effect_Reward_ShowFrame", root->gameObject());
    if (rpReward) {
        // A row of another type leaves the layout as it stands but still gets its tip text.
        if (rpReward->Type == 1) ShowFunction(*rpReward);
        else if (rpReward->Type == 2) ShowContent(*rpReward);
        // "-1" in the table stands for no tip and shows as an empty text.
        if (Engine::Text* tips = unlocktips.Get()) tips->SetText(rpReward->Content3 == "-1" ? std::string() : rpReward->Content3);
    } else {
        ShowLog(fmt::format("no road-map node {0}", mData->rpRewardId));
    }

    Engine::CanvasGroup* group = canvasGroup();
    group->SetAlpha(0.01f);
    if (Engine::Button* back = backBtn.Get()) back->SetInteractable(false);
    // The callback holds a Ref, not a raw pointer, because the button may be gone when the fade
    // ends.
    Engine::Ref<Engine::Button> back = backBtn.Get();
    Engine::UiTweens::Fade(group, 1, FadeSeconds).SetId(FadeId).OnComplete([back] {
        if (Engine::Button* b = back.Get()) b->SetInteractable(true);
    });
}

// A row with Chr 0 hides the whole name group, the label's parent. When Chr has no character row,
// the group stays shown with an empty name.
void NewFuncUnlockPanel::ShowFunction(const RPdiagram& row) {
    ShowSprite(title.Get(), AtlasSprite("Com_txt_Function unlocking"), false);
    Engine::GameObject* nameGroup = itemRoleName ? itemRoleName->transform()->parent()->gameObject() : nullptr;
    SetShown(nameGroup, row.Chr != 0);
    if (row.Chr != 0 && itemRoleName) {
        const Character* chr = CharacterModel::Instance().GetCharacterById(row.Chr);
        itemRoleName->SetText(chr ? chr->name : std::string());
    }
    SetShown(iconbg ? iconbg->gameObject() : nullptr, true);
    SetShown(cards_2D.Get(), false);
    ShowSprite(icon.Get(), IconSprite(row.Icon), true);
    if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->SetInteger("state", 1);
}

void NewFuncUnlockPanel::ShowContent(const RPdiagram& row) {
    ShowSprite(title.Get(), AtlasSprite("Com_txt_content unlocking"), false);
    SetShown(iconbg ? iconbg->gameObject() : nullptr, false);
    SetShown(cards_2D.Get(), true);
    // Here row.Icon is the story card's id, not an atlas icon: a row with Icon 3001 asks for card
    // 3001. The mark below is found through row.Chr.
    Ports::Call(GuideShowStoryCard{cards_2D.Get(), row.Icon, this});
    ShowSprite(cardroleicon.Get(), IconSprite(TexIconModel::GetItemChrByChrId(row.Chr)), false);
    if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->SetInteger("state", 2);
}

void NewFuncUnlockPanel::OnBackBtnClick() {
    // Copied before the close, since closing may release the panel and mData with it; nothing of
    // this object is used after CloseSelf.
    std::function<void()> callback = mData ? mData->callback : nullptr;
    CloseSelf(false);
    if (callback) callback();
}

void NewFuncUnlockPanel::OnBeforeDestroy() {
    // The fade works on this panel's canvas group, so it must not run on once the panel goes.
    Engine::Tweens::Kill(FadeId);
    UIPanel::OnBeforeDestroy();
}

// Lets go of the references without destroying anything; the effects' objects are destroyed by
// name only in OnShow.
void NewFuncUnlockPanel::ClearUIComponents() {
    bg_Blur = nullptr;
    backBtn = nullptr;
    title = nullptr;
    unlocktips = nullptr;
    iconbg = nullptr;
    icon = nullptr;
    itemRoleName = nullptr;
    cards_2D = nullptr;
    cardroleicon = nullptr;
    effect_Reward_BackSpark_01 = nullptr;
    effect_Reward_BackSpark_02 = nullptr;
    effects_.clear();
}

}  // namespace Norvane
