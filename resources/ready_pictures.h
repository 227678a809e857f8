#pragma once
// The pictures the main window shows at its first paint, kept in the program
// as ready pixels so that the start decodes none of them: each is what Qt's
// PNG reader makes of the PNG file of the same resource path, written into
// the table at build time (tools/ready_pictures). BuiltInImage wraps them.

#include <cstdint>
#include <span>

namespace lumeo {

struct ReadyPicture {
    const char* path;              // the resource path of its PNG, as in pictures.h
    int width;                     // pixels
    int height;                    // pixels
    int format;                    // a QImage::Format of 32 bits a pixel
    const std::uint32_t* pixels;   // width x height, rows top down without padding
};

std::span<const ReadyPicture> ReadyPictures();

}  // namespace lumeo
