#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

struct _RsvgHandle;
struct _xmlDoc;
using xmlDoc = _xmlDoc;

// An SVG picture drawn by librsvg, as a browser draws it in an image: at the
// size its `width` and `height` give in CSS pixels, or its `viewBox` gives
// where those are missing (300 x 150 where neither says), through that
// viewport. Read from memory with no base address, so that it fetches
// nothing outside itself; its text is first checked as ParseSvgDocument
// checks it. Drawing is safe from any thread, one at a time.
class TSvgPicture {
public:
    // Errors name `name` and say what is wrong.
    static std::shared_ptr<const TSvgPicture> Read(std::span<const std::uint8_t> bytes, const std::string& name);
    // The same of `bytes` that ParseSvgDocument has already read as
    // `checked`, which spares reading them a second time.
    static std::shared_ptr<const TSvgPicture> Read(std::span<const std::uint8_t> bytes, const xmlDoc& checked,
                                                   const std::string& name);
    ~TSvgPicture();
    TSvgPicture(const TSvgPicture&) = delete;
    TSvgPicture& operator=(const TSvgPicture&) = delete;

    // The size in CSS pixels, whole.
    QSize Size() const { return size_; }
    // The picture drawn at `scale` pixels for each of its own, cut to the
    // part `part` of those pixels: Format_ARGB32_Premultiplied, transparent
    // where it draws nothing.
    QImage Render(const QRect& part, double scale) const;

private:
    TSvgPicture(_RsvgHandle* handle, QSize size) : handle_(handle), size_(size) {}

    _RsvgHandle* handle_;
    QSize size_;
    mutable std::mutex drawing_;
};
