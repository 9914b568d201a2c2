/*
 * Decodes the first frame of a GIF through giflib and paints it on a bitmap, keeping one row and
 * column in every `reduction`. ReadHeader finds the screen's size and whether anything may show
 * through; Draw relies on both, so it has to come after. Each opens the file anew, since giflib
 * reads it as a stream from the start. Errors from giflib become EPictureDecode.
 */
#include "picture/GIFImage.h"

#include "base/Exception.h"
#include "base/Translatable.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// giflib keeps a pointer to this in UserData, so it must outlive the handle; the callers declare
// it first for that reason.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* into, int count)
{
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t left = reader->bytes->size() - reader->position;
    // Near the end fewer bytes than asked for are handed over, and giflib takes the short count as
    // a failed read. A negative count is treated as 0.
    const std::size_t n = std::min(left, static_cast<std::size_t>(std::max(count, 0)));
    if (n == 0) return 0;
    std::memcpy(into, reader->bytes->data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

// DGifCloseFile also frees the GifFileType. Its error is dropped, since a deleter has no way to
// report it.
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
    // GifErrorString gives null for a code it does not know; the number is shown then.
    if (const char* text = GifErrorString(code)) throw EPictureDecode(std::string(text));
    throw EPictureDecode({TRANSLATABLE("TMessage", "GIF error %1"), {code}});
}

GifHandle Open(const std::vector<std::uint8_t>& file, MemoryReader& reader)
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
        // Once the descriptor is read, gif->Image describes the frame and the next DGifGetLine
        // delivers its first row.
        if (type == IMAGE_DESC_RECORD_TYPE) {
            Check(gif, DGifGetImageDesc(gif));
            return true;
        }
        if (type != EXTENSION_RECORD_TYPE) continue;
        int code = 0;
        GifByteType* block = nullptr;
        Check(gif, DGifGetExtension(gif, &code, &block));
        // block[0] is the block's length and the data follow: flags in block[1], the transparent
        // index in block[4], hence at least 4 bytes. With flags 1 and block[4] 7 the result is 7;
        // with flags 0 it is -1. A later such extension replaces an earlier one. The remaining
        // sub-blocks have to be read before the next record can be.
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
    // Interlaced rows come in four passes. For a height of 10 they are 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
    return rows;
}

// The most pixels LZW data of `bytes` bytes can code: every code takes at
// least 2 bits and stands for at most 4,096 pixels.
std::int64_t MostCodedPixels(std::size_t bytes) { return static_cast<std::int64_t>(bytes) * 4 * 4096; }

} // namespace

void TGIFImage::ReadHeader()
{
    MemoryReader reader{};
    const GifHandle gif = Open(file_, reader);
    width_ = gif->SWidth;
    height_ = gif->SHeight;
    // Transparent where the first frame has a transparent colour or leaves the screen bare.
    int transparent = -1;
    // The size is already known here, so a file damaged before its first frame still gets a
    // header. Transparency is assumed for it, as for a file with no frame.
    try {
        if (!SkipToFirstFrame(gif.get(), transparent)) {
            hasAlpha_ = true;
            return;
        }
    } catch (const EPictureDecode&) {
        hasAlpha_ = true; // Draw says what is wrong
        return;
    }
    const GifImageDesc& frame = gif->Image;
    // On a screen of 100 x 50, a frame of 100 x 40 at the top left leaves ten rows bare, so the
    // picture counts as having alpha.
    hasAlpha_ = transparent >= 0 || frame.Left > 0 || frame.Top > 0 || frame.Left + frame.Width < width_ ||
                frame.Top + frame.Height < height_;
}

void TGIFImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    // The background comes first: pixels outside the frame, transparent ones and those with an
    // index beyond the colour table are skipped below and keep it.
    bitmap.fill(hasAlpha_ ? Qt::transparent : Qt::white);
    MemoryReader reader{};
    const GifHandle gif = Open(file_, reader);
    int transparent = -1;
    if (!SkipToFirstFrame(gif.get(), transparent)) return;
    const GifImageDesc& frame = gif->Image;
    // The frame's own colour table goes before the screen's.
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || frame.Width <= 0 || frame.Height <= 0) return;
    // Only rows inside the screen show; in file order the last of them ends the work.
    const std::vector<int> order = RowOrder(frame.Height, frame.Interlace);
    const auto shows = [&](int y) { return frame.Top + y >= 0 && frame.Top + y < height_; };
    // Searching from the back finds the last visible row in order of arrival, and its distance
    // from rend is the number of rows to read. A plain frame of 80 rows at the top of a screen of
    // 50 needs 50.
    const auto last = std::find_if(order.rbegin(), order.rend(), shows);
    if (last == order.rend()) return;
    const std::size_t rowsToDecode = static_cast<std::size_t>(order.rend() - last);
    // A file of 100 bytes can code at most 1,638,400 pixels, so a frame 1,000 wide gets 1,638 + 1
    // rows. The extra row takes the count past what the data can hold, so when this bound is the
    // smaller one DGifGetLine meets the end of the data and reports it.
    const std::size_t rowsCoded = static_cast<std::size_t>(MostCodedPixels(file_.size()) / frame.Width) + 1;
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    const std::size_t rows = std::min(rowsToDecode, rowsCoded);
    for (std::size_t i = 0; i < rows; ++i) {
        if (progress && i % 64 == 0 && !progress(static_cast<double>(i) / static_cast<double>(rows)))
            throw EDecodeStopped();
        // Rows that will not show are decoded too, because the LZW data is one stream in which no
        // row can be skipped.
        Check(gif.get(), DGifGetLine(gif.get(), line.data(), frame.Width));
        const int row = frame.Top + order[i];
        // With a reduction of 4, screen row 8 goes to bitmap row 2 and row 9 is dropped. The
        // reduction must be at least 1.
        if (!shows(order[i]) || row % reduction != 0) continue;
        auto* out = reinterpret_cast<QRgb*>(bitmap.scanLine(row / reduction));
        // Clips the row to the screen: a frame 20 wide at column 90 of a screen of 100 gives x
        // from 0 to 9.
        const int first = std::max(0, -frame.Left);
        const int end = std::min(frame.Width, width_ - frame.Left);
        for (int x = first; x < end; ++x) {
            const int column = frame.Left + x;
            const int index = line[static_cast<std::size_t>(x)];
            // Columns are thinned by their place on the screen, not in the frame, so they line up
            // with the rows wherever the frame lies.
            if (column % reduction != 0 || index == transparent || index >= colours->ColorCount) continue;
            const GifColorType& c = colours->Colors[index];
            out[column / reduction] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
}
