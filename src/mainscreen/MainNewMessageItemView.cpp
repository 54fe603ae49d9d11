/*
 * Gives the row's three images to templates by path: the type is registered under its name,
 * VisitProperties exchanges the path strings, and Awake, which needs those paths already filled
 * in, turns them into image references.
 */
#include "mainscreen/MainNewMessageItemView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace Norvane {

void MainNewMessageItemView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MainNewMessageItemView>(kTypeName);
}

void MainNewMessageItemView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("icon", iconPath_);
    v.Field("newMessage", newMessagePath_);
    v.Field("newTopic", newTopicPath_);
}

void MainNewMessageItemView::Awake() {
    // Gives null for an empty path, a missing child or a child without an Image, so the field
    // stays unset.
    auto image = [this](const std::string& path) -> Engine::Image* {
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    };
    if (!icon) icon = image(iconPath_);
    if (!newMessage) newMessage = image(newMessagePath_);
    if (!newTopic) newTopic = image(newTopicPath_);
}

}  // namespace Norvane
