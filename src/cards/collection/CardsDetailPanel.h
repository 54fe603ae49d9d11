#pragma once
// The card detail screen: one collection card's 3D card (rendered into the screen, turned over
// by a tap, enlarged), its description, chat topics, perfect reward and the way into its story;
// people cards add the level page (items fed one at a time or by the one-key level-up, with the
// experience bar), the star page (items and gold for the next star) and the reward page.
//
//   CardsDetailPanel::Reopen(cardId);   // closes an open detail screen, opens this card's
//
// The screen re-reads the card's record at every refresh (a push replaces the record). The
// one-key level-up and the star upgrade pause the pop-up queue until 1 s after their success
// (at once on a failure, or when the screen goes). A reply that arrives after the screen has
// closed is dropped.
//
// Parts by path below the screen: card (raw image), card_click, card_bg, card_click_big_reference,
// card_click_small_reference, except_card_layer, function_tags (tabs tab0 .. tab4, with
// function_tags_bg), and the pages' parts below the tab pages info, topics, level_page,
// star_page, reward_page (see Bind).
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/DelayedCalls.h"
#include "core/events/EventArgs.h"
#include "net/RpcHandlers.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
}  // namespace Engine

namespace SprotoType {
class ArticleData;
}

namespace Norvane {

class ArticleProxy;
class Cards3dView;
class CardsDetailItemView;
class CardsDetailRewardView;
class CardsDetailTopicView;
class CommonInfoView;
class ExpBarController;
class ImageNumberView;
class ItemProxy;
class PlayerInfoProxy;
class TableGroup;
struct ArticleAttr;
struct CardExp;
struct TaskLevel;

class CardsDetailPanelData : public UIPanelData {
public:
    int articleId = 0;
};

class CardsDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardsDetailPanel";
    static constexpr float LEVEL_UP_INTERVAL = 0.5f;
    static constexpr float kPageDelay = 0.7f;
    static constexpr double kResumeDelay = 1.0;
    static constexpr float kNotPeopleTabsWidth = 293.5f;
    static constexpr int kTabSound = 2118;
    static constexpr int kLevelUpSound = 2105;
    static constexpr int kStarUpSound = 2106;
    static constexpr int kTabs = 5;
    // Texts.
    static constexpr int kRewardTitleDoc = 272, kRewardTextDoc = 172, kNoPerfectDoc = 206, kBranchClosedDoc = 138;
    static constexpr int kLevelMaxDoc = 207, kNoLevelItemDoc = 173, kMissingItemDoc = 6517, kStarShortDoc = 243;
    static constexpr int kStarTileTitleDoc = 6519, kStarTileTextDoc = 6518, kStarUpDoc = 208;

    struct Star {
        Engine::GameObject* slot = nullptr;
        Engine::GameObject* star = nullptr;
        Engine::GameObject* efx_1 = nullptr;
        Engine::GameObject* efx_2 = nullptr;
        Engine::Animator* star_up_animator = nullptr;
    };

    // Closes an open detail screen without fade and opens this card's on Level1 with fade; only
    // for a card whose record the player has (logged otherwise).
    static void Reopen(int articleId);

    void ProcessMsg(int eventId, QMsg* msg) override;
    bool HandleGuideStart(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

    // ---- progress ----
    int GetArticleStar(const SprotoType::ArticleData& record) const;
    int GetCardRp() const;

    // ---- tabs and pages ----
    void OnFunctionTagsClick(int index);
    void UpdateDetail();
    void UpdateReward();
    void UpdateCard();
    void UpdateLevel(float delay);
    void UpdateStar(float delay);
    void PlayLevelUpEfx();

    // ---- buttons ----
    void OnCardClick();
    void OnEnlargeClick();
    void OnCardBgClick();
    void OnDeepDrivingClick();
    void OnPerfectRewardArriveClick();
    void OnPerfectRewardLockClick();
    void OnOneLevelUpClick();
    void OnOneStarUpClick();
    void OnLevelTileClick(int itemId);
    void OnStarTileClick(int itemId, int needNum);
    void OnbackClick();

    // The record pushed: the 3D card and the three people pages follow.
    void OnArticleDataUpdate(int key, const EventArgs& args);

    // ---- replies ----
    void OnReceivedCardReward(const RecordPtr& reply);
    void OnReceivedLevelUp(int itemId, const RecordPtr& reply);
    void OnReceivedLevelUpOne(const RecordPtr& reply);
    void OnReceivedStarUp(const RecordPtr& reply);

    // ---- parts ----
    Engine::RawImage* card = nullptr;
    Engine::Button* card_click = nullptr;
    Engine::Button* card_bg = nullptr;
    Engine::RectTransform* card_click_big_reference = nullptr;
    Engine::RectTransform* card_click_small_reference = nullptr;
    Engine::CanvasGroup* except_card_layer = nullptr;
    Engine::Button* enlarge = nullptr;
    Engine::Text* detail = nullptr;
    Engine::GameObject* unknow = nullptr;
    CardsDetailTopicView* topic_temple = nullptr;
    Engine::Image* perfect_reward_icon = nullptr;
    Engine::Text* perfect_reward_num = nullptr;
    Engine::Button* perfect_reward_lock = nullptr;
    Engine::Button* perfect_reward_arrive = nullptr;
    Engine::GameObject* perfect_reward_recive = nullptr;
    Engine::GameObject* reward_content = nullptr;
    CardsDetailRewardView* reward_temple = nullptr;
    Engine::GameObject* need_read = nullptr;
    TableGroup* function_tags = nullptr;
    Engine::RectTransform* function_tags_bg = nullptr;
    Engine::Button* deep_driving = nullptr;
    // level page
    ImageNumberView* level_up_rp = nullptr;
    ExpBarController* exp_bar = nullptr;
    Engine::GameObject* level_up = nullptr;
    CardsDetailItemView* level_up_item_temple = nullptr;
    Engine::Button* one_level_up = nullptr;
    Engine::Text* level_up_rp_grown = nullptr;
    Engine::GameObject* level_up_max = nullptr;
    Engine::Button* to_star_up = nullptr;
    // star page
    ImageNumberView* star_up_rp = nullptr;
    Engine::GameObject* star_up = nullptr;
    CardsDetailItemView* star_up_item_temple = nullptr;
    Engine::Button* one_star_up = nullptr;
    Engine::Text* need_money = nullptr;
    Engine::Text* star_up_rp_grown = nullptr;
    Engine::GameObject* star_up_need_level = nullptr;
    Engine::Button* to_levelup = nullptr;
    Engine::GameObject* star_up_max = nullptr;

    // ---- state ----
    std::shared_ptr<CardsDetailPanelData> mData;
    const ArticleAttr* data = nullptr;
    std::shared_ptr<SprotoType::ArticleData> info;
    std::vector<const CardExp*> cardExps;
    Star stars[3];
    Cards3dView* cards3DView = nullptr;
    bool canStarUp = false;
    std::map<int, Engine::Ref<Engine::GameObject>> levelUpItemEffects, starUpItemEffects;
    Engine::GameObject* levelUpCardEfx = nullptr;
    Engine::GameObject* levelUpBtnEfx = nullptr;
    Engine::GameObject* starUpBtnEfx = nullptr;
    Engine::GameObject* starUpCardEfx = nullptr;
    Engine::GameObject* starUpStar_1Efx = nullptr;
    Engine::GameObject* starUpStar_2Efx = nullptr;
    Engine::GameObject* starUpStar_3Efx = nullptr;
    CommonInfoView* commonInfo = nullptr;
    std::optional<Engine::DelayHandle> t_level_up;
    bool isBack = false;
    // The card-level cap of the player's level (the largest integer for none); kept, not applied.
    int cardLevelCap = 0;
    std::shared_ptr<Engine::RenderTexture> cardTexture;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    void Bind();
    void InitCard();
    void InitPageEffects();
    void Refresh();
    bool IsPeople() const;
    void ReadInfo();
    void KillResume();
    void ScheduleResume();
    // Runs after `delay` seconds (at once for 0), held by the screen.
    void After(float delay, std::function<void()> fn);
    // Whether a reply still has its screen (a reply after the screen closed is dropped).
    std::function<bool()> Alive();

    ItemProxy* itemProxy = nullptr;
    ArticleProxy* articleProxy = nullptr;
    PlayerInfoProxy* playerInfoProxy = nullptr;
    Engine::Ref<Cards3dView> cardView_;
    bool turning_ = false;
};

}  // namespace Norvane
