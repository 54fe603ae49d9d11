/*
 * Sets an image's colour to one of two constants and leaves a null image alone.
 */
#include "ui/atlas/ImageHelp.h"

#include "engine/ui/Image.h"

namespace Norvane {

void ImageHelp::SetGray(Engine::Image* image) {
    if (image) image->SetColor(Engine::Color::white());
}

void ImageHelp::SetNormal(Engine::Image* image) {
    if (image) image->SetColor(Engine::Color::black());
}

}  // namespace Norvane
