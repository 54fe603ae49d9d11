#pragma once
// The standing-picture dialogue being played, for the standing-picture player and the date
// player: one document at a time ("Data/SPDialog/" + id), its node lookups, what the scene
// collects while it plays (the choices, the rewarding nodes shown, the speaking cast), and the
// locally saved list of completed dialogues.
//
//   auto* spd = ProxyManager::GetProxy<SPDialogProxy>();
//   spd->LoadData(id);                       // a document that cannot be played is refused
//   const BlockNode* start = spd->GetNodeById(0);   // none: the player ends at once
//   spd->selections += std::to_string(pick);         // the players append as the scene goes
//
// A document that is missing, unreadable or fails SPDialog::FindFault is not held: SData is an
// empty document (every lookup answers none) and the scene lists are empty. Ids below 1 are
// ignored and keep the previous document.
#include "core/services/Proxy.h"
#include "story/spd/SPDialog.h"
#include "story/spd/SPDialogMsgBody.h"
#include "tables/CharEnum.h"

#include <string>
#include <vector>

namespace Norvane {

class SPDialogProxy : public Proxy {
public:
    static constexpr const char* Name = "SPDialogProxy";

    SPDialogProxy();

    // Reads the completed list from the local save (none or unreadable: an empty list).
    void Load();
    // Saves the completed list.
    void Save();

    // The loaded document (an empty one before the first load or after a refused one).
    const ArticleDialog::SPDialog& SData() const;
    void SetSData(ArticleDialog::SPDialog document);
    // Whether the last load of an id gave a playable document.
    bool HasDocument() const { return hasDocument_; }

    void LoadData(int id);

    const ArticleDialog::BlockNode* GetNodeById(int id) const;
    const ArticleDialog::ExtraBlockNode* GetExtraNodeById(int id) const;
    const ArticleDialog::EndingNode* GetEndingNodeById(int endingId) const;

    bool SPDialogIsComplete(int id) const;
    // Appends and saves an id not yet in the list; nothing for one already there.
    void AddSPDialogComplete(int id);

    std::vector<int> SPDialogCompleteList;
    SPDialogMsgBody Msg;
    std::string selections;    // the choice indexes of the scene, one digit each, in order
    std::vector<int> rewards;  // the rewarding block nodes shown, in order, repeats kept
    std::vector<CharEnum> cast;  // the ROLE speakers, by first appearance

private:
    ArticleDialog::SPDialog& Document();
    bool hasDocument_ = false;
};

}  // namespace Norvane
