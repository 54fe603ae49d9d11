#pragma once
// One group of the side bar: the found events of one kind (pictures, clues, topics, notes) as the
// words that carry them, each entry listed once. New entries wait hidden until ShowEffect lets
// them appear (the stand-in of the dissolve: the entry's alpha is 1 minus its dissolve factor).
//
// Parts by path below this object: "title_bg" (an Image), "title_text", the entry template
// "items/item_temple" (a Text).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class DreamSideBarGroupView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamSideBarGroupView";
    static constexpr int kEntrySound = 4508;
    static void RegisterType();
    // The title and title picture of a kind; null for a kind without a group title.
    static const char* TypeName(int type);
    static const char* TypeImage(int type);

    void Init(int type);
    // Adds the texts not listed yet; returns the first entry made (null for none).
    Engine::GameObject* UpdateEvents(const std::vector<std::string>& list);
    void ShowEffect(float time);
    void FinishEvents();
    // Entries and their dissolve factor (0 shown, 1 dissolved).
    std::vector<Engine::Text*> Entries() const;
    static float Factor(const Engine::Text* entry);

    Engine::Ref<Engine::Image> title_bg;
    Engine::Ref<Engine::Text> title_text;
    Engine::Ref<Engine::GameObject> item_temple;
    std::vector<std::string> events;

protected:
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
};

}  // namespace Norvane
