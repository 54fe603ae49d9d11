#pragma once
// The off-screen stage of the standing-picture dialogues: its camera films the characters into
// the picture the dialogue screen shows. GetReference says where a character stands at a stage
// position: every position has one anchor per character index, so each character is placed and
// scaled for that spot on its own.
//
// Template "Prefabs/UI/StandingPicDialog/SpdRoleContent". Template values (paths below this
// object): "camera", "content", "hide", "none", and the anchor lists "left", "middle", "right",
// "front"; "char2idx" holds pairs of numbers, character id then anchor index.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "figures/SPDialogPosition.h"
#include "tables/CharEnum.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class SPDRoleContentView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "SPDRoleContentView";
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/StandingPicDialog/SpdRoleContent";
    static void RegisterType();

    struct CharacterPosIdx {
        int id = 0;   // a CharEnum value
        int idx = 0;  // an index into the anchor lists
    };

    std::vector<CharacterPosIdx> char2idx;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::Transform> hide;
    Engine::Ref<Engine::Transform> none;
    std::vector<Engine::Ref<Engine::Transform>> left;
    std::vector<Engine::Ref<Engine::Transform>> middle;
    std::vector<Engine::Ref<Engine::Transform>> right;
    std::vector<Engine::Ref<Engine::Transform>> front;
    // Built from char2idx on the first GetReference (a later pair of a character wins); never
    // rebuilt.
    std::optional<std::map<CharEnum, int>> charIdxDic;

    // NONE: `none`. Otherwise the anchor of the character's index in the position's list, or
    // `content` when the index is outside the list or the character has no index.
    Engine::Transform* GetReference(SPDialogPosition position, CharEnum charEnum);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string cameraPath_, contentPath_, hidePath_, nonePath_;
    std::vector<std::string> leftPaths_, middlePaths_, rightPaths_, frontPaths_;
};

}  // namespace Norvane
