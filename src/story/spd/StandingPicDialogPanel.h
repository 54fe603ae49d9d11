#pragma once
// The standing-picture dialogue player: loads "Data/SPDialog/" + id through SPDialogProxy, walks
// the document from block node 0 along the links, types each line in the dialogue box, lets the
// player advance, skip the typing and choose, draws the speakers on an off-screen stage, shows
// backgrounds, CGs and screen effects, and at an ending node reports the finish and closes with
// the ending's index (openers: StandingPicDialog, or UIMgr with a StandingPicDialogPanelData).
// Without a document it plays the opener's static lines instead.
//
// A document that is missing, refused by its check or without block node 0 ends the player at
// once: it closes, EndingCallback(0) runs, nothing is reported.
//
// The walk (NextNode) takes a link's ending, else its block node, else its extra node; a link of
// three -1 leaves the last line on screen. A line types character by character on the UI root's
// routine host (0.025 s a character, two steps more at the end); a tap completes it when skipping
// is allowed ("SPDCanBreak" 1, no SPDialogue row, the row's skipAllowed, or a replay) and follows
// the link once it is complete. Only one line types at a time: a new line stops the earlier one.
//
// Parts by path (made empty when the template lacks them): main (an alpha group) holding
// record_bg, bg, cover, additionImage, cG, animation (an Animation, also the screen shake's
// target) with roles (the rendered stage), other, content (the box's alpha group: contentBgCG,
// playerName/{Text,Pic}, nPCName/{Text,Pic,lover}, contentText, nextTipsBtn), then contentBtn
// (the box's tap area), playerSeleteView (the choice buttons, SPDialogSelectionItem, with seletct_efx_reference,
// key_efx_content, player_select_mask), review_efx, chatRecordBtn, image_display_cover with
// image_display, first_meet with first_meet_display, black, back, phone (SPDialogPhoneView),
// chatLogView (closeBtn, chatLogScrollView with the row template chat_log_temple, a ChatLogItem),
// hide and hide_cover, rename_view (rename_view_cover, rename_view_new_name,
// rename_view_name_warning, rename_view_ok).
//
// Phone performances: extra nodes with a PerformType open the call cards, the call going on and
// its end, or the message screen, on which every block node posts a bubble (or, with several
// links, reply buttons: a reply only fills the player's bubble, the walk still follows the first
// link on the next tap). The naming step: a tap after the line of block node ConstData 1084 of
// dialogue ConstData 1083 (not in a replay) asks for the player's name and waits until the
// server accepts one.
#include "engine/DelayedCalls.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "figures/SPDialogPosition.h"
#include "core/util/BilateralDictionary.h"
#include "net/RpcHandlers.h"
#include "outfits/SPDialogFashionData.h"
#include "story/spd/SPDialog.h"
#include "story/spd/StandingPicDialogLog.h"
#include "tables/CharEnum.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animation;
class InputField;
class ScrollRect;
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RenderTexture;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class CharacterSkeleton;
class ChatLogItem;
class SPDMessageItemView;
class SPDialogPhoneView;
class PlayerInfoProxy;
class SPDRoleContentView;
class SPDialogProxy;
class SPDialogSelectionItem;
class StandingPicDialogPanelData;
struct SPDialogue;

class StandingPicDialogPanel : public UIPanel {
public:
    static constexpr const char* NAME = "StandingPicDialogPanel";
    static constexpr const char* kStageTemplate = "Prefabs/UI/StandingPicDialog/SpdRoleContent";
    static constexpr const char* kBgFolder = "SpdsBG/";  // below Textures/Texture/
    static constexpr const char* kCGFolder = "CG/";
    static constexpr const char* kTimelineFolder = "Prefabs/FirstMeet/";
    static constexpr const char* kCountDownEffect = "Effect_Dialogue_OptionChange";
    static constexpr const char* kKeyOptionEffect = "Effect_Dialogue_OptionSpecial";

    // A place's hidden objects make way while the dialogue is shown.
    bool HidesPlaceObjects() const override { return true; }
    static constexpr const char* kCanBreakPref = "SPDCanBreak";
    static constexpr const char* kNoDelayPref = "SPDNoDelay";
    static constexpr int kArticleEndingSound = 4511;
    static constexpr int kMusicFactorConst = 95;
    static constexpr int kTopBarSortingOrder = 9;
    static constexpr float kTypeStep = 0.025f;
    static constexpr float kUnskipCheck = 0.1f;
    static constexpr float kFade = 0.5f;
    static constexpr float kChoiceMaskSeconds = 1.0f;
    static constexpr float kTipsBob = 10.0f;
    static constexpr int kRenameDialogConst = 1083;
    static constexpr int kRenameNodeConst = 1084;
    static constexpr float kPhoneMove = 0.5f;
    static constexpr float kRepliesY = 300.0f;

    // ---- state ----
    Engine::Color gray{140.0f / 255.0f, 140.0f / 255.0f, 140.0f / 255.0f, 1.0f};
    SPDialogProxy* proxy = nullptr;
    // The link the next advance follows; its text is the line on screen.
    std::optional<ArticleDialog::LinkPort> m_curLinkPort;
    std::vector<Engine::Ref<SPDialogSelectionItem>> m_PlayerSelecteItems;
    bool isShowComplete = true;
    bool isStaticDialogClick = false;
    bool isBreak = false;
    bool canStart = false;
    bool canBreak = false;
    bool isEnd = false;
    bool messageMode = false;
    std::vector<StandingPicDialogLog> chatLogs;
    // Choice indexes still to replay.
    std::vector<int> record;
    // The node on screen (copies: the service's document may be replaced while the panel is open).
    std::optional<ArticleDialog::BlockNode> curBlockNode;
    std::optional<ArticleDialog::ExtraBlockNode> curExtraBlockNode;
    std::optional<ArticleDialog::EndingNode> curEndingNode;
    int AdditionImageId = 0;
    int CGImageId = 0;
    int speakingCharacter = 0;
    int panel_order = 0;
    int recordBgmId = -1;
    bool voiceSpeak = false;
    std::map<CharEnum, Engine::Ref<CharacterSkeleton>> skeletons;
    BilateralDictionary<CharEnum, SPDialogPosition> charPositions;
    Engine::Ref<SPDRoleContentView> role_content;
    Engine::Ref<Engine::Animator> select_efx_animator;
    SPDialogFashionData fashion;
    std::shared_ptr<StandingPicDialogPanelData> mData;

    // ---- the walk and the box ----
    void OnStartView();
    void OnViewClose() {}
    virtual void NextNode(const ArticleDialog::LinkPort& link);
    void UpdateView(const ArticleDialog::BlockNode& node);
    void UpdateExtraView(const ArticleDialog::ExtraBlockNode& node);
    // The typing of one line; run on the UI root (StartTyping), never on the panel.
    Engine::Routine TextTyping(std::string text, int cgShow);
    // Stops the line that types (if any) and starts typing this one.
    void StartTyping(const std::string& text, int cgShow);
    // Completes the typing line or follows the current link; nothing while a choice is up.
    void OnNextTipsClick();
    void OnContentBtnClick();
    // The end: the walk stops, then HandleEndingEvent.
    void CloseView(int endIdx);
    // What an ending does; here the finish (DialogFinish) at once.
    virtual void HandleEndingEvent(int endIdx);
    // Music back, the finish report, the closing fade, then close and EndingCallback(endIdx).
    void DialogFinish(int endIdx);
    void OnBack();
    Engine::Routine StartStatiaDialog();
    // The routine that types the current line (none when no line types).
    Engine::RoutineHandle typingRoutine() const { return typing_; }

    // ---- name plates and backlog ----
    void SetName(const std::string& name, bool isPlayer);
    void DrawContentView(const ArticleDialog::BlockNode& node);
    void AddLogs(const std::string& name, const std::string& text, bool isRole, bool isPlayer, int voiceId);
    // The same under a character's name; nothing for an id without a character row.
    void AddLogs(int chrId, const std::string& text, bool isRole, bool isPlayer, int voiceId);
    void OnChatRecordBtnClick();
    void OnCloseBtnClick() { CloseChatLogView(); }
    void CloseChatLogView();
    void OnHideClick();
    void OnHideCoverClick();
    // The saved states of back, chatRecordBtn and content while the interface is hidden.
    std::optional<std::vector<bool>> hideStates;

    // ---- the naming step ----
    // The tap goes to the naming step (instead of the walk) on this node.
    bool IsRenameStep() const;
    void OpenRenameView();
    void OnRenameViewOkClick();
    void OnReceivedChangeNickName(const RecordPtr& reply);

    // ---- phone ----
    Engine::Ref<SPDialogPhoneView> phone;
    // The performance step of an extra node (calls and the message screen).
    void UpdatePerform(const ArticleDialog::ExtraBlockNode& node);
    void UpdatePhoneMessage(const ArticleDialog::BlockNode& node);
    SPDMessageItemView* AddMessage(SPDMessageItemView* templ);
    int GetMessageHeadId(const ArticleDialog::BlockNode& node) const;

    // ---- stage and characters ----
    CharacterSkeleton* GetSkeleton(int charId);
    CharacterSkeleton* GetSkeleton(SPDialogPosition position);
    CharacterSkeleton* LoadSkeleton(int charId);
    void HideCharacter(CharacterSkeleton* sk);
    void HideCharacter(SPDialogPosition position);
    void HideAllSkeleton();
    void DrawRoleImage(bool isRole, int charId, SPDialogPosition position, const std::string& action,
                       const std::string& emoji, const std::string& specialAction);
    void SetCharacterGray(SPDialogPosition position);
    void TriggerCharacterAnimation(CharacterSkeleton* sk, const std::string& action);
    void StartSpeak(int chr, bool voice);
    void StopSpeak(bool voice, bool forceStop);
    bool IsSkeletionActionUnskip() const;
    // An outfit-change node: the forced outfits of its character, then the character dressed.
    void ChangeFashion(const ArticleDialog::ExtraBlockNode& node);

    // ---- pictures, sound and effects ----
    void SetBg(const std::string& name);
    void DrawEffect(bool play);

    // ---- choices ----
    virtual void DrawSelecteView(const ArticleDialog::BlockNode& node);
    virtual void OnSelecteItem(const ArticleDialog::LinkPort& link, int index);
    void TryHideCountDownEfx();
    // SimulationClick and the key 1: the first link of a choice node.
    void ChooseFirstLink();

    // ---- parts ----
    const Engine::Ref<Engine::CanvasGroup>& main() const { return main_; }
    const Engine::Ref<Engine::Image>& record_bg() const { return record_bg_; }
    const Engine::Ref<Engine::Image>& bg() const { return bg_; }
    const Engine::Ref<Engine::RawImage>& cover() const { return cover_; }
    const Engine::Ref<Engine::Animation>& animation() const { return animation_; }
    const Engine::Ref<Engine::RawImage>& roles() const { return roles_; }
    const Engine::Ref<Engine::Image>& additionImage() const { return additionImage_; }
    const Engine::Ref<Engine::Image>& cG() const { return cG_; }
    const Engine::Ref<Engine::Image>& other() const { return other_; }
    const Engine::Ref<Engine::CanvasGroup>& content() const { return content_; }
    const Engine::Ref<Engine::GameObject>& contentBgCG() const { return contentBgCG_; }
    const Engine::Ref<Engine::GameObject>& playerName() const { return playerName_; }
    const Engine::Ref<Engine::Text>& playerNameText() const { return playerNameText_; }
    const Engine::Ref<Engine::Image>& playerNamePic() const { return playerNamePic_; }
    const Engine::Ref<Engine::GameObject>& nPCName() const { return nPCName_; }
    const Engine::Ref<Engine::GameObject>& nPCName_lover() const { return nPCName_lover_; }
    const Engine::Ref<Engine::Text>& nPCNameText() const { return nPCNameText_; }
    const Engine::Ref<Engine::Image>& nPCNamePic() const { return nPCNamePic_; }
    const Engine::Ref<Engine::Text>& contentText() const { return contentText_; }
    const Engine::Ref<Engine::Button>& nextTipsBtn() const { return nextTipsBtn_; }
    const Engine::Ref<Engine::Button>& contentBtn() const { return contentBtn_; }
    const Engine::Ref<Engine::GameObject>& playerSeleteView() const { return playerSeleteView_; }
    const Engine::Ref<Engine::Transform>& seletct_efx_reference() const { return seletct_efx_reference_; }
    const Engine::Ref<Engine::GameObject>& player_select_mask() const { return player_select_mask_; }
    const Engine::Ref<Engine::GameObject>& key_efx_content() const { return key_efx_content_; }
    const Engine::Ref<Engine::GameObject>& review_efx() const { return review_efx_; }
    const Engine::Ref<Engine::Button>& chatRecordBtn() const { return chatRecordBtn_; }
    const Engine::Ref<Engine::Button>& image_display_cover() const { return image_display_cover_; }
    const Engine::Ref<Engine::Image>& image_display() const { return image_display_; }
    const Engine::Ref<Engine::GameObject>& first_meet() const { return first_meet_; }
    const Engine::Ref<Engine::RawImage>& first_meet_display() const { return first_meet_display_; }
    const Engine::Ref<Engine::Image>& black() const { return black_; }
    const Engine::Ref<Engine::Button>& back() const { return back_; }
    const Engine::Ref<Engine::GameObject>& chatLogView() const { return chatLogView_; }
    const Engine::Ref<Engine::Button>& closeBtn() const { return closeBtn_; }
    const Engine::Ref<Engine::ScrollRect>& chatLogScrollView() const { return chatLogScrollView_; }
    const Engine::Ref<ChatLogItem>& chat_log_temple() const { return chat_log_temple_; }
    const Engine::Ref<Engine::Button>& hide() const { return hide_; }
    const Engine::Ref<Engine::Button>& hide_cover() const { return hide_cover_; }
    const Engine::Ref<Engine::GameObject>& rename_view() const { return rename_view_; }
    const Engine::Ref<Engine::InputField>& rename_view_new_name() const { return rename_view_new_name_; }
    const Engine::Ref<Engine::Text>& rename_view_name_warning() const { return rename_view_name_warning_; }
    const Engine::Ref<Engine::Button>& rename_view_ok() const { return rename_view_ok_; }
    const std::shared_ptr<Engine::RenderTexture>& stageTexture() const { return stageTexture_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;
    void Update() override;
    // Called once the buttons of a choice node are laid out, before a recorded choice is replayed;
    // false when the play has ended there (nothing is replayed).
    virtual bool OnChoicesLaidOut(const ArticleDialog::BlockNode& node);

private:
    void FindParts();
    void SetUpStage();
    void SetUpFashion();
    void OpenTopBar();
    // No document to play: close, EndingCallback(0), no report.
    void EndAtOnce();
    // The music is lowered to the dialogue's share of the player's music volume while it plays
    // (once, however often asked) and put back to that volume when it ends or the panel goes,
    // whichever way it goes.
    void LowerMusic();
    void RestoreMusic();
    void SendFinishReport();
    // The end after the closing fade: close and call back.
    void Finish(int endIdx);
    const SPDialogue* Row() const;
    // Follows an extra node's first link, unless it follows it itself (BindNext).
    void Continue(const ArticleDialog::ExtraBlockNode& node);
    // The screen effect of an extra node (the first that applies); false when none applies.
    bool RunExtraEffect(const ArticleDialog::ExtraBlockNode& node);
    void SwitchBackground(int value);
    void ShowPictures(const ArticleDialog::BlockNode& node);
    void PlayMusic(int bgm);
    void PlayVoice(const ArticleDialog::BlockNode& node, bool speakingRole);
    void ShowOtherPicture(int texIconId);
    void ShowImageDisplay(const ArticleDialog::ExtraBlockNode& node);
    bool ShowTimelineCG(const ArticleDialog::ExtraBlockNode& node);
    // The voice id of a node's Sound (-1 when it is not a number).
    static int VoiceIdOf(const ArticleDialog::BlockNode& node);
    // The hour the backgrounds are chosen by (-1: the current hour).
    int BackgroundHour() const;
    void Fade(Engine::Graphic* graphic, float alpha, float seconds, std::function<void()> done = {});

    Engine::RoutineHandle typing_;
    Engine::RoutineHandle staticRoutine_;
    Engine::DelayHandle voiceStop_;
    std::shared_ptr<Engine::RenderTexture> stageTexture_;
    std::shared_ptr<Engine::RenderTexture> timelineTexture_;
    bool ended_ = false;  // EndingCallback has been called (or is due)
    bool musicLowered_ = false;
    float musicVolume_ = 1.0f;  // the music volume to put back

    Engine::Ref<Engine::CanvasGroup> main_, content_;
    Engine::Ref<Engine::Image> record_bg_, bg_, additionImage_, cG_, other_, playerNamePic_, nPCNamePic_, image_display_,
        black_;
    Engine::Ref<Engine::RawImage> cover_, roles_, first_meet_display_;
    Engine::Ref<Engine::Animation> animation_;
    Engine::Ref<Engine::GameObject> contentBgCG_, playerName_, nPCName_, nPCName_lover_, playerSeleteView_,
        player_select_mask_, key_efx_content_, review_efx_, first_meet_;
    Engine::Ref<Engine::Text> playerNameText_, nPCNameText_, contentText_;
    Engine::Ref<Engine::Button> nextTipsBtn_, contentBtn_, chatRecordBtn_, image_display_cover_, back_;
    Engine::Ref<Engine::Transform> seletct_efx_reference_;
    Engine::Ref<Engine::GameObject> chatLogView_, rename_view_;
    Engine::Ref<Engine::Button> closeBtn_, hide_, hide_cover_, rename_view_ok_;
    Engine::Ref<Engine::ScrollRect> chatLogScrollView_;
    Engine::Ref<ChatLogItem> chat_log_temple_;
    Engine::Ref<Engine::RawImage> rename_view_cover_;
    Engine::Ref<Engine::InputField> rename_view_new_name_;
    Engine::Ref<Engine::Text> rename_view_name_warning_;
};

}  // namespace Norvane
