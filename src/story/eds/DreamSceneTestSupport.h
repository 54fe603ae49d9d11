/*
 * Builds the world the dream-scene tests run in and lets them write a script, open the player on
 * it and look at the result. SetUp writes the tables and templates before it installs the features
 * and starts the services. A test then joins Line and Node strings, hands them to Script and calls
 * Open, which keeps the panel that the other helpers read. Results of scenes opened from Goal
 * collect in finishes.
 */
#pragma once
// Test support of the dream-scene player: a world with the player and story services, the scene
// and character rows, a script written as content, the quick-time assets and templates, and the
// player opened as a caller opens it.
#include "story/StoryFeature.h"
#include "story/StoryTestSupport.h"
#include "story/eds/DialogueStoryPanel.h"
#include "story/eds/DialogueStoryPanelData.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvane::dreamtest {

// Names the script file and the scene to open. The EdsTable row in SetUp spells out the same 301,
// so the two must change together.
constexpr int kScene = 301;

// One comment as JSON: {"text": text, ...extra members}.
inline std::string Line(const std::string& text, const std::string& extra = {}) {
    // Both strings are pasted in unescaped, so text must already be valid inside a JSON string,
    // and extra is one or more members without a leading comma. Line("1", R"("showInterval":0)")
    // gives {"text":"1","showInterval":0}.
    return "{\"text\":\"" + text + "\"" + (extra.empty() ? "" : "," + extra) + "}";
}
// One node as JSON.
inline std::string Node(int type, const std::string& comments, const std::string& next) {
    // comments and next are the insides of JSON arrays, with their own commas but no brackets,
    // such as "1,2,3" for next.
    return "{\"uType\":" + std::to_string(type) + ",\"comment\":[" + comments + "],\"next\":[" + next + "]}";
}

class DreamSceneTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        storytest::WriteTable(world, "EdsTable",
                              R"({"id":1,"edsID":301,"type":1,"character":2,"bgm":0,"c1Resource":"301_c1",)"
                              R"("c2Resource":"301_c2"})");
        storytest::WriteTable(world, "CharacterTable", R"({"id":2,"name":"Quen","skeleton":"02Q"})");
        storytest::WriteContent(world, "Prefabs/EDS/EDSPathFollow.prefab.json",
                                R"({"name":"EDSPathFollow","components":[{"type":"RectTransform"},{"type":"Image"}]})");
        storytest::WriteContent(world, "Prefabs/EDS/EDSTouchBtn.prefab.json",
                                R"({"name":"EDSTouchBtn","components":[{"type":"RectTransform"},{"type":"Image"},)"
                                R"({"type":"Button"}]})");
        PlayerFeature::Install();
        StoryFeature::Install();
        StartServices();
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_nick_name("小林");
        ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo = record;
    }
    void Script(const std::string& nodes) {
        // The path is the same on each call, so a test that plays several scripts must write each
        // one before the Open that plays it.
        storytest::WriteContent(world, "Data/EDS/" + std::to_string(kScene) + ".json", "{\"nodes\":[" + nodes + "]}");
    }

    DialogueStoryPanel* Open(EDSFromType from, std::shared_ptr<DialogueStoryPanelData> data = nullptr) {
        if (!data) data = std::make_shared<DialogueStoryPanelData>();
        // The scene and origin are overwritten even in data the caller passes in; its other
        // members stay as given.
        data->edsId = kScene;
        data->WhereIsFrom = from;
        // A callback supplied by the test is kept, and then nothing is added to finishes.
        if (from == EDSFromType::Goal && !data->FinishDialogCallback)
            data->FinishDialogCallback = [this](bool finished, std::shared_ptr<SprotoType::EDSReqData> result) {
                finishes.push_back({finished, result});
            };
        panel = UIMgr::OpenPanel<DialogueStoryPanel>(UILevel::Level1, data, false);
        return panel;
    }

    void Tap() {
        if (panel && panel->EmptyButton) panel->EmptyButton->Press();
    }
    bool Shown(Engine::GameObject* go) const { return go && go->activeInHierarchy(); }
    // Asks UIMgr and not the panel member, which closing the panel does not reset.
    bool IsOpen() const { return UIMgr::GetPanel<DialogueStoryPanel>() != nullptr; }
    std::string Said() const { return panel && panel->npcDlgText ? panel->npcDlgText->visibleText() : std::string(); }

    struct Finished {
        bool finished = false;
        std::shared_ptr<SprotoType::EDSReqData> result;
    };
    std::vector<Finished> finishes;
    DialogueStoryPanel* panel = nullptr;
};

}  // namespace Norvane::dreamtest
