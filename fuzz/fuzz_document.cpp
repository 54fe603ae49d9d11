// Reads arbitrary text as a content document: the first byte picks the kind (fuzz/DocumentKinds.h),
// the rest is the file's text, read by the kind's own reader, as FileUtility::LoadJson reads it
// for the players. What the players then do with a document that reads is done too: the walks
// of its graph by the document's own lookups, the texts they show parsed as rich text, a quick-time
// path sampled, the subtitles due at a time.
//
// Checks: a document whose fault check passes walks without meeting a missing node; a parsed text
// shows its characters in runs that cover them once, in order, with its links, sprites and story
// tags inside them, and its typewriter prefixes are prefixes; a line escaped as plain text shows as
// written; a dialogue that reads is written by the exporter as a text that reads back to the same
// dialogue; an editor file that reads writes a text that reads back to the same file, and what it
// exports reads as a dialogue of the game.
#include "fuzz/DocumentKinds.h"

#include "articles/format/Article.h"
#include "chat/whisper/WhisperTxtLst.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/TweenPath.h"
#include "story/eds/DSData.h"
#include "story/eds/EDSPathMode.h"
#include "story/eds/EDSTouchMode.h"
#include "story/spd/SPDialog.h"
#include "story/spd/SPD_EditorDB.h"
#include "story/spd/S_Dialogue.h"
#include "story/theatre/TheatreData.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using Norvane::JsonReadError;

// True for text that is whole UTF-8 (what a player's text box can hold).
bool WholeUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

void CheckMarkup(std::string_view markup) {
    const Engine::RichText text = Engine::RichText::Parse(markup, 36.0f, true);
    const int count = text.CharacterCount();
    int next = 0;
    for (const Engine::StyleRun& run : text.Runs()) {
        if (run.start != next || run.length <= 0) std::abort();
        if (run.style.link >= static_cast<int>(text.Links().size())) std::abort();
        next += run.length;
    }
    if (next != count) std::abort();
    for (const Engine::RichLink& link : text.Links())
        if (link.start < 0 || link.length < 0 || link.start + link.length > count) std::abort();
    for (const Engine::RichSprite& sprite : text.Sprites())
        if (sprite.position < 0 || sprite.position >= count) std::abort();
    for (const Engine::RichStory& story : text.Stories())
        if (story.start < 0 || story.length < 0 || story.start + story.length > count) std::abort();
    for (const Engine::RichSpace& space : text.Spaces())
        if (space.position < 0 || space.position > count) std::abort();
    for (int k : {-1, 0, count / 2, count, count + 1})
        if (text.VisibleText().compare(0, text.Reveal(k).size(), text.Reveal(k)) != 0) std::abort();
    (void)text.StyleAt(count / 2);
    (void)text.LinkAt(count / 2);
    if (WholeUtf8(markup) && Engine::RichText::Parse(Engine::RichText::Escape(markup)).VisibleText() != markup)
        std::abort();
}

void PlaySPDialog(const std::string& body) {
    Norvane::ArticleDialog::SPDialog doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    const bool playable = doc.FindFault().empty();
    auto follow = [&](const Norvane::ArticleDialog::LinkPort& link) {
        CheckMarkup(link.text);
        for (const auto& target : {link.PlayerTarget(), link.WalkerTarget()})
            if (target && playable && !doc.Has(*target)) std::abort();
    };
    for (const auto& node : doc.BlockNodes) {
        (void)node.IsChoice();
        (void)node.VisibleLinks();
        for (const auto& link : node.linkPort) follow(link);
    }
    for (const auto& node : doc.ExtraBlockNodes)
        for (const auto& link : node.linkPort) follow(link);
    if (playable && !doc.GetBlockNode(0)) std::abort();
    // The exporter's text of it reads back to the same document.
    const std::string written = Norvane::OBDS::WriteDocument(doc);
    Norvane::ArticleDialog::SPDialog again;
    if (!ReadJson(written, again, error) || Norvane::OBDS::WriteDocument(again) != written) std::abort();
}

void PlayScript(const std::string& body) {
    Norvane::DSData doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    for (const auto& node : doc.nodes)
        for (const auto& comment : node.comment) CheckMarkup(comment.text);
    if (!doc.FindFault().empty() || doc.nodes.empty()) return;
    // A walk from position 0, each options node answered by its first option, to its end or
    // around a loop once.
    std::size_t at = 0;
    for (std::size_t steps = 0; steps <= doc.nodes.size(); ++steps) {
        const Norvane::DialogueNode& node = doc.nodes[at];
        if (node.next.empty()) break;
        const int to = node.next.front();
        if (to == -1) break;
        if (to < 0 || static_cast<std::size_t>(to) >= doc.nodes.size()) std::abort();
        at = static_cast<std::size_t>(to);
    }
}

void PlayArticle(const std::string& body) {
    Norvane::Article doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    for (const auto& block : doc.BlockNodes) {
        CheckMarkup(block.text);
        const Engine::RichText text = Engine::RichText::Parse(block.text);
        for (const Engine::RichStory& story : text.Stories()) (void)doc.GetEventById(story.id);
        (void)doc.GetEventById(block.blockEventId);
    }
    for (const auto& event : doc.Events) CheckMarkup(event.Tips);
    // The reading from block 0 along the first ports, as far as it goes.
    const Norvane::BlockNode* block = doc.GetNodeById(0);
    for (std::size_t steps = 0; block && steps <= doc.BlockNodes.size(); ++steps) {
        if (block->linkPort.empty()) break;
        const Norvane::LinkPort& port = block->linkPort.front();
        if (port.outEnding >= 0) {
            (void)doc.GetEndingNodeById(port.outEnding);
            break;
        }
        block = doc.GetNodeById(port.outBlock);
    }
}

void PlayTheatre(const std::string& body) {
    Norvane::TheatreData::Theatre doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    const Norvane::TheatreData::BlockNode* block = doc.GetNodeById(0);
    for (std::size_t steps = 0; block && steps <= doc.BlockNodes.size(); ++steps) {
        if (block->linkPort.empty()) break;
        CheckMarkup(block->linkPort.front().Text);
        (void)doc.GetEndingNodeById(block->linkPort.front().OutEnding);
        block = doc.GetNodeById(block->linkPort.front().OutBlock);
    }
}

void PlayWhisper(const std::string& body) {
    Norvane::WhisperTxtLst doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    for (const auto& line : doc.whisperLst) CheckMarkup(line.txt);
    for (double t : {-1.0, 0.0, 2.5, 30.0, 1e10})
        for (int i : doc.DueLines(t))
            if (i < 0 || static_cast<std::size_t>(i) >= doc.whisperLst.size() || !doc.whisperLst[i].IsDue(t)) std::abort();
}

void PlayPathQte(const std::string& body) {
    Norvane::EDSPathMode doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    const Engine::TweenPath path(doc.paths, doc.path());
    for (float f : {0.0f, 0.25f, 0.5f, 1.0f}) {
        (void)path.PointAt(Engine::EaseEvaluate(doc.ease(), f));
    }
}

void PlayTouchQte(const std::string& body) {
    Norvane::EDSTouchMode doc;
    JsonReadError error;
    (void)ReadJson(body, doc, error);
}

void PlayEditorFile(const std::string& body) {
    Norvane::OBDS::SPD_EditorDB::Dialogue doc;
    JsonReadError error;
    if (!ReadJson(body, doc, error)) return;
    doc.UpdateDiagsInfo();
    (void)doc.GetNodeById(0);
    const std::string written = WriteJson(doc);
    Norvane::OBDS::SPD_EditorDB::Dialogue again;
    if (!ReadJson(written, again, error)) std::abort();
    again.UpdateDiagsInfo();
    if (WriteJson(again) != written) std::abort();
    // What the editor exports is a document the game reads.
    for (const auto& node : doc.BlockNodes) {
        (void)node.UpdateErr();
        for (const auto& link : node.linkPort) (void)Norvane::OBDS::SPD_EditorDB::CountCharacters(link.text);
    }
    (void)Norvane::OBDS::SPD_EditorDB::ToConfig(doc);
    if (const auto exported = Norvane::OBDS::SPD_EditorDB::ToExport(doc)) {
        Norvane::ArticleDialog::SPDialog game;
        if (!ReadJson(Norvane::OBDS::WriteDocument(*exported), game, error)) std::abort();
    }
}

constexpr void (*kPlays[])(const std::string&) = {&PlaySPDialog, &PlayScript,  &PlayScript,
                                                  &PlayArticle,  &PlayTheatre, &PlayWhisper,
                                                  &PlayPathQte,  &PlayTouchQte, &PlayEditorFile};
static_assert(std::size(kPlays) == fuzzing::kDocumentKinds.size());

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const bool quiet = [] {
        Engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    kPlays[data[0] % std::size(kPlays)](body);
    return 0;
}
