/*
 * Filters a card's listed dialogues down to those in state 0, and answers false to the two
 * requests that would unlock one or mark it read.
 */
#include "articles/service/ArticleCardProxy.h"

namespace Norvane {

std::vector<DialogueInfo> ArticleCardProxy::GetTheTopicOfTheLastStory(int articleId) const {
    std::vector<DialogueInfo> out;
    for (const DialogueInfo& info : ArticleAttrModel::Instance().GetArticleAttrsByArticleId(articleId))
        if (info.state == 0) out.push_back(info);
    return out;
}

bool ArticleCardProxy::UnlcokDialogue(int /*dlgId*/) { return false; }

bool ArticleCardProxy::MarkDialogueReaded(int /*dlgId*/) { return false; }

}  // namespace Norvane
