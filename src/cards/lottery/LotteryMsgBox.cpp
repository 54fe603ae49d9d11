/*
 * Runs one reusable box in several forms. Each Show variant first calls Open, which stores the
 * callback, sets the texts and makes the box visible, then Place, which lays out the buttons for
 * that form, and last settles the picture. The buttons are wired once in Bind and all end in
 * Press, which hides the box and reports the choice. A new Show on an open box replaces its texts,
 * layout and callback without calling the old one.
 */
#include "cards/lottery/LotteryMsgBox.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void LotteryMsgBox::Bind() {
    if (bound_) return;
    bound_ = true;
    msgBoxMask = PanelParts::Get<Engine::GameObject>(this, "msgBoxMask");
    EmptyBtn = PanelParts::Get<Engine::Button>(this, "EmptyBtn");
    if (!EmptyBtn) EmptyBtn = PanelParts::Get<Engine::GameObject>(gameObject(), "EmptyBtn")->AddComponent<Engine::Button>();
    box = PanelParts::Get<Engine::GameObject>(this, "box");
    title = PanelParts::Get<Engine::Text>(this, "box/title");
    desc1 = PanelParts::Get<Engine::Text>(this, "box/desc1");
    desc2 = PanelParts::Get<Engine::Text>(this, "box/desc2");
    ItemIcon = PanelParts::Get<Engine::Image>(this, "box/ItemIcon");
    // Finds the button at the path, or adds a Button component to the object there when none comes
    // back.
    auto button = [this](const char* path) {
        auto* b = PanelParts::Get<Engine::Button>(this, path);
        if (!b) b = PanelParts::Get<Engine::GameObject>(gameObject(), path)->AddComponent<Engine::Button>();
        return b;
    };
    CancelBtn = button("box/CancelBtn");
    ConfirmBtn = button("box/ConfirmBtn");
    DoNothingBtn = button("box/DoNothingBtn");
    UIInput::AddOnClickEvent(ConfirmBtn, this, [this] { Press(MsgBoxBtnType::OK); });
    UIInput::AddOnClickEvent(CancelBtn, this, [this] { Press(MsgBoxBtnType::Cancel); });
    UIInput::AddOnClickEvent(DoNothingBtn, this, [this] { Press(MsgBoxBtnType::Nothing); });
    // A background tap reports the same OK as the confirm button; Place decides whether it can be
    // tapped.
    UIInput::AddOnClickEvent(EmptyBtn, this, [this] { Press(MsgBoxBtnType::OK); });
}

// Reads the box's own active flag, which Open sets and Press clears.
bool LotteryMsgBox::IsShown() const { return gameObject()->activeSelf(); }

void LotteryMsgBox::Open(const std::string& titleText, const std::string& d1, const std::string& d2,
                         MsgBoxCallback callback) {
    Bind();
    _callback = std::move(callback);
    PanelParts::SetText(title, titleText);
    PanelParts::SetText(desc1, d1);
    PanelParts::SetText(desc2, d2);
    gameObject()->SetActive(true);
    PanelParts::SetShown(msgBoxMask, true);
}

// Unused buttons are moved to kParked instead of being hidden, so each form has to pass a place
// for all three, or a button would keep its place from the form before.
void LotteryMsgBox::Place(Engine::Vector2 cancel, Engine::Vector2 confirm, Engine::Vector2 nothing, bool emptyConfirms) {
    auto at = [](Engine::Button* b, Engine::Vector2 p) {
        if (!b) return;
        b->gameObject()->GetOrAddComponent<Engine::RectTransform>()->SetAnchoredPosition(p);
    };
    at(CancelBtn, cancel);
    at(ConfirmBtn, confirm);
    at(DoNothingBtn, nothing);
    // Only the parked buttons' places tell them apart; the plain form parks all three.
    for (Engine::Button* b : {CancelBtn, ConfirmBtn, DoNothingBtn})
        if (b) b->SetInteractable(b->gameObject()->GetOrAddComponent<Engine::RectTransform>()->anchoredPosition() != kParked);
    if (EmptyBtn) EmptyBtn->SetInteractable(emptyConfirms);
}

void LotteryMsgBox::SetIcon(const std::string& spriteName) {
    PanelParts::SetShown(ItemIcon, !spriteName.empty());
    if (!spriteName.empty()) PanelParts::SetAtlasSprite(ItemIcon, spriteName);
}

void LotteryMsgBox::Show(const std::string& t, const std::string& d1, const std::string& d2, int itemId,
                         MsgBoxCallback callback) {
    Open(t, d1, d2, std::move(callback));
    Place({-135, 134}, {135, 134}, kParked, false);
    std::string sprite;
    // The picture's visibility follows the id alone: an id other than -1 shows ItemIcon even when
    // its item or icon row is missing and the sprite name is empty. SetIcon, used by the name
    // variants, hides it on an empty name.
    if (itemId != -1) {
        const Item* item = ItemModel::Instance().GetItemById(itemId);
        const TexIcon* icon = item ? TexIconModel::Instance().GetTexIconById(item->icon) : nullptr;
        sprite = icon ? icon->picName : std::string();
    }
    PanelParts::SetShown(ItemIcon, itemId != -1);
    if (itemId != -1) PanelParts::SetAtlasSprite(ItemIcon, sprite);
}

void LotteryMsgBox::Show(const std::string& t, const std::string& d1, const std::string& d2,
                         const std::string& iconName, MsgBoxCallback callback) {
    Open(t, d1, d2, std::move(callback));
    Place({-135, 134}, {135, 134}, kParked, false);
    SetIcon(iconName);
}

void LotteryMsgBox::ShowSpecial(const std::string& t, const std::string& d1, const std::string& d2,
                                const std::string& iconName, MsgBoxCallback callback) {
    Open(t, d1, d2, std::move(callback));
    // The outer buttons move out from 135 to 232 on each side, which makes room for the neutral
    // one at 0.
    Place({-232, 134}, {232, 134}, {0, 134}, false);
    SetIcon(iconName);
}

void LotteryMsgBox::Show(const std::string& t, const std::string& desc, MsgBoxCallback callback) {
    Open(t, desc, "", std::move(callback));
    Place(kParked, kParked, kParked, true);
    PanelParts::SetShown(ItemIcon, false);
}

void LotteryMsgBox::Press(MsgBoxBtnType type) {
    // The copy also keeps the running function alive when a new Show overwrites _callback.
    MsgBoxCallback callback = _callback;  // the callback may show the box again
    // Hiding comes before the call; the other way round, a box that the callback has just shown
    // again would be closed at once.
    gameObject()->SetActive(false);
    PanelParts::SetShown(msgBoxMask, false);
    if (callback) callback(type);
}

}  // namespace Norvane
