#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "platform/colour.h"

namespace sw::ui {

namespace {

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The pixel of a device coordinate across a picture `n` pixels wide: its
// floor, except that the far edge itself (n, up to the rounding of the scale)
// is the last pixel.
int pixelOf(double d, int n) {
  const double cell = std::floor(d);
  if (cell == n && d - n <= 1e-9 * n) return n - 1;
  return static_cast<int>(cell);
}

// Liang-Barsky: clip the segment a-b to the rectangle; false when nothing
// of it is inside.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  // Each turn tests one edge: left, right, top, bottom. Negative p means the segment enters across
  // that edge and raises t0; positive p means it leaves and lowers t1. For x from -50 to 150
  // against edges -2 and 102, t0 = 48/200 = 0.24 and t1 = 152/200 = 0.76, which puts the ends at
  // -2 and 102.
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // Parallel to this edge: outside it the whole segment is lost, otherwise the edge sets no
      // limit.
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  // Both ends are computed from the old a, so it is kept before a is overwritten.
  const QPointF a0 = a;
  a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
  b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
  return true;
}

}  // namespace

QPolygonF ArcPoints(double cx, double cy, double r, double start, double end,
                    double pixelsPerUnit) {
  QPolygonF pts;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !std::isfinite(start) ||
      !std::isfinite(end)) {
    return pts;
  }
  r = std::fabs(r);
  double sweep = end - start;
  // Adds just enough whole turns to make the sweep non-negative. From 3 pi/2 to pi/2 the sweep is
  // -pi, one turn is added and the arc runs over pi.
  if (sweep < 0) sweep += kTwoPi * std::ceil(-sweep / kTwoPi);
  if (sweep > kTwoPi) sweep = kTwoPi;
  const double rPx = r * std::fabs(pixelsPerUnit);
  // Steps of at most a quarter pixel off the circle, never more than 4096.
  constexpr int kMaxSegments = 4096;
  int n = 1;
  if (rPx > 0.25 && sweep > 0) {
    // A chord over angle d lies r(1 - cos(d/2)) off the circle at its middle; setting that to 0.25
    // pixel gives this step. For a radius of 100 pixels the step is about 0.1414, so a full circle
    // takes 45 segments.
    double dTheta = 2 * arcCosine(1 - 0.25 / rPx);
    // Past about 1e15 px, 1 - 0.25 / rPx rounds to 1 and the step to 0; the
    // small-angle form of the same step stays positive.
    if (!(dTheta > 0)) dTheta = 2 * squareRoot(0.5 / rPx);
    // Compared as a double before the cast, since a huge count would not fit an int.
    const double want = std::ceil(sweep / dTheta);
    n = want < kMaxSegments ? std::max(1, static_cast<int>(want)) : kMaxSegments;
  }
  pts.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double t = start + sweep * i / n;
    // The sine is subtracted because y grows downwards, which makes rising angles run
    // counter-clockwise on screen.
    pts << QPointF(cx + r * cosine(t), cy - r * sine(t));
  }
  return pts;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::ClickFocus);  // a click commits the box being edited
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(fromBgr(back_));
  imageSize_ = image_.size();
}

// Affects later calls only: pixels already drawn are not rescaled, and the current point keeps its
// user coordinates.
void PictureBox::setScale(double scaleWidth, double scaleHeight) {
  scaleW_ = scaleWidth;
  scaleH_ = scaleHeight;
}

PictureBox::~PictureBox() { endPainting(); }

QPainter& PictureBox::painter() {
  syncImage();
  flushStrokes();
  return openPainter();
}

QPainter& PictureBox::openPainter() const {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    penKnown_ = false;
  }
  return *painter_;
}

void PictureBox::usePen(QPainter& p, int32_t colour, bool dotted) const {
  if (penKnown_ && penColour_ == colour && penDotted_ == dotted) return;
  QPen pen(fromBgr(colour));
  pen.setWidth(0);  // cosmetic: one device pixel at any scale
  pen.setCosmetic(true);
  if (dotted) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  penKnown_ = true;
  penColour_ = colour;
  penDotted_ = dotted;
}

void PictureBox::flushStrokes() const {
  if (batchLines_.empty()) return;
  QPainter& p = openPainter();
  usePen(p, batchColour_, false);
  p.drawLines(batchLines_.data(), static_cast<int>(batchLines_.size()));
  batchLines_.clear();
}

void PictureBox::markPixel(QPoint at, int32_t colour) {
  // What the painter's one-pixel pen leaves there: the opaque colour.
  if (colour != batchColour_) flushStrokes();
  if (at.x() < 0 || at.y() < 0 || at.x() >= imageSize_.width() || at.y() >= imageSize_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(at.y()))[at.x()] = fromBgr(colour).rgb();
}

void PictureBox::endPainting() const {
  flushStrokes();
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

void PictureBox::changed() {
  if (updatePending_) return;
  updatePending_ = true;
  update();
}

void PictureBox::resizeImage() const {
  const QSize want(std::max(1, width()), std::max(1, height()));
  endPainting();
  QImage next(want, QImage::Format_RGB32);
  next.fill(fromBgr(back_));
  QPainter p(&next);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = next;
  imageSize_ = want;
}

const QImage& PictureBox::image() const {
  syncImage();
  endPainting();
  return image_;
}

QPointF PictureBox::toUser(const QPointF& d) const { return QPointF(d.x() / sx(), d.y() / sy()); }

// Nothing is repainted here; the colour shows at the next Cls, or in the area added when the image
// grows.
void PictureBox::setBackColour(int32_t bgr) { back_ = bgr; }

void PictureBox::Cls() {
  // Strokes still waiting would be painted over.
  batchLines_.clear();
  syncImage();
  endPainting();
  image_.fill(fromBgr(back_));
  curX_ = curY_ = 0;
  changed();
}

// Segments are clipped to the picture before they reach the painter, whose
// integer rasteriser misdraws coordinates far outside it.
void PictureBox::strokeDevice(QPointF a, QPointF b, int32_t colour, bool dotted) {
  if (!finite(a) || !finite(b)) return;
  syncImage();
  // A point lands in the pixel that contains it: pixel (i, j) covers
  // [i, i+1) x [j, j+1) of the device frame, and the last column and row
  // also hold the far edges, so the whole scale (0 to the scale width and
  // height) lies inside the picture.
  auto pixel = [this](QPointF q) {
    return QPoint(pixelOf(q.x(), imageSize_.width()), pixelOf(q.y(), imageSize_.height()));
  };
  const QRectF bounds(-2, -2, imageSize_.width() + 4, imageSize_.height() + 4);
  // QRectF::contains, edges included.
  const double right = bounds.right(), bottom = bounds.bottom();
  auto inside = [&](QPointF q) { return q.x() >= -2 && q.x() <= right && q.y() >= -2 && q.y() <= bottom; };
  const bool point = inside(a) && inside(b) && pixel(a) == pixel(b);
  if (!point && !clipSegment(a, b, bounds)) return;
  if (dotted) {
    // A dotted line starts its own dot pattern: drawn alone.
    QPainter& p = painter();
    usePen(p, colour, true);
    if (point) {
      p.drawPoint(pixel(a));
    } else {
      p.drawLine(pixel(a), pixel(b));
    }
  } else {
    if (point) {
      markPixel(pixel(a), colour);  // a stroke of no length marks its pixel
    } else {
      if (colour != batchColour_) flushStrokes();
      batchColour_ = colour;
      batchLines_.emplace_back(pixel(a), pixel(b));
    }
  }
  changed();
}

void PictureBox::line(double x1, double y1, double x2, double y2, int32_t colour) {
  strokeDevice(toDevice(x1, y1), toDevice(x2, y2), colour, false);
  curX_ = x2;
  curY_ = y2;
}

void PictureBox::lineTo(double x, double y, int32_t colour) {
  line(curX_, curY_, x, y, colour);
}

void PictureBox::dottedLine(double x1, double y1, double x2, double y2, int32_t colour) {
  strokeDevice(toDevice(x1, y1), toDevice(x2, y2), colour, true);
  curX_ = x2;
  curY_ = y2;
}

void PictureBox::box(double x1, double y1, double x2, double y2, int32_t colour) {
  const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
  strokeDevice(a, QPointF(b.x(), a.y()), colour, false);
  strokeDevice(QPointF(b.x(), a.y()), b, colour, false);
  strokeDevice(b, QPointF(a.x(), b.y()), colour, false);
  strokeDevice(QPointF(a.x(), b.y()), a, colour, false);
  curX_ = x2;
  curY_ = y2;
}

void PictureBox::filledBox(double x1, double y1, double x2, double y2, int32_t colour) {
  const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
  if (!finite(a) || !finite(b)) return;
  QRectF r = QRectF(a, b).normalized();
  r = r.intersected(QRectF(-1, -1, image_.width() + 2, image_.height() + 2));
  if (!r.isEmpty()) {
    QPainter& p = painter();
    // Whole pixels, the right and bottom edges included like the outline.
    const QRect px(QPoint(static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top()))),
                   QPoint(static_cast<int>(std::floor(r.right())), static_cast<int>(std::floor(r.bottom()))));
    p.fillRect(px, fromBgr(colour));
  }
  curX_ = x2;
  curY_ = y2;
  changed();
}

void PictureBox::circle(double cx, double cy, double r, int32_t colour, bool filled) {
  const double ppu = std::max(sx(), sy());
  QPolygonF user = ArcPoints(cx, cy, r, 0, kTwoPi, ppu);
  QPolygonF dev;
  for (const QPointF& u : user) dev << toDevice(u.x(), u.y());
  if (filled && dev.size() > 2) {
    QPainter& p = painter();
    p.setPen(Qt::NoPen);
    penKnown_ = false;
    p.setBrush(fromBgr(colour));
    p.drawPolygon(dev);
    p.setBrush(Qt::NoBrush);
  }
  for (int i = 1; i < dev.size(); ++i) strokeDevice(dev[i - 1], dev[i], colour, false);
  curX_ = cx;
  curY_ = cy;
  changed();
}

void PictureBox::arc(double cx, double cy, double r, int32_t colour, double start, double end) {
  const double kx = sx(), ky = sy();
  const QPolygonF user = ArcPoints(cx, cy, r, start, end, std::max(kx, ky));
  // toDevice, with the scale read once for the whole arc.
  auto device = [&](const QPointF& u) { return QPointF(u.x() * kx, u.y() * ky); };
  for (int i = 1; i < user.size(); ++i) strokeDevice(device(user[i - 1]), device(user[i]), colour, false);
  curX_ = cx;
  curY_ = cy;
}

void PictureBox::text(double x, double y, const std::string& s, int32_t colour) {
  const QPointF at = toDevice(x, y);
  if (!finite(at)) return;
  QPainter& p = painter();
  p.setPen(fromBgr(colour));
  penKnown_ = false;
  p.setFont(font());
  const QFontMetricsF fm(font());
  p.drawText(QPointF(at.x(), at.y() + fm.ascent()), QString::fromStdString(s));
  curX_ = x;
  curY_ = y + textHeight(s);
  changed();
}

double PictureBox::textWidth(const std::string& s) const {
  return QFontMetricsF(font()).horizontalAdvance(QString::fromStdString(s)) / sx();
}
// Depends on the font alone, which is why the string is not used.
double PictureBox::textHeight(const std::string&) const {
  return QFontMetricsF(font()).height() / sy();
}

void PictureBox::paintEvent(QPaintEvent*) {
  updatePending_ = false;
  syncImage();
  endPainting();
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  syncImage();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  const QPointF u = toUser(event->position());
  // Runs for every button, even when the release falls outside the widget, and before onClick.
  // onClick needs the left button and a point inside.
  if (onMouseUp) onMouseUp(event->button(), u.x(), u.y());
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) {
    onClick();
  }
}

}  // namespace sw::ui
