// A picture box: a persistent image behind a widget, drawn on in user units
// (a scale width and height with the origin at the top left and y down).
// What is drawn stays until Cls clears it. The scale spans the whole
// picture: a stroke at the scale width or height is drawn in the last column
// or row. Lines are one device pixel wide at any scale; arcs are drawn as
// polylines with real-valued vertices, so huge radii and odd angles are
// drawn where they belong. Colours are &HBBGGRR.
#pragma once

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/colours.h"
#include "platform/style.h"

namespace sw::ui {

// The vertices of the counter-clockwise arc from `start` to `end` (radians,
// 0 at 3 o'clock) of the circle (cx, cy, r), in a y-down frame where one
// unit spans `pixelsPerUnit` device pixels. Chords deviate from the circle
// by at most a quarter pixel (the count is bounded for huge radii). An end
// below the start is reached by going on past 2 pi.
QPolygonF ArcPoints(double cx, double cy, double r, double start, double end,
                    double pixelsPerUnit);

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  // The user scale: the picture spans scaleWidth x scaleHeight units.
  void setScale(double scaleWidth, double scaleHeight);
  double scaleWidth() const { return scaleW_; }
  double scaleHeight() const { return scaleH_; }
  // The picture's outer size in twips (15 per pixel).
  double twipsWidth() const { return width() * 15.0; }
  double twipsHeight() const { return height() * 15.0; }

  // The colour Cls clears to: the button face unless a screen names
  // another.
  void setBackColour(int32_t bgr);
  int32_t backColour() const { return back_; }

  // Clears to the back colour; the current point returns to (0, 0).
  void Cls();

  // Drawing, in user units. Line and LineTo leave the current point at
  // their end; a line of no length marks one pixel.
  void line(double x1, double y1, double x2, double y2, int32_t colour);
  void lineTo(double x, double y, int32_t colour);
  void dottedLine(double x1, double y1, double x2, double y2, int32_t colour);
  void box(double x1, double y1, double x2, double y2, int32_t colour);
  void filledBox(double x1, double y1, double x2, double y2, int32_t colour);
  void circle(double cx, double cy, double r, int32_t colour, bool filled = false);
  void arc(double cx, double cy, double r, int32_t colour, double start, double end);
  // Text with its top-left corner at (x, y).
  void text(double x, double y, const std::string& s, int32_t colour);
  double textWidth(const std::string& s) const;
  double textHeight(const std::string& s) const;

  double currentX() const { return curX_; }
  double currentY() const { return curY_; }

  // The persistent image (device pixels), the widget's size.
  const QImage& image() const;

  // A click, and a mouse release with its button and its point in user
  // units.
  std::function<void()> onClick;
  std::function<void(Qt::MouseButton, double, double)> onMouseUp;

  // User units to device pixels and back.
  QPointF toDevice(double x, double y) const { return QPointF(x * sx(), y * sy()); }
  QPointF toUser(const QPointF& device) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double sx() const {
    syncImage();
    return scaleW_ > 0 ? imageSize_.width() / scaleW_ : 1.0;
  }
  double sy() const {
    syncImage();
    return scaleH_ > 0 ? imageSize_.height() / scaleH_ : 1.0;
  }
  void strokeDevice(QPointF a, QPointF b, int32_t colour, bool dotted);
  // The widget is repainted from the image once for all the drawing done
  // until the next paint.
  void changed();

  // The image follows the widget's size, also while the widget is hidden
  // (Qt delivers no resize event to a widget that was never shown); what
  // was drawn stays in the top left corner.
  void syncImage() const {
    if (imageSize_.width() != std::max(1, width()) || imageSize_.height() != std::max(1, height()))
      resizeImage();
  }
  void resizeImage() const;
  // One painter stays open on the image between strokes (opening one per
  // stroke costs more than the stroke); it is closed before the image is
  // read, shown, cleared or replaced. Solid strokes of one colour wait in a
  // batch and go to the painter together when the colour changes or before
  // anything else is painted; each is still drawn as a line of its own, so
  // the pixels are those of one stroke at a time.
  QPainter& painter();
  // The open painter, opened when there is none (and its pen then unknown).
  QPainter& openPainter() const;
  void flushStrokes() const;
  // A stroke of no length: its pixel set in the image itself, after the
  // strokes of other colours drawn before it.
  void markPixel(QPoint at, int32_t colour);
  void endPainting() const;
  // The painter's pen for solid or dotted strokes of this colour, set only
  // when it changes.
  void usePen(QPainter& p, int32_t colour, bool dotted) const;

  mutable QImage image_;
  mutable std::unique_ptr<QPainter> painter_;
  mutable bool penKnown_ = false;  // the painter holds the pen below
  mutable int32_t penColour_ = 0;
  mutable bool penDotted_ = false;
  mutable QSize imageSize_;  // image_.size(), asked for at every stroke
  mutable std::vector<QLine> batchLines_;
  mutable int32_t batchColour_ = 0;
  bool updatePending_ = false;
  double scaleW_ = 0, scaleH_ = 0;  // 0: pixels
  int32_t back_ = kButtonFace;
  double curX_ = 0, curY_ = 0;
};

}  // namespace sw::ui
