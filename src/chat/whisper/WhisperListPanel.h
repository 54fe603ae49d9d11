#pragma once
// The list of one character's whispers (Level2, from the whisper player's list button): the
// title (Doc 1108 + the character id, then "  {held}/{all}"), the introduction (Doc 1100 + the
// character id) and one WhisperListItem row per whisper held. A row hands its whisper back to the
// player and closes the list; the back button closes it.
//
// Template parts: backBtn, titleRoot/title, msgIntroBg/msgIntro, loopListView (rows
// "Prefabs/UI/Whisper/WhisperListItem").
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class WhisperData;
}

namespace Engine {
class Button;
class LoopListView;
class LoopListViewItem;
class Text;
}  // namespace Engine

namespace Norvane {

class WhisperListPanelData : public UIPanelData {
public:
    using Whisper = std::shared_ptr<SprotoType::WhisperData>;
    std::vector<Whisper>* whisperDatas = nullptr;  // the service's list of the character
    int ChrId = 0;
    std::function<void(const Whisper&)> callback;
};

class WhisperListPanel : public UIPanel {
public:
    static constexpr const char* NAME = "WhisperListPanel";
    static constexpr const char* kRowTemplate = "Prefabs/UI/Whisper/WhisperListItem";

    void OnItemClick(int index);
    Engine::Text* title() const;
    Engine::Text* msgIntro() const;
    Engine::LoopListView* loopListView() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int index);
    int Count() const;

    std::shared_ptr<WhisperListPanelData> mData = std::make_shared<WhisperListPanelData>();
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Text> title_, msgIntro_;
    Engine::Ref<Engine::LoopListView> loopListView_;
};

}  // namespace Norvane
