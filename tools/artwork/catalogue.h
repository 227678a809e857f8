#pragma once

// Every built-in picture: its resource path, its size and how it is drawn.

#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

namespace lumeo::artwork {

struct Picture {
    const char* resource_path;  // ":/pictures/....png", from resources/pictures.h
    QSize size;
    std::function<QImage()> draw;
};

std::vector<Picture> Catalogue();

}  // namespace lumeo::artwork
