// GLib's headers name a member `signals`, which Qt's headers define as a word of their own: GLib comes first.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include "picture/SvgPicture.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "import/SvgDocument.h"
#include "picture/Graphic.h"
#include "picture/PictureFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// What a browser gives an image that says nothing of its size.
constexpr QSize DefaultSize(300, 150);

// A declared length in whole pixels: as far as a double holds whole
// numbers, so that a size far past the bounds is refused as declared, never
// wrapped into one within them.
std::int64_t WholePixels(double length)
{
    constexpr double Exact = 9007199254740992.0; // 2^53
    return std::isnan(length) ? 0 : std::llround(std::clamp(length, -Exact, Exact));
}

// The size a browser gives the drawing, held to the bounds of PictureFile.h
// before it is narrowed to a QSize.
QSize BrowserSize(RsvgHandle* handle, const std::string& name)
{
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength w{}, h{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        const bool boxed = hasViewBox && viewBox.width > 0 && viewBox.height > 0;
        width = boxed ? viewBox.width : DefaultSize.width();
        height = boxed ? viewBox.height : DefaultSize.height();
    }
    const std::int64_t wide = WholePixels(width), high = WholePixels(height);
    if (wide <= 0 || high <= 0) throw Exception({TRANSLATABLE("TMessage", "%1 is an SVG picture of no size"), {name}});
    CheckPictureSize(name, wide, high);
    return QSize(int(wide), int(high));
}

} // namespace

std::shared_ptr<const TSvgPicture> TSvgPicture::Read(std::span<const std::uint8_t> bytes, const std::string& name)
{
    return Read(bytes, *ParseSvgDocument(bytes, name), name);
}

// The tree is not read again: it stands for the check ParseSvgDocument made of the bytes.
std::shared_ptr<const TSvgPicture> TSvgPicture::Read(std::span<const std::uint8_t> bytes, const xmlDoc& /*checked*/,
                                                     const std::string& name)
{
    GError* error = nullptr;
    GInputStream* stream = g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr);
    // No base file: librsvg then loads no image, style sheet or reference from outside the text.
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    if (!handle) {
        TMessage report(TRANSLATABLE("TMessage", "not an SVG drawing"));
        if (error && error->message) {
            std::string words = error->message;
            while (!words.empty() && std::isspace(static_cast<unsigned char>(words.back()))) words.pop_back();
            report = std::move(words);
        }
        if (error) g_error_free(error);
        throw Exception({TRANSLATABLE("TMessage", "%1 cannot be read as an SVG picture (%2)"), {name, report}});
    }
    // Let go of by every refusal below; the picture holds it once made.
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> held(handle, g_object_unref);
    rsvg_handle_set_dpi(handle, 96); // the CSS inch
    const QSize size = BrowserSize(handle, name);
    return std::shared_ptr<const TSvgPicture>(new TSvgPicture(held.release(), size));
}

TSvgPicture::~TSvgPicture() { g_object_unref(handle_); }

QImage TSvgPicture::Render(const QRect& part, double scale) const
{
    QImage drawn = NewBitmap(part.width(), part.height(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // Cairo's ARGB32 is QImage's premultiplied ARGB32, word for word.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(drawn.bits(), CAIRO_FORMAT_ARGB32, drawn.width(),
                                                                   drawn.height(), int(drawn.bytesPerLine()));
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, -part.x(), -part.y());
    cairo_scale(cairo, scale, scale);
    const RsvgRectangle viewport{0, 0, double(size_.width()), double(size_.height())};
    GError* error = nullptr;
    {
        const std::lock_guard lock(drawing_);
        rsvg_handle_render_document(handle_, cairo, &viewport, &error);
    }
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    // A part librsvg refuses to draw (past its own limits) stays transparent, as in a browser.
    if (error) g_error_free(error);
    return drawn;
}
