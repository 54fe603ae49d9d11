/*
 * Turns pixel rows into PNG bytes and back through one png_image, which each call zeroes and
 * stamps with the libpng version before use. Encode asks libpng twice, first for the size and then
 * for the bytes. Decode reads the header, checks the size limit, and only then allocates and reads
 * pixels. Both report a refusal through Fail.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstring>

namespace Engine {
namespace {

// The error pointer is optional. The constant false lets Decode refuse in one statement; Encode
// ignores it and returns an empty vector.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Frees what libpng holds for the image on every path (libpng frees it on its own errors too;
// a second free does nothing).
struct ImageGuard {
    // Refers to the caller's local, so the image must be declared before its guard, which is then
    // destroyed first.
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

std::vector<std::uint8_t> Png::Encode(int width, int height, int channels, const std::uint8_t* pixels,
                                      std::string* error) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !pixels) {
        Fail(error, "no PNG image for " + std::to_string(width) + " x " + std::to_string(height) + " pixels of " +
                        std::to_string(channels) + " channels");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    ImageGuard guard{image};
    const png_int_32 stride = width * channels;
    png_alloc_size_t size = 0;
    // A null buffer makes libpng only report in size how many bytes the file needs.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr) || size == 0) {
        Fail(error, std::string("cannot encode the PNG image: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) {
        Fail(error, std::string("cannot encode the PNG image: ") + image.message);
        return {};
    }
    // The second call sets size to the bytes really written, so the vector is cut to that.
    out.resize(size);
    return out;
}

bool Png::Decode(const std::uint8_t* data, std::size_t size, int maxSide, PngImage& out, std::string* error) {
    if (!data || size == 0) return Fail(error, "no PNG image: no bytes");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, data, size))
        return Fail(error, std::string("not a readable PNG image: ") + image.message);
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide))
        return Fail(error, "PNG image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                               " pixels refused (1 to " + std::to_string(maxSide) + " per side)");
    // Must be read before the format is overwritten below, since RGBA always carries the alpha
    // flag.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // 16-bit pictures without colour-space information are taken as sRGB, like 8-bit ones.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_RGBA;
    // The size follows the format just set: a 3 x 2 picture takes 3 * 2 * 4 = 24 bytes. The row
    // stride of 0 in the read below means tightly packed rows.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return Fail(error, std::string("damaged PNG image: ") + image.message);
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.hasAlpha = alpha;
    out.rgba = std::move(pixels);
    return true;
}

}  // namespace Engine
