/*
 * Wires the dream story mode into the rest of the program through one call, Install. It registers
 * the meeting service, the view components and the panels, and provides the entries by which other
 * code asks for a dream page or shows a received card. Such requests arrive as small structs, and
 * the lambdas here turn them into UIMgr calls, so the caller needs no panel header. The favourite
 * card is answered the same way, through the FavouriteDreamCard interface.
 */
#include "storymodes/dream/DreamFeature.h"

#include "core/services/ProxyManager.h"
#include "dating/FavouriteDreamCard.h"
#include "engine/ComponentTypes.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardChapterView.h"
#include "storymodes/dream/DreamCardInfoPanel.h"
#include "storymodes/dream/DreamCardPreviewView.h"
#include "storymodes/dream/DreamCardReceivedPanel.h"
#include "storymodes/dream/DreamCardSharePanel.h"
#include "storymodes/dream/DreamCardsPanel.h"
#include "storymodes/dream/DreamDialogInfoView.h"
#include "storymodes/dream/DreamDungonItem.h"
#include "storymodes/dream/DreamDungonProxy.h"
#include "storymodes/dream/DreamMainPanel.h"
#include "storymodes/dream/DreamPanel.h"
#include "storymodes/dream/DreamSurpriseView.h"
#include "storymodes/dream/SweetDreamItem.h"
#include "storymodes/dream/OpenPictureShare.h"
#include "storymodes/dream/SweetDreamPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenDreamMain.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/DreamCardReceivedPanelData.h"

namespace Norvane {

namespace {

// Registers a component type under its name unless the name is taken, so a second Install does not
// add it twice.
template <class T>
void Add(const char* name) {
    if (!Engine::ComponentTypes::Has(name)) Engine::ComponentTypes::Add<T>(name);
}

// The sweetheart page shows the character's favourite dream card.
class Favourite final : public FavouriteDreamCard {
public:
    // Goes from character to favourite record to table row; the result is empty when the character
    // has no favourite or the record's id has no row.
    std::optional<std::string> Picture(int chrId) override {
        const auto record = CommonDreamCard::GetFavoriteDreamCardData(chrId);
        if (!record) return std::nullopt;
        const DreamCard* row = DreamCardModel::Instance().GetDreamCardById(record->id());
        if (!row) return std::nullopt;
        return row->staticCG;
    }
};

}  // namespace

void DreamFeature::Install() {
    Ports::Use<OpenPictureShare>("storymodes");  // the share picture's chooser
    CommonDreamCard::Install();
    Ports::Provide<FavouriteDreamCard>("storymodes", std::make_shared<Favourite>());
    ProxyManager::RegisterService<DreamDungonProxy>(DreamDungonProxy::NAME);
    Add<DreamCardPreviewView>(DreamCardPreviewView::kTypeName);
    Add<DreamCardChapterView>(DreamCardChapterView::kTypeName);
    Add<DreamSurpriseView>(DreamSurpriseView::kTypeName);
    Add<DreamDialogInfoView>(DreamDialogInfoView::kTypeName);
    Add<SweetDreamItem>(SweetDreamItem::kTypeName);
    Add<DreamDungonItem>(DreamDungonItem::kTypeName);
    NORVANE_LINK_PANEL(DreamMainPanel);
    NORVANE_LINK_PANEL(DreamCardsPanel);
    NORVANE_LINK_PANEL(DreamCardInfoPanel);
    NORVANE_LINK_PANEL(DreamCardReceivedPanel);
    // The reward box's follow-up: the received dream card.
    Ports::ProvideEntry<OpenDreamCardReceived>("storymodes", [](const OpenDreamCardReceived& a) {
        // The panel is opened first because the optional opened callback receives the pointer to
        // it.
        DreamCardReceivedPanel* panel = UIMgr::OpenPanel<DreamCardReceivedPanel>(UILevel::AlwayTop, a.data, false);
        if (a.opened) a.opened(panel);
    });
    NORVANE_LINK_PANEL(DreamCardSharePanel);
    NORVANE_LINK_PANEL(SweetDreamPanel);
    NORVANE_LINK_PANEL(DreamPanel);
    // UGUIHelper::HandleEnterDreamland and the sweetie page's dream button.
    Ports::ProvideEntry<OpenDreamMain>("storymodes", [](const OpenDreamMain& a) {
        // The entry carries only a character id, so it is wrapped in the data object that the
        // page's InitUI reads.
        auto data = std::make_shared<DreamMainPanelData>();
        data->chr = a.chrId;
        UIMgr::OpenPanel<DreamMainPanel>(UILevel::Level1, data, {}, {}, false, false);
    });
}

}  // namespace Norvane
