#pragma once

#include "document/PathName.h"
#include "picture/Graphic.h"
#include "picture/PictureFile.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Decodes the picture at `path` of the given kind into `bitmap`, which then
// has exactly the picture's size. Kind 0 does nothing. Only a regular file
// is read, and a picture above the bounds of PictureFile.h is refused from
// its header, before any memory is taken for it. Failures (a file that
// cannot be read, a damaged picture, no memory for the bitmap) are raised and
// leave `bitmap` as it was. The background under a GIF's transparent pixels
// is white. `progress`, when given, hears how far the decode has come and
// may stop it (EDecodeStopped).
void LoadGraphic(const std::string& path, TGraphicKind kind, QImage& bitmap, const TDecodeProgress& progress = {});

// A reduced picture for a preview of about `side` pixels on its longer side:
// reduced by the largest of 1, 2, 4 and 8 that keeps that side at least
// `side` (JPEGs through libjpeg's scaling, GIFs sampled as they decode), so
// a preview never takes more memory than 1/64 of the largest picture. The
// same bounds and failures as LoadGraphic.
QImage LoadPreview(const std::string& path, int side);

// The size the picture at `path` declares in its header, read without
// decoding it; the same bounds and failures as LoadGraphic, and nothing for
// a path of no known picture kind.
std::optional<QSize> ReadPictureSize(const std::string& path);

// The decoding behind both, over a file's bytes: the picture reduced by
// `reduction` (1, 2, 4 or 8), refused above `maxPixels` (at most the bounds
// of PictureFile.h). `name` names the file in messages; the decoder's report
// is raised as "NAME cannot be read as a JPEG picture (JPEG error #53: ...)".
QImage DecodePicture(std::vector<std::uint8_t> bytes, TGraphicKind kind, const std::string& name, int reduction,
                     std::int64_t maxPixels = MaxPicturePixels);
