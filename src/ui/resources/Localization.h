#pragma once
// Labels of screen templates that fill themselves once, when their object starts:
//   Localization        the Doc text of docId (the port DocTexts; while none is provided,
//                       "Error doc id <id>")
//   LocalizationStatic  the fixed text of content
// Later changes of the table or of content show only on an object made anew.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace Norvane {

class Localization : public Engine::Component {
public:
    int docId = 0;
    Engine::Ref<Engine::Text> text;

    // The Doc table's text for an id (the port DocTexts).
    static std::string DocText(int docId);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
};

class LocalizationStatic : public Engine::Component {
public:
    std::string content;
    Engine::Ref<Engine::Text> text;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
};

}  // namespace Norvane
