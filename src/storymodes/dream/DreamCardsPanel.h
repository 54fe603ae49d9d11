#pragma once
// The card album of one character: every card as a small preview, in two groups (obtained with
// fragments, obtained elsewhere); a tap selects the card on the open dream page and closes the
// album. Drawn once when built. Opened at Level2 with blur by the dream page's card list button.
#include "engine/Ref.h"
#include "storymodes/dream/DreamPopupPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Norvane {

class DreamCardPreviewView;

class DreamCardsPanelData : public UIPanelData {
public:
    int chr = 0;
};

class DreamCardsPanel : public DreamPopupPanel {
public:
    static constexpr const char* kTitle = "梦境相册";

    // The previews of group 1 (acquireType 1) or 2, in table order.
    std::vector<DreamCardPreviewView*> Previews(int group) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Fill(DreamCardPreviewView* templ, int acquireType);

    std::shared_ptr<DreamCardsPanelData> mData;
    float fullCoverHeight_ = 0;
    Engine::Ref<DreamCardPreviewView> temple1_, temple2_;
};

}  // namespace Norvane
