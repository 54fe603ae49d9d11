#pragma once
// The missing-word checker a developer runs on a scene of their machine: it shows every text of
// the content sources through a text display of the game's font, at most onceCheckCount
// characters a frame, while the missing-word collector (SaveMissingWord::filesInfo) and LogText
// name the source being shown and ProgressText counts the sources of the pass ("进度：i/n").
//
// Sources, in order: the article editor files ("articles" below the preference
// "UploadsDataPath", sub-folders too), the standing-picture dialogue editor files ("spds" there),
// every file below dialogueScriptFolder, and every "*.json*" file below tableFolder (".meta" paths
// skipped) after the data-file decryption. A missing folder (or an empty setting) leaves its source
// empty. Starting the component starts the pass (CalledByEditor); CheckMissing is a second pass
// over checkFolders that nothing starts. Template values: "missingWord", "ProgressText",
// "LogText" (paths below the object), "onceCheckCount", "dialogueScriptFolder", "tableFolder".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Text;
}  // namespace Engine

namespace Norvane {

class CheckMissingWord : public Engine::Component {
public:
    static constexpr const char* TypeName = "CheckMissingWord";
    static constexpr const char* kUploadsKey = "UploadsDataPath";

    Engine::Ref<Engine::Text> missingWord;
    Engine::Ref<Engine::Text> ProgressText;
    Engine::Ref<Engine::Text> LogText;
    int onceCheckCount = 1000;
    // Developer-machine folders (settings of the scene).
    std::string dialogueScriptFolder;
    std::string tableFolder;
    std::vector<std::string> checkFolders;

    // Stops what runs and starts the main pass.
    void CalledByEditor();
    // The second pass: every file of checkFolders, shown as the table files are.
    Engine::Routine CheckMissing();
    // The main pass.
    Engine::Routine CheckMissWords();
    // Shows the text chunk by chunk, one frame each, and one frame more after the last.
    Engine::Routine ShowChunks(std::string text, bool labelChunks);
    bool Running() const { return running_; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetInfo(const std::string& label);
    void SetProgress(std::size_t current, std::size_t total);
    void Show(std::string_view text);
    Engine::Routine ShowFiles(std::vector<std::string> files, bool decrypt);

    std::string missingWordPath_, progressTextPath_, logTextPath_;
    bool running_ = false;
};

}  // namespace Norvane
