#pragma once
// The one modal box of the game: notices, confirmations, error reports, a one-line text input,
// an item-use confirmation and the choice of a payment service. Features call the static
// operations with texts and a callback and never hold the box. The single box panel lives on the
// top layer; it is made on the first request and only shown and hidden afterwards. A request
// made while a box is on screen waits; waiting requests are shown newest first, so a box asked
// for from inside a callback is the next one shown. Reward requests go to the pop-up queue.
//
// Each callback is called at most once, before the box closes. A tap on the backdrop acts as OK
// for a one-button box and as Cancel for the others (a payment box then calls nothing).
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/panels/UIPanel.h"

#include "engine/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class RawImage;
class Text;
class Texture;
}  // namespace Engine

namespace Norvane {

class MessageBox : public UIPanel {
public:
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;
    using MsgBoxInfo = Norvane::MsgBoxInfo;
    static constexpr const char* NAME = "MessageBox";
    static constexpr int kSortIndex = 21010;
    static constexpr int kDocConfirm = 152;
    static constexpr int kDocCancel = 153;
    // View index per style, in the order of the template's views.
    enum View { kNormal = 0, kReward = 1, kInput = 2, kUseItem = 3, kSelectPay = 4, kViewCount = 5 };

    static void Show(const std::string& content, MsgBoxCallback msgBoxCallback = nullptr);
    static void Show(int docId, MsgBoxCallback msgBoxCallback = nullptr);
    static void Show(int titleId, int contentId, MsgBoxCallback msgBoxCallback = nullptr);
    static void Show(const std::string& title, const std::string& content, MsgBoxCallback msgBoxCallback = nullptr,
                     bool showDiamond = false);
    static void Show(const std::string& title, const std::string& content, const std::string& OKContent,
                     MsgBoxCallback msgBoxCallback = nullptr, bool showDiamond = false);
    static void ShowError(int errorId, MsgBoxCallback msgBoxCallback = nullptr);
    static void ShowWithCancel(const std::string& title, const std::string& content, const std::string& OKContent = {},
                               const std::string& CancelContent = {}, MsgBoxCallback msgBoxCallback = nullptr,
                               bool showDiamond = false);
    static void ShowWithCancel(const std::string& content, MsgBoxCallback msgBoxCallback = nullptr);
    static void ShowWithCancel(int contentDocId, MsgBoxCallback msgBoxCallback = nullptr);
    static void ShowInputFiled(const std::string& title, const std::string& content, MsgBoxInputCallback callback);
    static void ShowUseItemConfirm(const std::string& title, const std::string& content,
                                   std::vector<DialogItem> items, MsgBoxCallback callback = nullptr);
    static void ShowSelectPay(MsgBoxSelectPayCallback callback);

    // Dropped without a box and without calling back when no entry is a visible item.
    static void ShowReward(const std::string& title, const std::string& content, std::vector<DialogItem> items,
                           MsgBoxCallback callback = nullptr);
    static void ShowReward(int titleDocId, int contentDocId, std::vector<DialogItem> items,
                           MsgBoxCallback callback = nullptr);
    static void ShowReward(const std::string& title, const std::string& content, std::vector<DialogReward> itemsinfo,
                           MsgBoxCallback callback = nullptr);
    static void ShowReward(int titleDocId, int contentDocId, std::vector<DialogReward> itemsinfo,
                           MsgBoxCallback callback = nullptr);

    // The common entry for a request built by hand.
    static void Show(MsgBoxInfo boxInfo);
    // The live box, or nullptr.
    static MessageBox* Current();

    bool IsShow() const { return isShow; }
    const MsgBoxInfo& current() const { return _curBoxInfo; }
    std::size_t pendingCount() const { return m_Stack.size(); }
    int currentView() const { return currentView_; }

    // What the network layer needs: an error box with a title, a text and a close callback.
    static void ShowNetError(const std::string& title, const std::string& text, std::function<void()> onClose);

    // Handlers of the buttons (public so the guide and tests can reach them as a click would).
    void OnOK();
    void OnCancel();
    void OnAliPay();
    void OnWechatPay();

protected:
    void InitUI(const UIDataPtr& uiData) override;
    void RegisterUIEvent() override;
    void OnBeforeDestroy() override;

private:
    static int NextSeq();
    static std::string Confirm();
    static std::string CancelText();
    static void ShowRewardInfo(MsgBoxInfo info);

    void ShowMessageBox(MsgBoxInfo info);
    void _ShowMessageBox(MsgBoxInfo info);
    void CloseMsgBox();
    void BindViews();
    void FillNormal(const MsgBoxInfo& info);

    struct ViewParts {
        Engine::GameObject* root = nullptr;
        Engine::Button* OKBtn = nullptr;
        Engine::Button* CancelBtn = nullptr;
        Engine::Text* Title = nullptr;
        Engine::Text* Content = nullptr;
        Engine::Text* OKText = nullptr;
        Engine::Text* CancelText = nullptr;
    };
    std::array<ViewParts, kViewCount> views_{};
    Engine::GameObject* diamondBtn = nullptr;
    Engine::Text* diamondNum = nullptr;
    Engine::InputField* InputField = nullptr;
    Engine::Button* AliPayBtn = nullptr;
    Engine::Button* WechatPayBtn = nullptr;
    Engine::Button* cover = nullptr;
    Engine::RawImage* blur = nullptr;

    std::vector<MsgBoxInfo> m_Stack;
    MsgBoxInfo _curBoxInfo;
    bool isShow = false;
    int currentView_ = -1;

    static inline Engine::Ref<MessageBox> _MessageBoxInstance;
    static inline int m_Seq = 1;
};

}  // namespace Norvane
