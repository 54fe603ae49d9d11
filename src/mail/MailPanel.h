#pragma once
// The mailbox screen: one row per mail (a recycling list), a picture for an empty box and a
// button that claims the attachments of every mail. A new screen fetches the box from the
// server; a screen shown again, or a box update, works on the service's held list, which the
// screen shares (so pushed states show in place; a mail that arrives meanwhile is listed when
// the screen is shown again). Touching a row asks for the mail's details and opens
// MailDetailPanel above the list.
//
// Order: mails that are unread or have attachments waiting first, then by send time text,
// greater first.
#include "mail/MailProxy.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <any>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class MailPanelData : public UIPanelData {};

class MailPanel : public UIPanel {
public:
    static constexpr int kClickSound = 2115;

    // The list in the order shown (nulls last).
    static void SortMailList(const MailProxy::MailList& mails);

    void GetMailList(bool refreshData);
    void OnReceiveGetMail(const MailProxy::MailList& mails, bool sortData);
    void RefreshMailList(bool sort);
    void OnItemClick(int index, const std::any& clickData);
    void OnReceiveMailDetail(const MailProxy::MailPtr& mail);
    void OnGetAllRewardBtnClick();

    const MailProxy::MailList& MailsData() const { return mailsData_; }
    Engine::LoopListView* mailLoopListView() const;
    Engine::GameObject* noMail() const;
    Engine::Button* getAllMail() const;
    Engine::Button* backButton() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnMailUpdate(int key, const EventArgs& args);
    Engine::LoopListViewItem* OnGetMailItemByIndex(Engine::LoopListView* view, int index);

    MailProxy::MailList mailsData_;
    std::shared_ptr<MailPanelData> mData;
    Engine::Ref<Engine::Button> back_;
    Engine::Ref<Engine::LoopListView> list_;
    Engine::Ref<Engine::GameObject> noMail_;
    Engine::Ref<Engine::Button> getAllMail_;
};

}  // namespace Norvane
