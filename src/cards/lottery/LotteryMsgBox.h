#pragma once
// The lottery scene's own message box: a title, two texts, an optional picture and up to three
// buttons (cancel, confirm, a neutral one), or in its plain form one text and a background that
// confirms on any tap. A press reports its button to the callback, then hides the box and its
// mask; the callback stays until the next Show replaces it.
//
// Parts by path: msgBoxMask, box/title, box/desc1, box/desc2, box/ItemIcon, box/CancelBtn,
// box/ConfirmBtn, box/DoNothingBtn, EmptyBtn.
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/dialogs/MsgBoxInfo.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class LotteryMsgBox : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryMsgBox";
    static constexpr Engine::Vector2 kParked{3000, 3000};

    // Cancel and confirm; the picture of the item's icon unless itemId is -1.
    void Show(const std::string& title, const std::string& desc1, const std::string& desc2, int itemId,
              MsgBoxCallback callback);
    // Cancel and confirm; the atlas picture of that name unless it is empty.
    void Show(const std::string& title, const std::string& desc1, const std::string& desc2,
              const std::string& iconName, MsgBoxCallback callback);
    // Cancel, confirm and the neutral button.
    void ShowSpecial(const std::string& title, const std::string& desc1, const std::string& desc2,
                     const std::string& iconName, MsgBoxCallback callback);
    // One text, no buttons: a tap on the background confirms.
    void Show(const std::string& title, const std::string& desc, MsgBoxCallback callback);

    bool IsShown() const;

    Engine::GameObject* box = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* desc1 = nullptr;
    Engine::Text* desc2 = nullptr;
    Engine::Button* CancelBtn = nullptr;
    Engine::Button* ConfirmBtn = nullptr;
    Engine::Button* DoNothingBtn = nullptr;
    Engine::Button* EmptyBtn = nullptr;
    Engine::Image* ItemIcon = nullptr;
    Engine::GameObject* msgBoxMask = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Open(const std::string& titleText, const std::string& d1, const std::string& d2, MsgBoxCallback callback);
    void Place(Engine::Vector2 cancel, Engine::Vector2 confirm, Engine::Vector2 nothing, bool emptyConfirms);
    void SetIcon(const std::string& spriteName);
    void Press(MsgBoxBtnType type);

    MsgBoxCallback _callback;
    bool bound_ = false;
};

}  // namespace Norvane
