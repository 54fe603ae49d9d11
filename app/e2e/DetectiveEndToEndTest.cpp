// The detective cases in the running program: after a guest login the local server's notebook is
// held; the main screen's notebook button opens the case list (case 1 open, case 2 locked), case
// 1 opens its board on its first chapter with the sample words and its answerable question; the
// answer screen takes the two right words, the server judges them right and the correct
// dialogue plays to its end; its report goes out, and after the server's push the board shows the
// question's answer (the dialogue awards nothing, so no reward box comes between).
#include "app/testing/EndToEnd.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PFinishDetectiveSPDS.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveAnswerPanel.h"
#include "storymodes/detective/DetectiveMainPanel.h"
#include "storymodes/detective/DetectiveSectionPanel.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(DetectiveEndToEndTest, ARightAnswerOnTheFirstCaseShowsTheQuestionsAnswerAfterThePush) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetDetetiveData::Tag), 1u) << "the notebook is fetched at login";
    ASSERT_TRUE(e2e.StepUntil([] { return CommonDetective::NotebookState() == 1; }, 5));

    std::string out = e2e.Run("click notebook\nstep 1");
    EXPECT_NE(out.find("screen DetectiveSectionPanel"), std::string::npos) << out;
    out = e2e.Run("click chapter_1_reference/0/button\nstep 1");
    EXPECT_NE(out.find("screen DetectiveMainPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("这封信是从哪里寄出的？"), std::string::npos) << out;
    EXPECT_NE(out.find("信封"), std::string::npos) << out;

    out = e2e.Run("click questions/0/button\nstep 1");
    EXPECT_NE(out.find("screen DetectiveAnswerPanel"), std::string::npos) << out;
    // The right words in slot order: the postmark, then the dock.
    out = e2e.Run("click selections/2/button\nstep 0.5\nclick confirm_panel/confirm\nstep 0.5\n"
                  "click selections/3/button\nstep 0.5\nclick confirm_panel/confirm\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PAnswerDetectiveQuestion::Tag) == 1; }, 5))
        << out;
    auto answer = e2e.server().LastRequest<SprotoType::PAnswerDetectiveQuestion>();
    ASSERT_TRUE(answer && answer->note_item_ids());
    EXPECT_EQ(*answer->note_item_ids(), (std::vector<int32_t>{3101, 3103}));

    // The correct dialogue, then its report; the answer screen closes.
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5)) << e2e.Transcript();
    out = e2e.Run("step 2");
    EXPECT_NE(out.find("线索终于连成了一条线。"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PFinishDetectiveSPDS::Tag), 0u);
    out = e2e.Run("click contentBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PFinishDetectiveSPDS::Tag) == 1; }, 5))
        << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DetectiveAnswerPanel>() == nullptr; }, 5));

    // The server's push has marked the question answered: the board shows its answer. The
    // dialogue awards nothing, so no reward box comes between.
    EXPECT_EQ(CommonDetective::GetDetectiveQuestionData(1101, 2101)->state(), 2);
    out = e2e.Run("step 1");
    EXPECT_EQ(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("screen DetectiveMainPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("信是三年前从城南的旧码头寄出的。"), std::string::npos) << out;
    EXPECT_EQ(out.find("这封信是从哪里寄出的？"), std::string::npos) << out;
}

}  // namespace
}  // namespace Norvane::App
