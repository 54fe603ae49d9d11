#pragma once
// The main screen: the hub the player lands on after loading and returns to from every feature.
// A Level1 screen, so the bottom of the panel stack: a feature screen opened at Level1 hides it
// and closing that screen shows it again. It is opened once the scene "Scenes/Main" has loaded
// (MainPanelOpener in the scene), by the home buttons (UIMgr::BackToMain) and by the
// relationship page's home button.
//
// Parts (built from code, by path below the panel; a template may provide them):
//   carousel     role (the stage picture, swipe area), slide_left, slide_right, name_bg, name,
//                resonance_num, lover_group/lover, lover_group/lover_bg, lover_group/wave,
//                lover_group/lover_state_1..3, cloth, cloth/cloth_lock, room
//   functions    recharge (+recharge_tag), menu (+menu/menu_hide), menu_show (+menu_show/menu_close),
//                review, mail, bag, notebook, model (+model_lock), message, deepdiving (+cola),
//                card, map, draw (+draw_text, draw_locked), clean (+clean_text, clean_locked),
//                shop (+shop_text, shop_locked, shopActivityText)
//   events       banner (+banner/button), entries/wizard (+text_time_wizard),
//                entries/first_recharge, entries/spring, entries/secret,
//                entries/time_package (+text_time_package)
//   top bar      common_info (CommonInfoView, layout Top)
// The screen's animator (controller kAnimatorController: triggers "delay", "appear",
// "disappear", "alt"; the end of "disappear" calls OnDisappear through an animation event) and
// the menu's (kMenuController on menu_show: "show", "hide").
//
// Entries that lead into features above this folder are the typed entries of MainScreenPorts.h
// (the lover button's roads into dating, the name plate, the outfits, the fetches before the map,
// the seven-day event and the secrets, the unfinished chapter and the login cat) and UGUIHelper's
// feature entries (the room, the figures, the lottery, deep diving, the card battle's fetch);
// screens without open data are opened by name (a screen not built refuses with one error line);
// what it shows of them (figures' outfits, event records, recharge offers, banners, the
// unfinished reading) it reads through the ports OutfitSkins, EventRecords, RechargeOffers,
// MainScreenBanner and ArticleFacts.
//
// Main thread only.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/media/AnimationClip.h"
#include "net/RpcHandlers.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
}  // namespace Engine

namespace SprotoType {
class CharacterData;
class EncounterData;
}  // namespace SprotoType

namespace Norvane {

struct Character;
class CharacterSkeleton;
class CommonInfoView;
class CountDownView;
class MainRoleContentView;

class NewMainPanelData : public UIPanelData {};

class MainPanel : public UIPanel, public Engine::AnimationEventReceiver {
public:
    static constexpr const char* NAME = "MainPanel";
    bool ShowsFeedbackBadge() const override { return true; }
    static constexpr const char* kAnimatorController = "Animations/UI/MainPanel";
    static constexpr const char* kMenuController = "Animations/UI/MainMenu";
    // Toasts of the locked functions (Doc texts).
    static constexpr int kShopLockedDoc = 7514;
    static constexpr int kClothLockedDoc = 7519;
    static constexpr int kModelLockedDoc = 7525;
    static constexpr int kCleanLockedDoc = 7615;
    // The first-encounter box (Doc texts) and the dialogue before it (constant).
    static constexpr int kEncounterTitleDoc = 2106;
    static constexpr int kEncounterTextDoc = 2105;
    static constexpr int kEncounterDialogueConst = 7201;
    static constexpr int kMainMusic = 1001;
    // Event records behind the entries, and the banner row of the shop's sale tag.
    static constexpr int kSevenDaysActivity = 4001;
    static constexpr int kFirstRechargeActivity = 5001;
    static constexpr int kSecretActivity = 16001;
    static constexpr int kSpringActivity = 17001;
    static constexpr int kShopSaleBanner = 1002;
    // A character's room is the map scene character id + kRoomSceneOffset.
    static constexpr int kRoomSceneOffset = 1017;
    // Menu button image widths, shut and open.
    static constexpr float kMenuShutWidth = 72;
    static constexpr float kMenuOpenWidth = 285;
    // Guide actions the carousel answers.
    static constexpr int kGuideNextCharacter = 240001;

    // Set at construction.
    const float MIN_SLIDE_DISTANCE = 50;
    const float CHARACTER_PHOTO_WIDTH = 0.9141769f;
    const float SWITCH_CHARACTER_TIME = 0.33333334f;

    // One carousel entry.
    struct CharacterInfo {
        int index = 0;       // the row's position among the main characters of the table
        int curState = -1;   // the record state last applied to the figure; -1: none built
        std::shared_ptr<const Character> character;  // its Character row
        Engine::Ref<CharacterSkeleton> skeleton;
        int panel_order = 0;
    };

    MainPanel();
    ~MainPanel() override;

    // ---- entries used by other screens ----
    // Enters the character's room (map scene chr + kRoomSceneOffset).
    void EnterPlayerRoom(int chr);
    // Set by a feature whose own screen goes over the main screen: the next show skips the
    // start-up pop-ups. Reading it resets it.
    void noPopup(bool value) { noPopup_ = value; }
    bool noPopup();
    // Adds newly met characters to the carousel and refreshes the strip.
    void UpdateCharacters();

    // ---- carousel ----
    Engine::Routine UpdateCharacterSkeletons();
    void UpdateCharacterSkeleton(int index, CharacterInfo& info);
    void SlideRole(bool isLeft, bool noDelay);
    void SlideToCharacter(int chr, std::function<void()> callback, bool noDelay);
    void UpdateSlideButtons();
    void UpdateCharacterInfo();
    void OnloverClick();
    // The swipe handlers of the stage picture (distance in screen pixels).
    void OnSwipeLeft(float distance);
    void OnSwipeRight(float distance);

    // ---- frame ----
    // Runs an entry's action, after the leave animation when afterAnim is set.
    void ShowUIPanel(std::function<void()> action, bool afterAnim);
    // The end of the leave animation.
    void OnDisappear();
    void OnAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;
    void UpdateFunctionState();
    void UpdateActivity();
    void UpdateTimeLimitPack();
    // The back action of the top bar: the exit prompt.
    void OnBack();
    void OpenMenu();
    void CloseMenu();

    // ---- arrival ----
    void OnReceivedMainSpId(const RecordPtr& reply);
    Engine::Routine StartCheckPopup();
    Engine::Routine CheckStopPopup();

    // ---- guide hooks ----
    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

    void ProcessMsg(int eventId, QMsg* msg) override;

    // ---- state ----
    int currentIdx() const { return currentIdx_; }
    const std::vector<CharacterInfo>& characterInfos() const { return characterInfos_; }
    MainRoleContentView* role_content() const;
    CommonInfoView* commonInfo() const;
    int panel_order() const { return panel_order_; }
    bool popupChainRunning() const { return static_cast<bool>(popupChain_); }
    // The shown character's id, 0 when the carousel is empty.
    int ShownCharacterId() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    void OnEnable() override;

private:
    void BuildParts();
    void BindEntries();
    void BuildStage();
    void OnPlayerDataUpdate();
    bool SkeletonStatesChanged() const;
    void RestartSkeletons();
    void ArriveOnCreation();
    void StartPopups();
    void Log(std::string_view text) const;
    std::shared_ptr<SprotoType::CharacterData> ShownRecord() const;
    std::shared_ptr<SprotoType::EncounterData> EncounterOf(int chr) const;
    void ShowEncounterStartBox(int chr);
    void OpenTimePackage();
    void SetDimmed(Engine::GameObject* part, bool dimmed);

    static Engine::Routine BuildSkeletons(Engine::Ref<MainPanel> self);
    static Engine::Routine SlideToMainCharacter(Engine::Ref<MainPanel> self, int chr);
    static Engine::Routine DelayEnterPlayerRoom(Engine::Ref<MainPanel> self, int chr);

    std::shared_ptr<NewMainPanelData> mData;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<MainRoleContentView> roleContent_;
    Engine::Ref<Engine::GameObject> nameEfx_;
    Engine::Ref<Engine::Animator> animator_;
    Engine::Ref<Engine::Animator> menuAnimator_;
    std::shared_ptr<Engine::RenderTexture> stageTexture_;
    std::vector<CharacterInfo> characterInfos_;
    int currentIdx_ = 0;
    int panel_order_ = 0;
    std::function<void()> showUIFunc_;
    bool noPopup_ = false;
    Engine::RoutineHandle popupChain_;
    Engine::RoutineHandle popupGuard_;
    Engine::RoutineHandle skeletonBuilder_;
};

}  // namespace Norvane
