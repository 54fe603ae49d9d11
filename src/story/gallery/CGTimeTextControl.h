#pragma once
// A clock text inside a CG scene whose seconds count up: the text as written with its last two
// characters replaced by (initSecond + whole seconds since start) mod 60, as two digits. A text
// shorter than two characters has no seconds to replace and stays as it is.
//
// Template values: "text" (path of the text below the object; empty: the object's own),
// "initSecond".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvane {

class CGTimeTextControl : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.CGTimeTextControl";

    Engine::Ref<Engine::Text> text;
    int initSecond = 0;
    std::string initString;
    float timer = 0;
    bool hasSeconds = false;

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string textPath_;
};

}  // namespace Norvane
