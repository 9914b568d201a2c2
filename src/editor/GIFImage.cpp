/*
 * Decodes a GIF held in memory through giflib, which pulls its bytes by way of ReadFromMemory.
 * ReadHeader and Draw each open the data anew, so no decoder state is kept between calls. Errors
 * from giflib turn into exceptions in ThrowGifError, and GifHandle closes the decoder when one
 * passes through.
 */
#include "editor/GIFImage.h"

#include "core/Exception.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>

namespace {

struct MemoryReader {
    const std::vector<unsigned char>* bytes;
    std::size_t position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* into, int count)
{
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t left = reader->bytes->size() - reader->position;
    // Near the end fewer bytes than asked for are returned, down to 0, which tells giflib that the
    // data has run out.
    const std::size_t n = std::min(left, static_cast<std::size_t>(count));
    std::memcpy(into, reader->bytes->data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void ThrowGifError(int code)
{
    const char* text = GifErrorString(code);
    throw Exception(text ? text : "GIF error " + std::to_string(code));
}

// giflib keeps the address of reader, so reader and file must outlive the handle; the callers
// declare reader first, so it is destroyed last.
GifHandle Open(const std::vector<unsigned char>& file, MemoryReader& reader)
{
    reader = {&file, 0};
    int error = 0;
    GifHandle gif(DGifOpen(&reader, ReadFromMemory, &error));
    if (!gif) ThrowGifError(error);
    return gif;
}

void Check(GifFileType* gif, int result)
{
    if (result == GIF_ERROR) ThrowGifError(gif->Error);
}

// Reads up to the first image descriptor; returns the transparent colour
// index of its graphic control extension, or -1. False when there is no frame.
bool SkipToFirstFrame(GifFileType* gif, int& transparent)
{
    transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        Check(gif, DGifGetRecordType(gif, &type));
        if (type == TERMINATE_RECORD_TYPE) return false;
        if (type == IMAGE_DESC_RECORD_TYPE) {
            Check(gif, DGifGetImageDesc(gif));
            return true;
        }
        if (type != EXTENSION_RECORD_TYPE) continue;
        int code = 0;
        GifByteType* block = nullptr;
        // All sub-blocks, up to the null one, have to be read before the next record can be asked
        // for.
        Check(gif, DGifGetExtension(gif, &code, &block));
        // block[0] is the length of the data after it, so 4 or more makes block[4] readable. Bit 0
        // of block[1] says whether a transparent index is given; the last such extension before
        // the frame counts.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) transparent = (block[1] & 1) ? block[4] : -1;
        while (block) Check(gif, DGifGetExtensionNext(gif, &block));
    }
}

// The order in which the rows of a frame arrive.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    // Interlaced rows come in four passes: a height of 10 gives 0 8, then 4, then 2 6, then 1 3 5
    // 7 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
    return rows;
}

} // namespace

void TGIFImage::ReadHeader()
{
    MemoryReader reader{};
    const GifHandle gif = Open(file_, reader);
    // Opening has already read the screen's size, so no record needs to be read.
    width_ = gif->SWidth;
    height_ = gif->SHeight;
}

void TGIFImage::Draw(QImage& bitmap) const
{
    MemoryReader reader{};
    const GifHandle gif = Open(file_, reader);
    int transparent = -1;
    if (!SkipToFirstFrame(gif.get(), transparent)) return;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    std::vector<GifPixelType> line(static_cast<std::size_t>(std::max(frame.Width, 0)));
    for (const int y : RowOrder(frame.Height, frame.Interlace)) {
        // Rows outside the bitmap are decoded too, because the compressed data runs on from row to
        // row. An error here leaves the rows painted so far.
        Check(gif.get(), DGifGetLine(gif.get(), line.data(), frame.Width));
        const int row = frame.Top + y;
        if (row < 0 || row >= bitmap.height() || !colours) continue;
        // Writes whole 32-bit pixels, so the bitmap needs a 32-bit format; qRgb makes them opaque.
        auto* out = reinterpret_cast<QRgb*>(bitmap.scanLine(row));
        for (int x = 0; x < frame.Width; ++x) {
            const int column = frame.Left + x;
            const int index = line[static_cast<std::size_t>(x)];
            if (column < 0 || column >= bitmap.width() || index == transparent || index >= colours->ColorCount)
                continue;
            const GifColorType& c = colours->Colors[index];
            out[column] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
}
