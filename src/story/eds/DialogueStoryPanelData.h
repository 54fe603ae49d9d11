#pragma once
// The open data of the dream-scene player (DialogueStoryPanel).
#include "story/eds/EDSFromType.h"
#include "tables/CharacterModel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <optional>

namespace SprotoType {
class DreamData;
class EDSData;
class EDSReqData;
}  // namespace SprotoType

namespace Norvane {

class DialogueStoryPanelData : public UIPanelData {
public:
    using FinishCallback = std::function<void(bool finished, std::shared_ptr<SprotoType::EDSReqData> result)>;

    // The character of the scene; none: the scene row's character.
    std::optional<Character> character;
    // The dream scene: its script "Data/EDS/<edsId>" and its scene row.
    int edsId = 0;
    // Video only: `data` holds the recorded answers, one digit each.
    std::shared_ptr<SprotoType::EDSData> edsData;
    // SweetDream only: `id` the sweet dream, `state` 0 while it is not finished.
    std::shared_ptr<SprotoType::DreamData> dreamData;
    EDSFromType WhereIsFrom = EDSFromType::Goal;
    // Goal only.
    FinishCallback FinishDialogCallback;
};

}  // namespace Norvane
