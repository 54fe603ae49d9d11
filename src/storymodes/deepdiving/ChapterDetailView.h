#pragma once
// The detail sheet of a deep diving chapter: its card, title and description, the collection
// progress (with a tip box of endings, branches and events while the progress is pressed), the
// scan-bonus choice, the energy entering costs ("消耗5点体力": none shown to go on with the reading
// in progress or to look back on a chapter collected to the full, which enter free) and the start
// button's label. The `locked` half holds the unmet conditions (filled by the chapter page).
//
// Parts: line, content, unlock, locked, title, card_reference, detail, icons, unknow, process,
// mainProcess, all_collected, use_scan_buff, use_scan_buff_icon, tipsTrigger, cost, ok, btnImage,
// collect_tips (endings, branchs, events, totalProcess, totalProcessText).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace SprotoType {
class ArticleData;
}

namespace Norvane {

class ProcessView;
class UIPanel;
struct ArticleAttr;

class ChapterDetailView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "ChapterDetailView";
    static constexpr const char* kCardTemplate = "Prefabs/UI/Cards/Cards_2D";
    static constexpr int kDocChapterLine = 271;
    // The energy entering costs ("消耗{0}点体力").
    static constexpr int kDocEnergyCost = 25102;

    // The energy a reading of the chapter needs: its row's needHp, or needHp2 once the chapter is
    // complete (its record's state above 0).
    static int EnergyCost(const ArticleAttr& row, const SprotoType::ArticleData* record);

    Engine::Ref<Engine::RectTransform> line, content;
    Engine::Ref<Engine::CanvasGroup> unlock, locked;
    Engine::Ref<Engine::Text> title, detail, cost;
    Engine::Ref<Engine::RectTransform> card_reference;
    Engine::Ref<Engine::GameObject> icons, unknow, process, all_collected, use_scan_buff_icon, collect_tips;
    Engine::Ref<ProcessView> mainProcess, endings, branchs, events;
    Engine::Ref<Engine::Button> use_scan_buff, ok;
    Engine::Ref<Engine::GameObject> tipsTrigger;
    Engine::Ref<Engine::Image> btnImage;
    Engine::Ref<Engine::RectTransform> totalProcess;
    Engine::Ref<Engine::Text> totalProcessText;
    std::shared_ptr<SprotoType::ArticleData> articleData;

    void Bind();
    // Fills the sheet for the chapter `id`; the card picture is handed `panel`.
    void Init(int id, UIPanel* panel);
    // Whether the reader is entered with the scan bonus (its tick is shown).
    bool UseScanBuff() const;
    void ShowTips();
    void HideTips();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
    Engine::Ref<Engine::GameObject> card_;
};

}  // namespace Norvane
