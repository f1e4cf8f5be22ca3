// Compares a screenshot of kartini's window at some scale with one at 1x and says where the
// scaled window is not the 1x window made larger:
//   check_scaled_window REFERENCE.png SCALED.png SCALE MAPPED_WIDTHxHEIGHT
// MAPPED is the window's size as the X server reports it. Prints one line per fault and exits 1
// when there is any.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "tests/window/scale/window_geometry.h"
#include "window/window_layout.h"

namespace kartini::window {
namespace {

// How far inside or outside a control's edge a colour sample lies, in 1x pixels: clear of the
// frame's etched border and of the anti-aliased edge of a fractional scale.
constexpr int kSampleMargin = 3;

// Glyphs are hinted at each size on its own, so text is not an exact enlargement; a font of the
// wrong size misses by far more than this.
constexpr double kTextTolerance = 0.06;

int failures = 0;
int colour_samples = 0;

void Fail(const QString& message) {
  std::printf("FAIL: %s\n", qPrintable(message));
  ++failures;
}

QRect ToQRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

QColor ToQColor(Rgb colour) {
  return {colour.red, colour.green, colour.blue};
}

QString Describe(const ControlSpec& control) {
  const std::string_view name = NameOf(control.name);
  return QStringLiteral("%1(%2)")
      .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
      .arg(control.index);
}

// Whose background shows at a 1x point when each control paints its own: the topmost visible
// control there (later controls lie above earlier ones, a frame's buttons above the frame), or
// nothing for the window itself.
const ControlSpec* OwnerAt(QPoint point) {
  const ControlSpec* owner = nullptr;
  for (const ControlSpec& control : kControls) {
    if (control.visible && ToQRect(RectInWindow(control)).contains(point)) {
      owner = &control;
    }
  }
  return owner;
}

// Near each corner inside every visible control, and beyond the middle of each of its edges.
std::vector<QPoint> SamplePoints() {
  std::vector<QPoint> points;
  const QRect client(0, 0, TwipsToPixels(kMainWindow.client_width),
                     TwipsToPixels(kMainWindow.client_height));
  for (const ControlSpec& control : kControls) {
    if (!control.visible) {
      continue;
    }
    const QRect rect = ToQRect(RectInWindow(control));
    const QRect inside =
        rect.adjusted(kSampleMargin, kSampleMargin, -kSampleMargin, -kSampleMargin);
    const QRect outside =
        rect.adjusted(-kSampleMargin, -kSampleMargin, kSampleMargin, kSampleMargin);
    const QPoint middle = rect.center();
    for (const QPoint& point :
         {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight(),
          QPoint(middle.x(), outside.top()), QPoint(middle.x(), outside.bottom()),
          QPoint(outside.left(), middle.y()), QPoint(outside.right(), middle.y())}) {
      if (client.contains(point)) {
        points.push_back(point);
      }
    }
  }
  return points;
}

// A sample tells only where the 1x window shows plain background all around it; captions,
// radio marks and borders are left to the text check.
bool PlainAround(const QImage& image, QPoint point, const QColor& colour) {
  for (int dy = -kSampleMargin + 1; dy < kSampleMargin; ++dy) {
    for (int dx = -kSampleMargin + 1; dx < kSampleMargin; ++dx) {
      const QPoint near = point + QPoint(dx, dy);
      if (!image.rect().contains(near) || image.pixelColor(near) != colour) {
        return false;
      }
    }
  }
  return true;
}

// The device pixel under the centre of a 1x pixel.
QPoint Scaled(QPoint point, double scale) {
  return {static_cast<int>(std::floor((point.x() + 0.5) * scale)),
          static_cast<int>(std::floor((point.y() + 0.5) * scale))};
}

// Every coloured control and the window itself keep their colours where the 1x window shows
// them, so no control has moved, shrunk or slid over another.
void CheckColours(const QImage& reference, const QImage& scaled, double scale) {
  std::map<const ControlSpec*, int> checked;
  for (const QPoint& point : SamplePoints()) {
    const ControlSpec* owner = OwnerAt(point);
    if (owner != nullptr && !owner->background) {
      continue;  // the platform's own colour
    }
    const QColor expected =
        ToQColor(owner != nullptr ? *owner->background : kMainWindow.background);
    if (!PlainAround(reference, point, expected)) {
      continue;
    }
    ++checked[owner];
    ++colour_samples;
    const QPoint device = Scaled(point, scale);
    const QColor found = scaled.pixelColor(device);
    if (found != expected) {
      Fail(QStringLiteral("at %1x, (%2, %3) is %4, not %5 as at (%6, %7) at 1x")
               .arg(scale)
               .arg(device.x())
               .arg(device.y())
               .arg(found.name(), expected.name())
               .arg(point.x())
               .arg(point.y()));
    }
  }
  for (const ControlSpec& control : kControls) {
    if (control.visible && control.background && checked[&control] < 2) {
      Fail(QStringLiteral("%1 shows too little of its colour at 1x to compare")
               .arg(Describe(control)));
    }
  }
  if (checked[nullptr] < 4) {
    Fail(QStringLiteral("the window shows too little of its colour at 1x to compare"));
  }
}

// The smallest rectangle around every pixel of the area that is not its background.
QRect InkBounds(const QImage& image, const QRect& area, const QColor& background) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != background) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

bool Near(int measured, double expected) {
  return std::abs(measured - expected) <= kTextTolerance * expected + 2;
}

// The labels' captions, as the text that shows the font's size most plainly.
void CheckText(const QImage& reference, const QImage& scaled, double scale) {
  for (const ControlSpec& control : kControls) {
    if (control.kind != ControlKind::kLabel) {
      continue;
    }
    const QRect area = ToQRect(RectInWindow(control)).adjusted(1, 1, -1, -1);
    const QRect scaled_area(Scaled(area.topLeft(), scale), Scaled(area.bottomRight(), scale));
    const QColor background = ToQColor(*control.background);
    const QRect ink_1x = InkBounds(reference, area, background);
    const QRect ink = InkBounds(scaled, scaled_area, background);
    if (ink_1x.isEmpty() || ink.isEmpty()) {
      Fail(QStringLiteral("%1 shows no caption").arg(Describe(control)));
      continue;
    }
    if (!Near(ink.width(), ink_1x.width() * scale) ||
        !Near(ink.height(), ink_1x.height() * scale)) {
      Fail(QStringLiteral("%1's caption is %2x%3 at %4x, %5x%6 at 1x")
               .arg(Describe(control))
               .arg(ink.width())
               .arg(ink.height())
               .arg(scale)
               .arg(ink_1x.width())
               .arg(ink_1x.height()));
    }
  }
}

void CheckSize(const QString& what, QSize size, double scale) {
  const double dots_per_inch = kReferenceDotsPerInch * scale;
  const QSize expected(TwipsToPixels(kMainWindow.client_width, dots_per_inch),
                       TwipsToPixels(kMainWindow.client_height, dots_per_inch));
  if (size != expected) {
    Fail(QStringLiteral("%1 is %2x%3, not %4x%5")
             .arg(what)
             .arg(size.width())
             .arg(size.height())
             .arg(expected.width())
             .arg(expected.height()));
  }
}

}  // namespace
}  // namespace kartini::window

int main(int argc, char* argv[]) {
  using namespace kartini::window;
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: check_scaled_window REFERENCE.png SCALED.png SCALE MAPPED_WIDTHxHEIGHT\n");
    return 2;
  }
  const QImage reference(QString::fromLocal8Bit(argv[1]));
  const QImage scaled(QString::fromLocal8Bit(argv[2]));
  bool is_number = false;
  const double scale = QString::fromLocal8Bit(argv[3]).toDouble(&is_number);
  const QStringList mapped = QString::fromLocal8Bit(argv[4]).split(QLatin1Char('x'));
  if (reference.isNull() || scaled.isNull() || !is_number || scale < 1 || mapped.size() != 2) {
    std::fprintf(stderr, "check_scaled_window: unreadable picture or argument\n");
    return 2;
  }
  CheckSize(QStringLiteral("the mapped window"), QSize(mapped[0].toInt(), mapped[1].toInt()),
            scale);
  CheckSize(QStringLiteral("the 1x picture"), reference.size(), 1);
  CheckSize(QStringLiteral("the scaled picture"), scaled.size(), scale);
  if (failures == 0) {
    CheckColours(reference, scaled, scale);
    CheckText(reference, scaled, scale);
  }
  std::printf("%s at %gx (%d colour samples)\n", failures == 0 ? "as at 1x" : "differs from 1x",
              scale, colour_samples);
  return failures == 0 ? 0 : 1;
}
