/*
 * Checks the dialogue document from JSON text to playability: which target a link leads to, when a
 * node counts as a choice, how lookups treat repeated ids, what the reader accepts and what
 * FindFault reports. Tests that need a whole document send JSON, written out or built by the
 * storytest helpers, through the reader; the link order and choice tests fill the records
 * directly. The table tests print the failing case in their messages.
 */
#include "story/spd/SPDialog.h"

#include "story/spd/SPDialogTestDocs.h"

#include <gtest/gtest.h>

#include <optional>

namespace Norvane::ArticleDialog {
namespace {

using storytest::Block;
using storytest::Doc;
using storytest::Ending;
using storytest::Extra;
using storytest::Link;
using storytest::ToBlock;
using storytest::ToEnding;
using storytest::ToExtra;

// The check is an EXPECT because gtest's ASSERT macros need a void function; after a failed read
// the test goes on with whatever d holds.
SPDialog Read(const std::string& text) {
    SPDialog d;
    JsonReadError error;
    EXPECT_TRUE(ReadJson(text, d, error)) << error.message;
    return d;
}

// The table pins two priorities. The player takes ending, then block, then extra; the walker takes
// block, then extra, then ending. With 3, 4, 2 the player goes to ending 2 and the walker to block
// 3; without the ending both go to block 3. Numbers below -1 also count as no target, as the row
// with -5 and -2 shows.
TEST(SPDialogLinks, ThePlayerAndTheWalkerFollowTheirOwnOrder) {
    struct Case {
        int block, extra, ending;
        std::optional<LinkTarget> player, walker;
    } cases[] = {
        {3, -1, -1, LinkTarget{NodeType::Normal, 3}, LinkTarget{NodeType::Normal, 3}},
        {-1, 4, -1, LinkTarget{NodeType::Extra, 4}, LinkTarget{NodeType::Extra, 4}},
        {-1, -1, 2, LinkTarget{NodeType::Ending, 2}, LinkTarget{NodeType::Ending, 2}},
        // Documents that break "one target per link": the two orders part.
        {3, 4, 2, LinkTarget{NodeType::Ending, 2}, LinkTarget{NodeType::Normal, 3}},
        {3, 4, -1, LinkTarget{NodeType::Normal, 3}, LinkTarget{NodeType::Normal, 3}},
        {-1, 4, 2, LinkTarget{NodeType::Ending, 2}, LinkTarget{NodeType::Extra, 4}},
        // All -1: the scene stays where it is.
        {-1, -1, -1, std::nullopt, std::nullopt},
        {-5, -2, -1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        LinkPort l;
        l.outBlock = c.block;
        l.outExtraBlock = c.extra;
        l.outEnding = c.ending;
        EXPECT_EQ(l.PlayerTarget(), c.player) << c.block << " " << c.extra << " " << c.ending;
        EXPECT_EQ(l.WalkerTarget(), c.walker) << c.block << " " << c.extra << " " << c.ending;
    }
}

// The link leaves out outBlock, which reads as 0 and so leads to block node 0. A link to an extra
// node must therefore write outBlock as -1, or the block wins.
TEST(SPDialogLinks, AnAbsentKeyReadsZeroAndZeroIsTheStartNode) {
    const SPDialog d = Read(R"({"Id":5,"BlockNodes":[{"ID":0,"linkPort":[{"outExtraBlock":-1,"outEnding":-1}]}]})");
    ASSERT_EQ(d.BlockNodes.size(), 1u);
    const LinkPort& l = d.BlockNodes[0].linkPort.at(0);
    EXPECT_EQ(l.outBlock, 0);
    EXPECT_FALSE(l.visible);  // absent bool: false, whatever the editor's default
    EXPECT_EQ(l.PlayerTarget(), (LinkTarget{NodeType::Normal, 0}));
    EXPECT_EQ(d.Type, 0);
    EXPECT_TRUE(d.Bg.empty());
    EXPECT_TRUE(d.ExtraBlockNodes.empty());
}

TEST(SPDialogLinks, APlayerNodeIsAChoiceOnlyWithTwoVisibleLinks) {
    BlockNode node;
    node.CharacterType = static_cast<int>(SPDialogCharType::PLAYER);
    // New links start invisible, so the flags set below raise the visible count to 1 and then to
    // 2.
    node.linkPort.resize(3);
    node.linkPort[0].text = "first";
    node.linkPort[2].text = "third";
    node.linkPort[2].visible = true;
    // One visible link that is not the first: a line, with the first link's text and target.
    EXPECT_FALSE(node.IsChoice());
    ASSERT_NE(node.LineLink(), nullptr);
    EXPECT_EQ(node.LineLink()->text, "first");

    node.linkPort[0].visible = true;
    EXPECT_TRUE(node.IsChoice());
    auto visible = node.VisibleLinks();
    // The hidden middle link is left out and the others keep their order, so a position in this
    // list is not a position in linkPort: "third" is 1 here and 2 there.
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0]->text, "first");
    EXPECT_EQ(visible[1]->text, "third");

    // The same two visible links make no choice once the speaker is not the player.
    node.CharacterType = static_cast<int>(SPDialogCharType::ROLE);
    EXPECT_FALSE(node.IsChoice());
}

// The repeats differ in one field, so the answer shows which one was found: Award 7 or 8, target
// block 1 or 0, ending index 1 or 2.
TEST(SPDialogLookups, TheFirstNodeOfARepeatedIdAnswers) {
    const SPDialog d = Read(Doc(5,
                                {Block(0, {ToBlock(1)}), Block(1, {ToEnding(1)}, 3, 0, 7), Block(1, {ToEnding(1)}, 3, 0, 8)},
                                {Extra(2, {ToBlock(1)}), Extra(2, {ToBlock(0)})}, {Ending(1, 1), Ending(1, 2)}));
    ASSERT_NE(d.GetBlockNode(1), nullptr);
    EXPECT_EQ(d.GetBlockNode(1)->Award, 7);
    EXPECT_EQ(d.GetExtraBlockNode(2)->linkPort[0].outBlock, 1);
    EXPECT_EQ(d.GetEndingNode(1)->index, 1);
    EXPECT_EQ(d.GetBlockNode(9), nullptr);
    // Ids are looked up per kind: 0 is a block node's id but no extra node's, and 2 is an extra
    // node's id but no ending's.
    EXPECT_EQ(d.GetExtraBlockNode(0), nullptr);
    EXPECT_EQ(d.GetEndingNode(2), nullptr);
}

TEST(SPDialogReader, KeepsEveryKeyAndRefusesWrongTypes) {
    const SPDialog d = Read(R"({"Id":9,"Type":2,"Bg":"-2","BlockNodes":[{"ID":0,"CharacterType":1,"Position":2,
        "CharacterId":3,"SelectNotReview":true,"Emoji":"4","Action":"5","SpecialAction":"6","OtherName":"N","OtherPic":7,
        "ShowSpeed":8,"Show":"1","Sound":"abc","BgEffect":"e","Bg":"b","Award":101,"Item":"i","CGShow":-2,"AdditionImage":3,
        "KeyOption":true,"Bgm":-2,"NoSpeak":true,"VoiceOver":true,"extraData":"sptime:3","Name":"x","Pic":4,
        "linkPort":[{"outBlock":-1,"outExtraBlock":-1,"outEnding":1,"text":"hi %name","visible":true,"replaceTime":2.5,
        "replaceId":1,"interactiveId":6}]}],
        "ExtraBlockNodes":[{"ID":3,"BindNext":true,"ScreenWhite":12,"ChangeFashion":true,"ChangeFashionCharacter":2,
        "ChangeFashionIds":"5;6","PerformType":3,"PerformMessageState":1,"PerformMessageTitle":"T","linkPort":[]}],
        "EndingNodes":[{"ID":1,"index":3,"rewardId":0}]})");
    const BlockNode& b = d.BlockNodes.at(0);
    EXPECT_EQ(b.CharType(), SPDialogCharType::ROLE);
    EXPECT_EQ(b.CharacterId, 3);
    EXPECT_TRUE(b.SelectNotReview);
    EXPECT_EQ(b.Sound, "abc");
    EXPECT_EQ(b.Award, 101);
    EXPECT_EQ(b.CGShow, -2);
    EXPECT_TRUE(b.VoiceOver);
    EXPECT_EQ(b.extraData, "sptime:3");
    EXPECT_EQ(b.Name, "x");
    EXPECT_EQ(b.Pic, 4);
    EXPECT_FLOAT_EQ(b.linkPort.at(0).replaceTime, 2.5f);
    EXPECT_EQ(b.linkPort.at(0).text, "hi %name");
    const ExtraBlockNode& e = d.ExtraBlockNodes.at(0);
    EXPECT_TRUE(e.BindNext);
    EXPECT_EQ(e.ChangeFashionIds, "5;6");
    EXPECT_EQ(e.PerformMessageTitle, "T");
    EXPECT_EQ(d.EndingNodes.at(0).index, 3);

    // Each text is valid JSON with a value of the wrong kind: a string as a number, an object as
    // an array, a string id inside a node, a number as Bg, an array as the whole document. A
    // mismatch deep inside a node fails the whole read.
    for (const char* bad : {R"({"Id":"9"})", R"({"BlockNodes":{"ID":0}})", R"({"BlockNodes":[{"ID":"0"}]})", R"({"EndingNodes":[{"ID":1,"index":3}],"Bg":7})", "[1,2]"}) {
        SPDialog out;
        JsonReadError error;
        EXPECT_FALSE(ReadJson(bad, out, error)) << bad;
        // invalidJson separates text that parses but does not fit the records from text that does
        // not parse, as in the last check.
        EXPECT_FALSE(error.invalidJson) << bad;
    }
    SPDialog out;
    JsonReadError error;
    EXPECT_FALSE(ReadJson("{not json", out, error));
    EXPECT_TRUE(error.invalidJson);
}

// A fault is matched as a part of the message, so the wording around it may change. A link's
// targets must exist even when they are not the one followed: in the last row the player would go
// to block 0, which exists, and the missing extra node 3 is still reported. A link with all three
// targets at -1 is playable.
TEST(SPDialogFaults, ADocumentThatCannotBePlayedIsNamed) {
    // The two sides of the limit: ten links in a block node pass, eleven are a fault.
    std::vector<storytest::json> eleven(11, ToEnding(1));
    std::vector<storytest::json> ten(10, ToEnding(1));
    struct Case {
        const char* what;
        std::string doc;
        const char* fault;  // a part of the message; nullptr: playable
    } cases[] = {
        {"well formed", Doc(1, {Block(0, {ToExtra(2)}), Block(1, {ToEnding(1)})}, {Extra(2, {ToBlock(1)})}, {Ending(1, 1)}),
         nullptr},
        {"a link that leads nowhere", Doc(1, {Block(0, {Link(-1, -1, -1)})}), nullptr},
        {"ten links", Doc(1, {Block(0, ten, 0)}, {}, {Ending(1, 1)}), nullptr},
        {"no block node 0", Doc(1, {Block(1, {ToEnding(1)})}, {}, {Ending(1, 1)}), "no block node 0"},
        {"eleven links", Doc(1, {Block(0, eleven, 0)}, {}, {Ending(1, 1)}), "block node 0 has 11 links"},
        {"a block without links", Doc(1, {Block(0, {})}), "block node 0 has no link"},
        {"an extra node without links", Doc(1, {Block(0, {ToExtra(2)})}, {Extra(2, {})}), "extra node 2 has no link"},
        {"a missing block", Doc(1, {Block(0, {ToBlock(4)})}), "links to block node 4"},
        {"a missing extra node", Doc(1, {Block(0, {ToExtra(4)})}), "links to extra node 4"},
        {"a missing ending", Doc(1, {Block(0, {ToEnding(4)})}), "links to ending node 4"},
        {"an extra node's missing target", Doc(1, {Block(0, {ToExtra(2)})}, {Extra(2, {ToBlock(8)})}), "extra node 2 links"},
        {"a second target that is missing", Doc(1, {Block(0, {Link(0, 3, -1)})}), "links to extra node 3"},
    };
    for (const Case& c : cases) {
        const std::string fault = Read(c.doc).FindFault();
        // A playable document is compared with the empty string, because a search for an empty
        // part would succeed on every message.
        if (!c.fault) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace Norvane::ArticleDialog
