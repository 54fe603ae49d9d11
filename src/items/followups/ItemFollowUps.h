#pragma once
// The screens of later features that the bag and the reward screens lead to, with the open data
// declared beside this file, which those features' panels take. Each entry names the feature
// that provides it in its Install; ItemsFeature::Install declares their use. An entry with
// `opened` hands it the opened panel (nullptr when it could not be made), so the caller can
// wait for it.
#include "core/ports/Ports.h"

#include <functional>
#include <memory>

namespace Norvane {

class DrawCardResultPanelData;
class DreamArticlePanelData;
class DreamCardReceivedPanelData;
class NewCardUnlockPanelData;
class RPItemPanelData;
class ShowImagePanelData;
class UIPanel;

// The new story card of a reward (AlwayTop), shown in the reward box's follow-ups.
struct OpenCardUnlocked {
    static constexpr PortInfo port{"OpenCardUnlocked", "cards", PortNeed::Required, {}};
    std::shared_ptr<NewCardUnlockPanelData> data;
    std::function<void(UIPanel*)> opened;
};

// The dream card of a reward (AlwayTop), shown in the reward box's follow-ups.
struct OpenDreamCardReceived {
    static constexpr PortInfo port{"OpenDreamCardReceived", "storymodes", PortNeed::Required, {}};
    std::shared_ptr<DreamCardReceivedPanelData> data;
    std::function<void(UIPanel*)> opened;
};

// The cards a composition in the bag made (Level2, fading in).
struct OpenComposedCards {
    static constexpr PortInfo port{"OpenComposedCards", "cards", PortNeed::Required, {}};
    std::shared_ptr<DrawCardResultPanelData> data;
};

// The picture an item shows when used (Level2).
struct OpenItemPicture {
    static constexpr PortInfo port{"OpenItemPicture", "rooms", PortNeed::Required, {}};
    std::shared_ptr<ShowImagePanelData> data;
};

// A used gift's relationship points (Level2, fading in).
struct OpenGiftPoints {
    static constexpr PortInfo port{"OpenGiftPoints", "bonds", PortNeed::Required, {}};
    std::shared_ptr<RPItemPanelData> data;
};

// The secret article the bag's review button reads (Level1).
struct OpenSecretArticle {
    static constexpr PortInfo port{"OpenSecretArticle", "articles", PortNeed::Required, {}};
    std::shared_ptr<DreamArticlePanelData> data;
};

}  // namespace Norvane
