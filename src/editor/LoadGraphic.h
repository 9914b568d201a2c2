#pragma once

#include "document/PathName.h"

#include <QImage>

#include <string>

// Decodes the picture at `path` of the given kind into `bitmap`, which then
// has exactly the picture's size. Kind 0 does nothing. Failures (a file that
// cannot be read, a damaged picture, no memory for the bitmap) are raised and
// leave `bitmap` as it was. The background under a GIF's transparent pixels
// is white.
void LoadGraphic(const std::string& path, TGraphicKind kind, QImage& bitmap);
