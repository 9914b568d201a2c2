#pragma once

#include "document/PathName.h"
#include "picture/Graphic.h"
#include "picture/PictureFile.h"
#include "picture/SvgPicture.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The kinds of picture read, told by the file's first bytes as a browser
// tells them, whatever its name.
enum class TPictureFormat { None, GIF, JPEG, PNG, WebP, AVIF, SVG };
TPictureFormat PictureFormatOf(std::span<const std::uint8_t> bytes);
// "GIF", "JPEG", ...; empty for None.
const char* PictureFormatName(TPictureFormat format);
// Whether English says "an" before the name, as it is spoken ("an AVIF", "an SVG").
bool SaidWithAn(TPictureFormat format);

// Decodes the picture at `path` into `bitmap`, which then has exactly the
// picture's size, upright as a browser shows it (a JPEG's EXIF orientation
// and an AVIF's rotation and mirror applied; an SVG drawn by librsvg at the
// size a browser gives it, see TSvgPicture): Format_RGB32, or
// Format_ARGB32 for a picture with transparent parts (a GIF's transparent
// colour and the screen its first frame leaves bare included). Only a regular file is
// read, and a picture above the bounds of PictureFile.h is refused from its
// header, before any memory is taken for it. Failures (a file that cannot be
// read, one that is no picture of a kind read here, a damaged picture, no
// memory for the bitmap) are raised and leave `bitmap` as it was.
// `progress`, when given, hears how far the decode has come and may stop it
// (EDecodeStopped).
// An SVG picture is also handed to `drawing`, when given, for drawing sharp
// at other scales (it is reset for other pictures).
void LoadGraphic(const std::string& path, QImage& bitmap, const TDecodeProgress& progress = {},
                 std::shared_ptr<const TSvgPicture>* drawing = nullptr);

// A picture as the editor shows it: its bitmap, and its drawing when it is an SVG.
struct TLoadedPicture {
    QImage Bitmap;
    std::shared_ptr<const TSvgPicture> Drawing;
};

// A reduced picture for a preview of about `side` pixels on its longer side:
// reduced by the largest of 1, 2, 4 and 8 that keeps that side at least
// `side`. The same bounds and failures as LoadGraphic.
QImage LoadPreview(const std::string& path, int side);

// The size the picture at `path` shows at, read from its header without
// decoding it; the same bounds and failures as LoadGraphic.
QSize ReadPictureSize(const std::string& path);

// The decoding behind them, over a file's bytes: the picture reduced by
// `reduction` (1, 2, 4 or 8), refused above `maxPixels` (at most the bounds
// of PictureFile.h). `name` names the file in messages; the decoder's report
// is raised as "NAME cannot be read as a PNG picture (...)".
QImage DecodePicture(std::vector<std::uint8_t> bytes, const std::string& name, int reduction,
                     std::int64_t maxPixels = MaxPicturePixels, const TDecodeProgress& progress = {});
