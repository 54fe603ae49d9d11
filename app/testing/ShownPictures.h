#pragma once
// The pictures the running program shows: every picture of an active object in every scene (a
// screen's images, a scene's sprites and masks) that is drawn from a sprite by its name, with
// its console path. What a player sees; the harness asks the content for each name
// (ContentCheck.h, MissingPictures), so a name the code builds while it plays (a character's, a
// state's picture) that the content lacks fails the road that shows it.
//
//   for (const ShownPicture& p : ShownPictures()) ... p.sprite, p.path
#include <string>
#include <vector>

namespace Norvane::App {

struct ShownPicture {
    std::string sprite;  // the sprite's name or resource path, as the picture holds it
    std::string path;    // the console path of the object that shows it
};

// Pictures cut from a texture in memory (a photo, a downloaded picture) are not named content
// and are left out; so are pictures without a sprite.
std::vector<ShownPicture> ShownPictures();

}  // namespace Norvane::App
