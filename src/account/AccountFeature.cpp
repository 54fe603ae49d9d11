/*
 * Connects the account screens to the rest of the program; nothing is opened here, only made ready
 * to open. Install links the panels, registers component types under their names, and then
 * provides the ports through which other code asks for a notice, a web page or the settings. The
 * callbacks given to those ports run later, and they open the panels through UIMgr. A pushed
 * server notice takes another path: it goes to CommonProxy as plain text.
 */
#include "account/AccountFeature.h"

#include "account/AnnouncementPanel.h"
#include "account/BagOperations.h"
#include "account/FeedBackClientItem.h"
#include "account/FeedBackSystemInfoItem.h"
#include "account/FeedBackSystemItem.h"
#include "account/FeedbackItem.h"
#include "account/FeedbackPanel.h"
#include "account/ForumPageButton.h"
#include "account/GameAnnounceItem.h"
#include "account/GameAnnouncePanel.h"
#include "account/ServerNoticePanel.h"
#include "account/SystemChangeNamePanel.h"
#include "account/SystemChoosePhotoPanel.h"
#include "account/SystemPanel.h"
#include "account/SystemPhotoView.h"
#include "account/WebViewPanel.h"
#include "core/services/CommonProxy.h"
#include "core/services/ServerNoticeScreen.h"
#include "engine/ComponentTypes.h"
#include "net/CommonPushes.h"
#include "net/login/OpenWebPage.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PUpdateServerNoticeData.h"
#include "protocol/SprotoType/ServerNoticeData.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenSettings.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

// Adds T only while the name is free, so a second Install keeps the first registration instead of
// adding the name again.
template <class T>
void RegisterType(const char* name) {
    if (!Engine::ComponentTypes::Has(name)) Engine::ComponentTypes::Add<T>(name);
}

void InstallNotices() {
    struct NoticeScreen final : ServerNoticeScreen {
        // Asks UIMgr on each call instead of keeping a flag, so the answer follows the panel
        // however it was closed.
        bool IsOpen() override { return UIMgr::GetPanel<ServerNoticePanel>() != nullptr; }
        void Open() override { UIMgr::OpenPanel<ServerNoticePanel>(UILevel::AlwayTop); }
    };
    Ports::Provide<ServerNoticeScreen>("account", std::make_shared<NoticeScreen>());
    BindCommonPush<Protocol::PUpdateServerNoticeData>([](CommonProxy& proxy, const RecordPtr& push) -> RecordPtr {
        auto req = std::dynamic_pointer_cast<SprotoType::PUpdateServerNoticeData::request>(push);
        // The conditional yields a value of its own, and the const reference keeps it alive until
        // the lambda ends.
        const auto& data = req ? req->data() : nullptr;
        // A push of another type, or one without data, still reaches the proxy, as an empty notice
        // text.
        proxy.OnUpdateServerNoticeData(data ? data->content() : std::string());
        return nullptr;
    });
}

void InstallWebPages() {
    Ports::ProvideEntry<OpenWebPage>("account", [](const OpenWebPage& page) {
        // The request is copied field by field into the panel's data, close callback included, so
        // nothing refers to the page after this call returns.
        auto data = std::make_shared<WebViewPanelData>();
        data->Title = page.title;
        data->Url = page.url;
        data->CloseCallback = page.onClose;
        UIMgr::OpenPanel<WebViewPanel>(UILevel::Level2, data);
    });
}

}  // namespace

void AccountFeature::Install() {
    // The account feature only declares its use of this port; the items feature provides it.
    Ports::Use<BagOperations>("account");
    NORVANE_LINK_PANEL(SystemPanel);
    NORVANE_LINK_PANEL(SystemChangeNamePanel);
    NORVANE_LINK_PANEL(SystemChoosePhotoPanel);
    NORVANE_LINK_PANEL(GameAnnouncePanel);
    NORVANE_LINK_PANEL(ServerNoticePanel);
    NORVANE_LINK_PANEL(AnnouncementPanel);
    NORVANE_LINK_PANEL(FeedbackPanel);
    NORVANE_LINK_PANEL(WebViewPanel);
    SystemPhotoView::RegisterType();
    RegisterType<ForumPageButton>("ForumPageButton");
    RegisterType<GameAnnounceItem>(GameAnnounceItem::NAME);
    RegisterType<FeedbackItem>(FeedbackItem::NAME);
    RegisterType<FeedBackClientItem>(FeedBackClientItem::NAME);
    RegisterType<FeedBackSystemItem>(FeedBackSystemItem::NAME);
    RegisterType<FeedBackSystemInfoItem>(FeedBackSystemInfoItem::NAME);
    InstallNotices();
    InstallWebPages();
    // The information bar's head opens the settings.
    Ports::ProvideEntry<OpenSettings>("account", [](const OpenSettings&) {
        UIMgr::OpenPanel<SystemPanel>(UILevel::Level1, {}, {}, {}, true);
    });
}

}  // namespace Norvane
