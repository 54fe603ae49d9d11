#pragma once
// Labels of screen templates that fill themselves once, when their object starts:
//   Localization        the Doc text of docId (the tables layer provides the lookup; without it,
//                       or for an id the table lacks, "Error doc id <id>")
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

    // The Doc table's text for an id (DocModel::GetDocContentById), set by the tables layer.
    using DocLookup = std::function<std::string(int docId)>;
    static void SetDocLookup(DocLookup lookup);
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
