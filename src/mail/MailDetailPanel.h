#pragma once
// One mail: title and body (with the player's name in them), sender, remaining validity and up
// to four attachment cells with a claim button; claimed attachments are masked. The mail is read
// from the mail service's held list by id and drawn again on every mailbox update, so a claim or
// a change of state shows at once. A mail that has expired brings the message "邮件已失效" and
// the screen closes 0.1 s later; so does a mail the service no longer holds (without the
// message).
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include "sproto/Types.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace SprotoType {
class ItemData;
class MailData;
}  // namespace SprotoType

namespace Norvane {

class MailDetailPanelData : public UIPanelData {
public:
    int mail_id = 0;
};

class MailDetailPanel : public UIPanel {
public:
    static constexpr int kCells = 4;
    static constexpr float kCloseDelay = 0.1f;
    // Layout of the body, in the template's units.
    static constexpr float kBodyWidth = 581.9f;
    static constexpr float kBodyMinHeight = 333.5f;
    static constexpr float kBodyMaxHeightWithItems = 560;
    static constexpr float kBodyMaxHeight = 900;
    static constexpr float kBgExtraWithItems = 504.4f;
    static constexpr float kBgExtra = 170.4f;
    static constexpr float kBodyX = 47.76f, kBodyY = -134.25f;

    void RefreshMailData();
    void SetMailItem(const sproto::RecordList<SprotoType::ItemData>& items);

    const std::shared_ptr<SprotoType::MailData>& mail() const { return mail_; }
    bool closing() const { return closing_; }
    std::string nick_name;

    // ---- parts ----
    Engine::Button* backBtn() const;
    Engine::Button* getItemBtn() const;
    Engine::Text* titleText() const;
    Engine::Text* sender() const;
    Engine::Text* validTime() const;
    Engine::Text* content() const;
    Engine::RectTransform* mailContent() const;
    Engine::RectTransform* bgImg() const;
    Engine::GameObject* mailItem() const;
    Engine::GameObject* received() const;
    Engine::GameObject* rewardItem(int i) const;
    Engine::GameObject* maskImage(int i) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnMailUpdate(int key, const EventArgs& args);
    void OnGetItemClick();
    void CloseSoon();

    std::shared_ptr<MailDetailPanelData> mData;
    std::shared_ptr<SprotoType::MailData> mail_;
    bool closing_ = false;
    std::array<Engine::Ref<Engine::GameObject>, kCells> rewardItems;
    std::array<Engine::Ref<Engine::GameObject>, kCells> maskImages;
    Engine::Ref<Engine::Button> backBtn_, getItemBtn_;
    Engine::Ref<Engine::Text> titleText_, sender_, validTime_, content_;
    Engine::Ref<Engine::RectTransform> mailContent_, bgImg_;
    Engine::Ref<Engine::GameObject> mailItem_, received_;
};

}  // namespace Norvane
