/*
 * Registers the detective row views and the shared item view with the engine under their type
 * names. Each name goes through the same check for an existing entry, so RegisterTypes can be
 * called repeatedly.
 */
#include "storymodes/detective/DetectiveViews.h"

#include "engine/ComponentTypes.h"
#include "storymodes/detective/DetectiveAnswerSelectionView.h"
#include "storymodes/detective/DetectiveAnswerWordView.h"
#include "storymodes/detective/DetectiveDeductionSubWordView.h"
#include "storymodes/detective/DetectiveDeductionWordView.h"
#include "storymodes/detective/DetectiveMainWordView.h"
#include "storymodes/detective/DetectiveQuestionView.h"
#include "storymodes/detective/DetectiveSectionChapterView.h"
#include "storymodes/detective/DetectiveSubWordView.h"
#include "ui/widgets/CommonItemView.h"

namespace Norvane {
namespace {

template <class T>
void Add(const char* name) {
    // Only the name is compared: an entry already there stays, whatever type it was registered
    // with.
    if (!Engine::ComponentTypes::Has(name)) Engine::ComponentTypes::Add<T>(name);
}

}  // namespace

void DetectiveViews::RegisterTypes() {
    Add<DetectiveSectionChapterView>(DetectiveSectionChapterView::kTypeName);
    Add<DetectiveMainWordView>(DetectiveMainWordView::kTypeName);
    Add<DetectiveSubWordView>(DetectiveSubWordView::kTypeName);
    Add<DetectiveQuestionView>(DetectiveQuestionView::kTypeName);
    Add<DetectiveAnswerWordView>(DetectiveAnswerWordView::kTypeName);
    Add<DetectiveAnswerSelectionView>(DetectiveAnswerSelectionView::kTypeName);
    Add<DetectiveDeductionWordView>(DetectiveDeductionWordView::kTypeName);
    Add<DetectiveDeductionSubWordView>(DetectiveDeductionSubWordView::kTypeName);
    // This widget lives outside the detective screens and may already have been registered
    // elsewhere, which the check in Add allows for.
    Add<CommonItemView>("CommonItemView");
}

}  // namespace Norvane
