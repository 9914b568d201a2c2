/*
 * Decodes WebP files through libwebp straight into a QImage's memory. ReadHeader must run first,
 * since Draw relies on the size and the animation flag it takes from the bytes in file_. Draw
 * feeds a still picture to an incremental decoder piece by piece and hands an animation to
 * DrawFirstFrame, which finds the frame with the demuxer and decodes it in one call. Both paths
 * get their output buffer from ConfigInto, and libwebp's failures leave as EPictureDecode.
 */
#include "picture/WebPImage.h"

#include "base/Translatable.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <memory>

namespace {

// libwebp's words for its status codes.
const char* StatusText(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
    case VP8_STATUS_INVALID_PARAM: return "invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR: return "bitstream error";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported feature";
    case VP8_STATUS_SUSPENDED: return "suspended";
    case VP8_STATUS_USER_ABORT: return "user abort";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "not enough data";
    default: return "unknown error";
    }
}

[[noreturn]] void ThrowStatus(VP8StatusCode status) { throw EPictureDecode({TRANSLATABLE("TMessage", "WebP error: %1"), {std::string(StatusText(status))}}); }

// A decoder's settings that write B G R A (QImage's 32-bit formats) into
// the part `area` of `bitmap`.
WebPDecoderConfig ConfigInto(QImage& bitmap, const QRect& area)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) ThrowStatus(VP8_STATUS_INVALID_PARAM);
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    // libwebp gets a raw pointer to the area's top-left pixel, so the bitmap must stay alive and
    // keep its memory until decoding ends.
    config.output.u.RGBA.rgba = bitmap.scanLine(area.top()) + std::size_t{4} * static_cast<std::size_t>(area.left());
    config.output.u.RGBA.stride = static_cast<int>(bitmap.bytesPerLine());
    // The last row counts only the area's own pixels: 10 x 3 pixels in a bitmap of 400 bytes a row
    // give 2 * 400 + 40 = 840. Three full rows would reach past the buffer when the area starts
    // right of the edge in the lowest rows.
    config.output.u.RGBA.size =
        static_cast<std::size_t>(bitmap.bytesPerLine()) * static_cast<std::size_t>(area.height() - 1) +
        std::size_t{4} * static_cast<std::size_t>(area.width());
    return config;
}

} // namespace

void TWebPImage::ReadHeader()
{
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(file_.data(), file_.size(), &features);
    if (status != VP8_STATUS_OK) ThrowStatus(status);
    width_ = features.width;
    height_ = features.height;
    hasAlpha_ = features.has_alpha != 0 || features.has_animation != 0; // an animation's canvas starts clear
    animated_ = features.has_animation != 0;
}

void TWebPImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    if (animated_) {
        DrawFirstFrame(bitmap, reduction);
        return;
    }
    WebPDecoderConfig config = ConfigInto(bitmap, QRect(QPoint(0, 0), bitmap.size()));
    if (reduction > 1) {
        config.options.use_scaling = 1;
        config.options.scaled_width = ReducedSize(width_, reduction);
        config.options.scaled_height = ReducedSize(height_, reduction);
    }
    // The decoder keeps pointing to config, which therefore has to be declared before it and so
    // outlives it.
    const std::unique_ptr<WebPIDecoder, void (*)(WebPIDecoder*)> decoder(WebPIDecode(nullptr, 0, &config), WebPIDelete);
    if (!decoder) ThrowStatus(VP8_STATUS_OUT_OF_MEMORY);
    for (std::size_t at = 0; at < file_.size(); at += DecodePieceBytes) {
        if (progress && !progress(static_cast<double>(at) / static_cast<double>(file_.size()))) throw EDecodeStopped();
        const VP8StatusCode status = WebPIAppend(decoder.get(), file_.data() + at, std::min(DecodePieceBytes, file_.size() - at));
        // OK may come before the last piece, and what follows is then not read; SUSPENDED only
        // asks for more bytes.
        if (status == VP8_STATUS_OK) return;
        if (status != VP8_STATUS_SUSPENDED) ThrowStatus(status);
    }
    // Reached when the file is empty or ends while the decoder still waits for data.
    ThrowStatus(VP8_STATUS_NOT_ENOUGH_DATA);
}

// The first frame lies on a clear canvas, so it is decoded straight onto the
// bitmap (or, reduced, onto one canvas sampled after): no canvas besides.
void TWebPImage::DrawFirstFrame(QImage& bitmap, int reduction) const
{
    const WebPData data{file_.data(), file_.size()};
    const std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demuxer(WebPDemux(&data), WebPDemuxDelete);
    if (!demuxer) ThrowStatus(VP8_STATUS_BITSTREAM_ERROR);
    WebPIterator frame;
    // Frames count from 1; 0 would ask the demuxer for the last one.
    if (!WebPDemuxGetFrame(demuxer.get(), 1, &frame)) ThrowStatus(VP8_STATUS_BITSTREAM_ERROR);
    // Declared after the demuxer, so the iterator is released before the demuxer is deleted.
    const std::unique_ptr<WebPIterator, void (*)(WebPIterator*)> release(&frame, WebPDemuxReleaseIterator);
    const QRect area(frame.x_offset, frame.y_offset, frame.width, frame.height);
    // ConfigInto computes its pointer without a bounds check, so a frame reaching outside the
    // canvas must be stopped here.
    if (area.isEmpty() || !QRect(0, 0, width_, height_).contains(area)) ThrowStatus(VP8_STATUS_BITSTREAM_ERROR);
    QImage canvas = reduction == 1 ? QImage() : NewBitmap(width_, height_, bitmap.format());
    QImage& into = reduction == 1 ? bitmap : canvas;
    into.fill(Qt::transparent);
    WebPDecoderConfig config = ConfigInto(into, area);
    const VP8StatusCode status = WebPDecode(frame.fragment.bytes, frame.fragment.size, &config);
    if (status != VP8_STATUS_OK) ThrowStatus(status);
    if (reduction > 1) SampleInto(bitmap, canvas, reduction);
}
