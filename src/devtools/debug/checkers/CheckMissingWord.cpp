/*
 * Runs the passes as nested coroutines: a pass gathers its texts, names and counts the current
 * source, then awaits ShowChunks, directly or through ShowFiles. ShowChunks holds the only frame
 * wait, so it sets the pace of everything above it. Articles and dialogues are parsed completely
 * before their first text appears, while other files are read one by one as their turn comes. The
 * displays and the collector are optional, and a missing one only skips its own update.
 */
#include "devtools/debug/checkers/CheckMissingWord.h"

#include "articles/editor/Article_EditorDB.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "story/spd/SPD_EditorDB.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/SaveMissingWord.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// The byte offset of every code point of UTF-8 text, and the text's length at the end.
std::vector<std::size_t> CodePointStarts(std::string_view text) {
    // For "a字" (one byte, then three) this gives 0, 1 and 4. The closing entry lets a caller find
    // the end of the last character, and makes the character count size() - 1, which is 0 for
    // empty text.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// Every regular file below the folder (sub-folders too) whose name passes, in path order; none
// for a missing folder.
std::vector<std::string> FilesBelow(const std::string& folder, bool (*keep)(const fs::path&)) {
    std::vector<std::string> files;
    std::error_code ec;
    // Errors go to ec instead of being thrown; one that stops the walk ends the loop, and the
    // files found up to then are still returned.
    if (folder.empty() || !fs::is_directory(folder, ec)) return files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (keep(it->path())) files.push_back(it->path().generic_string());
    }
    // Directory iteration has no specified order, so sorting makes passes repeatable. The order is
    // by bytes: "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    return files;
}

bool AnyFile(const fs::path&) { return true; }
bool JsonFile(const fs::path& p) { return p.extension() == ".json"; }
// The name only has to contain ".json", so "a.json.bytes" passes too. ".meta" is looked for in the
// whole path, so a folder with it in its name excludes everything below.
bool TableFile(const fs::path& p) {
    const std::string path = p.generic_string();
    return p.filename().string().find(".json") != std::string::npos && path.find(".meta") == std::string::npos;
}

// Binary mode keeps the bytes as stored, which the decryption and the offsets rely on. A file that
// cannot be opened reads as empty text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The upload folder's sub-folder, with a separator between them whether or not the setting ends
// with one.
std::string SubFolder(const std::string& uploads, const char* name) {
    if (uploads.empty()) return {};
    return (fs::path(uploads) / name).generic_string();
}

}  // namespace

void CheckMissingWord::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("missingWord", missingWordPath_);
    v.Field("ProgressText", progressTextPath_);
    v.Field("LogText", logTextPath_);
    v.Field("onceCheckCount", onceCheckCount);
    v.Field("dialogueScriptFolder", dialogueScriptFolder);
    v.Field("tableFolder", tableFolder);
    v.Field("checkFolders", checkFolders);
}

void CheckMissingWord::Awake() {
    auto find = [this](const std::string& path, Engine::Ref<Engine::Text>& into) {
        // A reference that is already set wins over its path, and an empty path leaves the
        // reference unset.
        if (!into && !path.empty()) into = PanelParts::Get<Engine::Text>(gameObject(), path);
    };
    find(missingWordPath_, missingWord);
    find(progressTextPath_, ProgressText);
    find(logTextPath_, LogText);
}

void CheckMissingWord::Start() { CalledByEditor(); }

void CheckMissingWord::CalledByEditor() {
    Engine::Log::Info("CalledByEditor");
    // An earlier pass must end first, or two passes would overwrite each other's text and labels
    // in the same displays.
    StopAllCoroutines();
    StartCoroutine(CheckMissWords());
}

void CheckMissingWord::SetInfo(const std::string& label) {
    if (SaveMissingWord* collector = SaveMissingWord::Instance()) collector->filesInfo = label;
    if (Engine::Text* t = LogText.Get()) t->SetText(label);
}

void CheckMissingWord::SetProgress(std::size_t current, std::size_t total) {
    if (Engine::Text* t = ProgressText.Get()) t->SetText(fmt::format("进度：{0}/{1}", current, total));
}

void CheckMissingWord::Show(std::string_view text) {
    if (Engine::Text* t = missingWord.Get()) t->SetText(std::string(text));
}

// The text is taken by value because the coroutine outlives the call that starts it; the views cut
// below point into this copy across the frame waits.
Engine::Routine CheckMissingWord::ShowChunks(std::string text, bool labelChunks) {
    // At least one character a round: a setting of 0 would otherwise divide by zero in the chunk
    // count.
    const int per = std::max(1, onceCheckCount);
    const std::vector<std::size_t> starts = CodePointStarts(text);
    const std::size_t n = starts.size() - 1;
    // Rounds up: 2500 characters at 1000 each give 3499 / 1000 = 3 chunks.
    const std::size_t chunks = (n + static_cast<std::size_t>(per) - 1) / static_cast<std::size_t>(per);
    // The bound is inclusive, so one round more than there are chunks runs. In that round from is
    // at or past n and only the wait happens; empty text has just this round and leaves the
    // previous text on display.
    for (std::size_t p = 0; p <= chunks; ++p) {
        const std::size_t from = p * static_cast<std::size_t>(per);
        if (n > from) {
            const std::size_t length = std::min(n - from, static_cast<std::size_t>(per));
            if (labelChunks && LogText)
                LogText->SetText(fmt::format("Check File {0} {1}", p, length));
            // Positions count characters and starts turns them into bytes, so a cut never splits a
            // character. With three-byte characters, the chunk from character 1000 starts at byte
            // 3000.
            Show(std::string_view(text).substr(starts[from], starts[from + length] - starts[from]));
        }
        // One whole frame per chunk, also for a wait begun before this frame's routine phase.
        const std::int64_t frame = Engine::Time::frameCount();
        do co_await Engine::NextFrame{};
        while (Engine::Time::frameCount() == frame);
    }
}

Engine::Routine CheckMissingWord::ShowFiles(std::vector<std::string> files, bool decrypt) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string text = ReadAll(files[i]);
        // When the decryption yields nothing, the text stays as it was read and is shown that way.
        if (decrypt)
            if (auto plain = FileUtility::Decryption(text)) text = std::move(*plain);
        Engine::Log::Info("Check File {0} {1}", CodePointStarts(text).size() - 1, files[i]);
        SetProgress(i + 1, files.size());
        // Only the collector gets the file path here; LogText gets the chunk number and length
        // from ShowChunks instead.
        if (SaveMissingWord* collector = SaveMissingWord::Instance()) collector->filesInfo = files[i];
        co_await ShowChunks(std::move(text), true);
    }
}

Engine::Routine CheckMissingWord::CheckMissWords() {
    // Stays set across all the waits and falls only when the pass reaches its last line.
    running_ = true;
    if (SaveMissingWord* collector = SaveMissingWord::Instance()) collector->Init();
    const std::string uploads = Engine::Preferences::GetString(kUploadsKey);

    // Article editor files.
    std::vector<OBArticle::Article> articles;
    if (auto read = OBArticle::Article_EditorDB::ReadArticles(SubFolder(uploads, "articles") + "/")) articles = std::move(*read);
    for (std::size_t i = 0; i < articles.size(); ++i) {
        const auto& article = articles[i];
        // A skipped article still counts in the total and in the position, so the shown progress
        // can jump over numbers.
        if (article.Id <= 0) continue;
        for (const auto& block : article.BlockNodes) {
            SetInfo(fmt::format("Article-{0}-{1}-{2}", article.Id, article.ArticleName, block.ID));
            SetProgress(i + 1, articles.size());
            co_await ShowChunks(block.text, false);
        }
    }

    // Standing-picture dialogue editor files.
    std::vector<OBDS::SPD_EditorDB::Dialogue> dialogues;
    for (const std::string& file : FilesBelow(SubFolder(uploads, "spds"), &JsonFile)) {
        OBDS::SPD_EditorDB::Dialogue dialogue;
        JsonReadError error;
        // A file that does not parse is left out of the list, so unlike a skipped Id it does not
        // count in the progress total.
        if (OBDS::ReadJson(ReadAll(file), dialogue, error)) dialogues.push_back(std::move(dialogue));
        else Engine::Log::Warn("CheckMissingWord: {0} is not a dialogue editor file", file);
    }
    for (std::size_t i = 0; i < dialogues.size(); ++i) {
        const auto& dialogue = dialogues[i];
        if (dialogue.Id < 1) continue;
        for (const auto& block : dialogue.BlockNodes)
            for (std::size_t k = 0; k < block.linkPort.size(); ++k) {
                SetInfo(fmt::format("SPD-{0}-{1}-{2}-{3}", dialogue.Id, dialogue.DialogName, block.ID, k));
                SetProgress(i + 1, dialogues.size());
                co_await ShowChunks(block.linkPort[k].text, false);
            }
    }

    // Dialogue scripts are shown as read; the table files after them go through the decryption
    // first.
    co_await ShowFiles(FilesBelow(dialogueScriptFolder, &AnyFile), false);
    co_await ShowFiles(FilesBelow(tableFolder, &TableFile), true);
    Engine::Log::Info("CheckMissing");
    running_ = false;
}

Engine::Routine CheckMissingWord::CheckMissing() {
    Engine::Log::Info("start Check File ");
    std::vector<std::string> files;
    // The folders are merged into one list before showing, so progress counts across all of them.
    // Files are sorted within a folder, while the folders keep their listed order.
    for (const std::string& folder : checkFolders)
        for (std::string& file : FilesBelow(folder, &AnyFile)) files.push_back(std::move(file));
    co_await ShowFiles(std::move(files), true);
    Engine::Log::Info("CheckMissing");
}

}  // namespace Norvane
