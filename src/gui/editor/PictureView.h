#pragma once

#include <QImage>
#include <QWidget>

// The picture control: shows its bitmap (picture pixels at zoom 1) at a zoom
// of 1 to 7, always exactly zoom times the bitmap's size. It paints only the
// exposed part, nearest neighbour, straight from the bitmap: no scaled copy of
// the picture is ever made. Mouse positions are delivered in the control's
// own pixels; while a button is held the control keeps receiving them (Qt's
// implicit grab), also outside its area.
class TPictureView : public QWidget {
    Q_OBJECT

public:
    explicit TPictureView(QWidget* parent = nullptr);

    // The bitmap to draw on; call UpdatePictureRect for what was changed.
    QImage& Bitmap() { return bitmap_; }
    const QImage& Bitmap() const { return bitmap_; }
    void SetPicture(const QImage& picture);
    // Copies `clean` over the bitmap, reusing the bitmap's memory when the
    // sizes match: a fresh picture-sized buffer costs more than the copy.
    void RestorePicture(const QImage& clean);
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    // Repaints the screen area of a rectangle of picture pixels.
    void UpdatePictureRect(const QRect& pictureRect);

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitToZoom();

    QImage bitmap_;
    int zoom_ = 1;
};
