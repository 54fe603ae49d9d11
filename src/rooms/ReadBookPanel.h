#pragma once
// The room's reading screen: the book of one character (chr1..chr4, a ChrReadBook each, shown
// by the tab group backBtn). The tab group's button turns the page; paging on from the last page
// asks "提示" with Doc 253 (OK finishes, Cancel stays); finishReadBtn finishes at once. Finishing
// closes the screen and calls back. A character outside 1 to 4 reads in the first book.
// Opened at Level1.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {
class Button;
}  // namespace Engine

namespace Norvane {

class ChrReadBook;
class TableGroup;

class ReadBookPanelData : public UIPanelData {
public:
    int chrId = 1;
    std::string content;
    std::function<void()> callback;
};

class ReadBookPanel : public UIPanel {
public:
    static constexpr int kBooks = 4;
    static constexpr int kFinishDoc = 253;

    // The book view used for a character.
    static int BookIndex(int chrId) { return chrId >= 1 && chrId <= kBooks ? chrId - 1 : 0; }

    void OnFinishedReading();
    void Finish();
    ChrReadBook* book(int index) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ReadBookPanelData> mData;
    Engine::Ref<TableGroup> backBtn;
    Engine::Ref<Engine::Button> bBackBtn;
    std::array<Engine::Ref<ChrReadBook>, kBooks> chrBookLst;
    Engine::Ref<Engine::Button> finishReadBtn;
};

}  // namespace Norvane
