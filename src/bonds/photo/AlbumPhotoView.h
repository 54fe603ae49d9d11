#pragma once
// One thumbnail of the album: the photo, its date ("yyyy/MM/dd" from the file name) and, in
// selection mode, a tick. Init refuses (and destroys the thumbnail) a file whose name is no
// photo name or whose content is no readable PNG.
//
// Parts: photo (Image), date (Text), button, selected (Buttons), cover, selected_icon.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Texture2D;
}  // namespace Engine

namespace Norvane {

class AlbumPhotoView : public Engine::Component {
public:
    static constexpr const char* TypeName = "AlbumPhotoView";

    bool Init(const std::string& path);
    void Select(bool on);
    // The tick is visible on screen (shown, inside visible parents).
    bool IsSelected() const;

    std::string path;
    int charIdx = -1;
    std::shared_ptr<Engine::Texture2D> picture;
    // Runs after the tick was flipped by its own button.
    std::function<void()> onSelectionChanged;

    Engine::Button* button() const;
    Engine::Button* selected() const;
    Engine::GameObject* cover() const;
    Engine::Text* date() const;

private:
    void Bind();
    Engine::Ref<Engine::Image> photo_;
    Engine::Ref<Engine::Text> date_;
    Engine::Ref<Engine::Button> button_, selected_;
    Engine::Ref<Engine::GameObject> cover_, selected_icon_;
};

}  // namespace Norvane
