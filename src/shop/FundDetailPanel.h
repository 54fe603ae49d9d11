#pragma once
// The fund text pop-up: one text of the Doc table (a character's fund help, or the fund
// event's detail text) with a back button that closes it without fade. Opened at Level2 with a
// FundDetailPanelData (none: Doc 0); the text is read each time it is shown.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class FundDetailPanelData : public UIPanelData {
public:
    int docId = 0;
};

class FundDetailPanel : public UIPanel {
public:
    // Opens the pop-up at Level2 with that text.
    static void Open(int docId);

    int docId() const { return mData ? mData->docId : 0; }
    Engine::Button* backBtn() const;
    Engine::Text* detailInfoDesc() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<FundDetailPanelData> mData;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::GameObject> panel1_;
    Engine::Ref<Engine::Text> detailInfoDesc_;
};

}  // namespace Norvane
