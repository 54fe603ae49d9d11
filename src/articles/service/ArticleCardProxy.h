#pragma once
// The story cards' answer to the phone chat: which chat topics of a card are still to be had.
#include "core/services/Proxy.h"
#include "tables/ArticleAttrModel.h"

#include <vector>

namespace Norvane {

class ArticleCardProxy : public Proxy {
public:
    static constexpr const char* NAME = "ArticleCardProxy";

    ArticleCardProxy() : Proxy(NAME) {}

    // The chat dialogues the card lists (includeDS) that the dialogue service holds in state 0,
    // in the listed order; empty for a card the table does not have.
    std::vector<DialogueInfo> GetTheTopicOfTheLastStory(int articleId) const;
    // Do nothing; false.
    bool UnlcokDialogue(int dlgId);
    bool MarkDialogueReaded(int dlgId);
};

}  // namespace Norvane
