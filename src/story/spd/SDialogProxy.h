#pragma once
// The simple dialog box's walker: the dialogue document "Data/SPDialog/" + id in one table of
// nodes keyed by id (block nodes, then extra nodes, then endings; where two nodes share an id the
// first one keeps it), and the id of the node to show next.
//
//   sdialog->Load(id);
//   while (const SDialogNode* node = sdialog->GetCurrentNode()) { ...; sdialog->SetNextNode(link); }
//
// A document that is missing, unreadable or fails SPDialog::FindFault leaves an empty table, so
// the box ends at once. Ids below 1 are ignored; the table and currentId stay between loads.
#include "core/services/Proxy.h"
#include "story/spd/SDialogNode.h"
#include "story/spd/SPDialog.h"

#include <map>

namespace Norvane {

class SDialogProxy : public Proxy {
public:
    SDialogProxy() = default;

    void Load(int id);
    // The node of currentId, or none.
    const SDialogNode* GetCurrentNode() const;
    // currentId becomes the first of outBlock, outExtraBlock, outEnding that is 0 or more; when
    // all three are negative it stays.
    void SetNextNode(const ArticleDialog::LinkPort& linkPort);

    ArticleDialog::SPDialog data;
    std::map<int, SDialogNode> nodes;
    int currentId = 0;
};

}  // namespace Norvane
