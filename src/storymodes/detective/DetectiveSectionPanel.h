#pragma once
// The entry screen of the detective mode: four case buttons on a drawing of connected
// checkpoints, the lines lit up to the furthest open case, and a button to the notebook. An open
// case opens its board; a locked one tells which story chapter unlocks it. Redrawn on every
// detective update. Opened at Level1, without fade, with blur (the main screen's notebook).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "storymodes/detective/DetectiveSectionPanelData.h"
#include "ui/panels/UIPanel.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class Image;
class RawImage;
class Transform;
}  // namespace Engine

namespace Norvane {

class DetectiveSectionChapterView;

class DetectiveSectionPanel : public UIPanel {
public:
    static constexpr int kCases = 4;
    static constexpr Engine::Color kLineOff{88.0f / 255, 97.0f / 255, 110.0f / 255, 1};
    static constexpr Engine::Color kLineOn{1, 1, 1, 1};

    void UpdateInfo();
    void OnnotebookClick();
    void OnBack();
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

    const std::vector<Engine::Ref<DetectiveSectionChapterView>>& chapterViews() const { return chapterViews_; }
    // The line images with their thresholds, in the order line_1, line_1_sub, ... line_4_sub.
    const std::vector<std::pair<Engine::Ref<Engine::Image>, int>>& lines() const { return lines_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnDetectiveDataUpdate(int key, const EventArgs& args);
    void DrawCase(int position);

    std::shared_ptr<DetectiveSectionPanelData> mData;
    std::vector<std::pair<Engine::Ref<Engine::Image>, int>> lines_;
    std::vector<Engine::Ref<DetectiveSectionChapterView>> chapterViews_;
    Engine::Ref<Engine::RawImage> cover_;
    Engine::Ref<Engine::Button> notebook_;
    Engine::Ref<DetectiveSectionChapterView> chapter_temple_;
};

}  // namespace Norvane
