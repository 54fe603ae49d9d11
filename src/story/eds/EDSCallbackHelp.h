#pragma once
// An authoring aid for touch quick-time layouts: buttons placed by hand as the children of its
// object are captured by Save, which lists each child's local position and rectangle size in
// child order, calls the callback and destroys the aid's own object. Nothing in the game calls
// it. Template values: "helpBtn".
#include "engine/Component.h"
#include "story/eds/TouchStruct.h"

#include <functional>
#include <vector>

namespace Norvane {

class EDSCallbackHelp : public Engine::Component {
public:
    static constexpr const char* TypeName = "EDSCallbackHelp";

    int helpBtn = 0;
    std::function<void()> callback;
    std::vector<TouchStruct> touchStructs;

    void Save();

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
