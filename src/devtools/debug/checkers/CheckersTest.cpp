// The editor checkers: the missing-word pass over an upload folder (chunks of a long text, one
// frame each and one idle frame, an empty text, the folder setting without a trailing separator)
// and the skeleton comparison's log lines.
#include "devtools/debug/checkers/CheckBone.h"
#include "devtools/debug/checkers/CheckMissingWord.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "story/spd/SPD_EditorDB.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace Norvane {
namespace {

// Counts the bytes that do not continue a UTF-8 character, so "字", three bytes long, counts as
// one. The expected frame records can then be given in characters.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class CheckersTest : public testkit::WorldTest {};

TEST_F(CheckersTest, TheMissingWordPassShowsEachSourceChunkByChunkOneFrameEach) {
    testkit::TempDir uploads("missing-word");
    // An article with a long block and an empty one, and one dialogue with one line.
    testkit::WriteFile(uploads.path() / "articles" / "sub" / "5.json",
                       R"({"Id":5,"FileName":"5","Character":1,"ArticleName":"二","BlockNodes":[{"ID":0,"text":")" +
                           Repeat("字", 2500) + R"("},{"ID":1,"text":""}]})");
    // Built as an object and written by WriteJson, so the test does not spell out the dialogue
    // format by hand.
    OBDS::SPD_EditorDB::Dialogue dialogue;
    dialogue.Id = 2;
    dialogue.DialogName = "talk";
    dialogue.BlockNodes.emplace_back();
    dialogue.BlockNodes.back().ID = 7;
    dialogue.BlockNodes.back().linkPort.emplace_back();
    dialogue.BlockNodes.back().linkPort.back().text = "hi";
    testkit::WriteFile(uploads.path() / "spds" / "2.json", OBDS::WriteJson(dialogue));
    // The setting without a trailing separator.
    Engine::Preferences::SetString(CheckMissingWord::kUploadsKey, uploads.path().generic_string());

    Engine::GameObject* root = Engine::GameObject::Create("Checker");
    auto text = [&](const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, root);
        go->AddComponent<Engine::RectTransform>();
        return go->AddComponent<Engine::Text>();
    };
    Engine::Text* shown = text("missingWord");
    Engine::Text* label = text("LogText");
    Engine::Text* progress = text("ProgressText");
    auto* checker = root->AddComponent<CheckMissingWord>();
    // The displays are assigned directly and the path settings stay empty, so Awake has nothing to
    // look up.
    checker->missingWord = shown;
    checker->LogText = label;
    checker->ProgressText = progress;

    // One record per frame: the label and how many characters are shown.
    std::vector<std::pair<std::string, std::size_t>> frames;
    // Twelve frames leave room for the seven expected records, for frames before the first chunk,
    // and for the pass to reach its end.
    for (int f = 0; f < 12; ++f) {
        world.StepFrames(1);
        frames.emplace_back(label->text(), CodePoints(shown->text()));
    }
    // The 2500 characters split into 1000, 1000 and 500, and the closing round repeats the last
    // state. For the empty block only the label changes, so the count stays 500. "hi" takes one
    // chunk frame and one closing frame, which makes 4 + 1 + 2 = 7 records.
    std::vector<std::pair<std::string, std::size_t>> expected{
        {"Article-5-二-0", 1000}, {"Article-5-二-0", 1000}, {"Article-5-二-0", 500},
        {"Article-5-二-0", 500},  // one frame without a change
        {"Article-5-二-1", 500},  // the empty block: one frame, nothing shown
        {"SPD-2-talk-7-0", 2},   {"SPD-2-talk-7-0", 2}};
    // The frame in which the first chunk appears is not fixed by the test, so the comparison
    // starts at the first matching record.
    auto first = std::find(frames.begin(), frames.end(), expected.front());
    ASSERT_NE(first, frames.end()) << "the article's block was never shown";
    // Checked before the slice below is built, since a shorter record would let it run past the
    // end.
    ASSERT_GE(static_cast<std::size_t>(frames.end() - first), expected.size());
    EXPECT_EQ(std::vector(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected);
    // One article and one dialogue each count as 1 of 1. The folder settings are empty, so no
    // later file source changes the text.
    EXPECT_EQ(progress->text(), "进度：1/1");
    EXPECT_TRUE(world.LogContains("CheckMissing"));
    EXPECT_FALSE(checker->Running());
    // Removes the setting so that it does not carry over to code that reads the preference
    // afterwards.
    Engine::Preferences::DeleteKey(CheckMissingWord::kUploadsKey);
}

TEST_F(CheckersTest, TheBoneCheckLogsTheLengthAndTheFirstDifferentName) {
    // Makes a single chain, each bone the child of the one before, so the hierarchy order equals
    // the order of the given names.
    auto tree = [](const char* root, std::vector<const char*> bones) {
        Engine::GameObject* r = Engine::GameObject::Create(root);
        Engine::GameObject* parent = r;
        for (const char* b : bones) parent = Engine::GameObject::Create(b, parent);
        return r;
    };
    Engine::GameObject* checkerGo = Engine::GameObject::Create("Bones");
    auto* check = checkerGo->AddComponent<CheckBone>();

    // With the roots included the lists hold 3 and 4 names. The first three pairs agree, so only
    // the length line may appear.
    check->BoneRootA = tree("Root", {"hips", "spine"})->transform();
    check->BoneRootB = tree("Root", {"hips", "spine", "neck"})->transform();
    check->Start1();
    EXPECT_TRUE(world.LogContains("hips1.Length != hips2.Length"));
    EXPECT_FALSE(world.LogContains("hips1[i].name != hips2[i].name")) << "same names as far as both go";

    // Without this, the length message of the first comparison would still be found and the next
    // expectation would fail.
    world.ClearLogs();
    // Both lists now hold 3 names, and the pair at index 2 is the first to differ.
    check->BoneRootB = tree("Root", {"hips", "chest"})->transform();
    check->Start1();
    EXPECT_FALSE(world.LogContains("hips1.Length != hips2.Length"));
    EXPECT_TRUE(world.LogContains("hips1[i].name != hips2[i].name spine != chest"));
}

}  // namespace
}  // namespace Norvane
