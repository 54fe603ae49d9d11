#pragma once
// A simple clip (behaviour "SimpleBehaviour" on the engine's generic "Playable" track): every
// evaluated frame of the clip writes `message` to the log. Clip values: "message".
#include "engine/media/PlayableBehaviour.h"

#include <string>

namespace Norvane {

class SimpleBehaviour : public Engine::PlayableBehaviour {
public:
    std::string message;

    void ProcessFrame(const Engine::FrameInfo& info) override;
    void VisitProperties(Engine::PropertyVisitor& v) override;
};

}  // namespace Norvane
