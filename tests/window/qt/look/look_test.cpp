// What the window shows on a real screen, read back from its pixels at the screen's dpi: every
// caption whole and readable, the colours of the window table exact, whatever the desktop theme;
// and, while the desktop asks for high contrast, two colours instead of the table's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QGroupBox>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>

#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "window/contrast.h"
#include "window/high_contrast.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace {

constexpr int kPainters = static_cast<int>(kartini::catalogue::kPainterCount);

namespace window = kartini::window;
using kartini::window::qt::MainWindow;

const QColor kWindowColour(192, 192, 255);
const QColor kLabelColour(255, 192, 128);
const QColor kPainterColour(128, 255, 128);

// The field colour of the high contrast the run's desktop asks for
// (KARTINI_EXPECT_HIGH_CONTRAST: black-on-white or white-on-black); nothing for the table's.
struct HighContrastLook {
  QColor field;
};
std::optional<HighContrastLook> ExpectedHighContrast() {
  const QString asked = qEnvironmentVariable("KARTINI_EXPECT_HIGH_CONTRAST");
  if (asked == QLatin1String("black-on-white")) {
    return HighContrastLook{Qt::white};
  }
  if (asked == QLatin1String("white-on-black")) {
    return HighContrastLook{Qt::black};
  }
  return std::nullopt;
}

// What a colour of the table shows as: itself, or under high contrast the field.
QColor Shown(const QColor& table_colour) {
  const std::optional<HighContrastLook> high_contrast = ExpectedHighContrast();
  return high_contrast ? high_contrast->field : table_colour;
}

// How well text reads at least: under high contrast 7:1, else 4.5:1.
double TextContrast() {
  return ExpectedHighContrast() ? window::kHighContrastText : window::kTextContrast;
}

// The contrast ratio of two colours as readability guidelines define it, from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  return window::ContrastRatio(window::Colour{a.redF(), a.greenF(), a.blueF()},
                               window::Colour{b.redF(), b.greenF(), b.blueF()});
}

int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

// The strongest contrast any pixel in the area makes with the background: that of the text's
// own colour where a glyph's stem covers whole pixels.
double InkContrast(const QImage& shot, const QRect& area, const QColor& background) {
  double best = 1.0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, Contrast(shot.pixelColor(x, y), background));
    }
  }
  return best;
}

// The colour most pixels of the area have.
QColor CommonColour(const QImage& shot, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++counts[shot.pixel(x, y)];
    }
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return QColor::fromRgb(most->first);
}

std::string Describe(const QColor& colour) {
  return colour.name().toStdString();
}

class LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // The window as it is painted, in the screen's own pixels.
  QImage Shot() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // A rectangle of a control, in the pixels of a shot: the smallest that covers it.
  QRect InShot(const QWidget* control, const QRect& rect) const {
    const double ratio = window->devicePixelRatioF();
    const QPoint origin = control->mapTo(window.get(), rect.topLeft());
    const QRectF scaled(QPointF(origin) * ratio, QSizeF(rect.size()) * ratio);
    return scaled.toAlignedRect().intersected(QRect(QPoint(0, 0), Shot().size()));
  }

  // A point of a control, in the pixels of a shot.
  QPoint InShot(const QWidget* control, QPoint point) const {
    const double ratio = window->devicePixelRatioF();
    const QPointF centre =
        (QPointF(control->mapTo(window.get(), point)) + QPointF(0.5, 0.5)) * ratio;
    return {static_cast<int>(centre.x()), static_cast<int>(centre.y())};
  }

  // Where a painter button draws its caption, or its round mark.
  QRect ButtonPart(const QRadioButton* button, QStyle::SubElement part) const {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return InShot(button, button->style()->subElementRect(part, &option, button));
  }

  QRect FrameCaption() const {
    const QGroupBox* frame = window->Frame1();
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return InShot(frame, frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, frame));
  }

  std::unique_ptr<MainWindow> window;
};

// The environment gave the theme the test asks for; otherwise the dark runs would prove nothing.
TEST_F(LookTest, TheDesktopThemeIsTheOneAskedFor) {
  const bool dark_asked = qEnvironmentVariableIsSet("KARTINI_EXPECT_DARK_THEME");
  const QColor base = QApplication::palette().color(QPalette::Base);
  EXPECT_EQ(base.lightness() < 128, dark_asked) << "the platform's field colour " << Describe(base);
  // Under high contrast the window shows its own field colour; otherwise the table's.
  EXPECT_EQ(Describe(window->palette().color(QPalette::Window)), Describe(Shown(kWindowColour)));
}

// Each button stands 16 pixels below the one above but is 19 tall: none may erase the lowest
// pixels of the caption above it. Every pixel of ink of a caption drawn with the other buttons
// hidden is there, as it was, with all of them shown.
TEST_F(LookTest, EveryPainterCaptionIsDrawnWhole) {
  const QImage together = Shot();
  for (int k = 0; k < kPainters; ++k) {
    for (int other = 0; other < kPainters; ++other) {
      window->Option1(other)->setVisible(other == k);
    }
    const QImage alone = Shot();
    for (int other = 0; other < kPainters; ++other) {
      window->Option1(other)->setVisible(true);
    }
    const QRect caption = ButtonPart(window->Option1(k), QStyle::SE_RadioButtonContents);
    int ink = 0;
    int lost = 0;
    QPoint first_lost;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
      for (int x = caption.left(); x <= caption.right(); ++x) {
        const QColor drawn = alone.pixelColor(x, y);
        if (Distance(drawn, Shown(kPainterColour)) < 120) {
          continue;
        }
        ++ink;
        if (Distance(together.pixelColor(x, y), drawn) > 60) {
          if (lost++ == 0) {
            first_lost = QPoint(x, y);
          }
        }
      }
    }
    EXPECT_GT(ink, 20) << "no caption found on button " << k;
    EXPECT_EQ(lost, 0) << "button " << k << " (" << window->Option1(k)->text().toStdString()
                       << ") loses " << lost << " of " << ink << " ink pixels, the first at "
                       << first_lost.x() << "," << first_lost.y();
  }
}

// The colours of the table reach the screen exactly, beside the captions; under high contrast the
// field's colour takes the place of each.
void ExpectTheTablesColours(const QImage& shot, const MainWindow& window,
                            const std::function<QPoint(const QWidget*, QPoint)>& in_shot,
                            const std::function<QColor(const QColor&)>& shown) {
  struct Sample {
    std::string where;
    const QWidget* control;
    QPoint point;
    QColor colour;
  };
  std::vector<Sample> samples = {
      {"window, top right", &window, {455, 10}, kWindowColour},
      {"window, bottom left", &window, {3, 318}, kWindowColour},
      {"Label1(0), left end", window.Label1(0), {3, 3}, kLabelColour},
      {"Label1(1), right end", window.Label1(1), {221, 21}, kLabelColour},
      {"Frame1, right of the buttons", window.Frame1(), {204, 150}, kWindowColour},
  };
  for (int k = 0; k < kPainters; ++k) {
    // The right end of each button, in its upper 16 pixels and in the 3 it shares with the
    // next one.
    samples.push_back(
        {"Option1(" + std::to_string(k) + ")", window.Option1(k), {188, 8}, kPainterColour});
    samples.push_back({"Option1(" + std::to_string(k) + "), lowest rows",
                       window.Option1(k),
                       {190, 17},
                       kPainterColour});
  }
  for (const Sample& sample : samples) {
    const QPoint at = in_shot(sample.control, sample.point);
    EXPECT_EQ(Describe(shot.pixelColor(at)), Describe(shown(sample.colour)))
        << sample.where << " at " << at.x() << "," << at.y();
  }
}

TEST_F(LookTest, TheTablesColoursReachTheScreen) {
  ExpectTheTablesColours(
      Shot(), *window,
      [this](const QWidget* control, QPoint point) { return InShot(control, point); }, Shown);
}

// Text on the colours the table fixes stands out from them as readable text must (4.5:1), in
// any desktop theme; under high contrast, on the field that replaces them, at 7:1.
TEST_F(LookTest, EveryCaptionOnAFixedColourIsReadable) {
  const QImage shot = Shot();
  for (const QLabel* label : {window->Label1(0), window->Label1(1)}) {
    const double contrast = InkContrast(shot, InShot(label, label->rect()), Shown(kLabelColour));
    EXPECT_GE(contrast, TextContrast()) << label->text().toStdString();
  }
  EXPECT_GE(InkContrast(shot, FrameCaption(), Shown(kWindowColour)), TextContrast())
      << "the frame's caption";
  for (int k = 0; k < kPainters; ++k) {
    const QRadioButton* button = window->Option1(k);
    const double contrast = InkContrast(shot, ButtonPart(button, QStyle::SE_RadioButtonContents),
                                        Shown(kPainterColour));
    EXPECT_GE(contrast, TextContrast()) << button->text().toStdString();
  }
}

// The list and the text box take the platform's colours, text and field together; under high
// contrast the high-contrast field, with text at 7:1.
TEST_F(LookTest, TheListAndTheTextBoxAreReadable) {
  const QImage shot = Shot();
  const std::optional<HighContrastLook> high_contrast = ExpectedHighContrast();
  const QListWidget* list = window->List1(0);
  const QRect first_title = InShot(list->viewport(), list->visualItemRect(list->item(0)));
  const QColor list_field = CommonColour(shot, first_title);
  EXPECT_GE(InkContrast(shot, first_title, list_field), TextContrast())
      << "list field " << Describe(list_field);

  const QPlainTextEdit* box = window->Text1(0);
  const QRect lines = InShot(box->viewport(), box->viewport()->rect());
  const QColor box_field = CommonColour(shot, lines);
  EXPECT_GE(InkContrast(shot, lines, box_field), TextContrast())
      << "text box field " << Describe(box_field);
  if (high_contrast) {
    EXPECT_EQ(Describe(list_field), Describe(high_contrast->field));
    EXPECT_EQ(Describe(box_field), Describe(high_contrast->field));
  }
}

// The mark of the chosen painter shows: the middle of its round mark differs plainly (3:1, as
// for any visible part of a control) from that of a button that is not chosen.
TEST_F(LookTest, TheChosenPaintersMarkIsVisible) {
  window->Option1(3)->click();
  ASSERT_TRUE(window->Option1(3)->isChecked());
  const QImage shot = Shot();
  const QPoint chosen = ButtonPart(window->Option1(3), QStyle::SE_RadioButtonIndicator).center();
  const QPoint other = ButtonPart(window->Option1(5), QStyle::SE_RadioButtonIndicator).center();
  const QColor mark = shot.pixelColor(chosen);
  const QColor empty = shot.pixelColor(other);
  EXPECT_GE(Contrast(mark, empty), window::kIndicatorContrast)
      << Describe(mark) << " on " << Describe(empty);
  // The mark's surroundings: the mark's ring and field against the painter colour.
  EXPECT_GE(InkContrast(shot, ButtonPart(window->Option1(5), QStyle::SE_RadioButtonIndicator),
                        Shown(kPainterColour)),
            window::kIndicatorContrast);
}

// Whether the list has the keyboard focus shows on its selected title, in light and dark themes
// and at every scale. Without the focus a quiet highlight, a fill that stands out 3:1 from the
// field around it (the painter's titles, picked out while the keyboard stays on the painters); with
// the focus a strong one, that stands out 3:1 from the field and from the quiet one. The title
// reads at 4.5:1 on either. Under high contrast the fill is the same with the focus or without it,
// the title on it reads at 7:1, and the focus shows as a frame inside the title whose every pixel
// stands out 3:1 from the fill. Measured on the pixels of the selected row and of the unselected
// row above it. KARTINI_LOOK_SHOTS=FOLDER keeps the two shots, to look at.
TEST_F(LookTest, TheListShowsWhetherItHasTheKeyboardFocus) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QListWidget* list = window->List1(0);
  window->Option1(15)->click();  // Goya: his last title is selected, the focus stays put
  const int selected = window->SelectedPosition();
  ASSERT_GT(selected, 0);
  list->scrollToItem(list->item(selected));
  const QRect row = InShot(list->viewport(), list->visualItemRect(list->item(selected)));
  const QRect above = InShot(list->viewport(), list->visualItemRect(list->item(selected - 1)));
  const std::optional<HighContrastLook> high_contrast = ExpectedHighContrast();
  const auto keep = [&high_contrast](const QImage& shot, const char* name) {
    const QString folder = qEnvironmentVariable("KARTINI_LOOK_SHOTS");
    if (!folder.isEmpty()) {
      const char* look =
          high_contrast
              ? (high_contrast->field == Qt::white ? "black-on-white" : "white-on-black")
              : (qEnvironmentVariableIsSet("KARTINI_EXPECT_DARK_THEME") ? "dark" : "light");
      shot.save(QStringLiteral("%1/list-%2-%3x-%4.png")
                    .arg(folder, QLatin1String(name))
                    .arg(shot.width() / 461.0)
                    .arg(QLatin1String(look)));
    }
  };

  ASSERT_FALSE(list->hasFocus());
  const QImage without = Shot();
  keep(without, "without-focus");
  const QColor field = CommonColour(without, above);
  const QColor quiet = CommonColour(without, row);
  EXPECT_GE(InkContrast(without, row, quiet), TextContrast()) << "title on " << Describe(quiet);
  EXPECT_GE(Contrast(quiet, field), window::kIndicatorContrast)
      << "the selection without the focus " << Describe(quiet) << " beside the field "
      << Describe(field);

  list->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }));
  const QImage with = Shot();
  keep(with, "with-focus");
  const QColor strong = CommonColour(with, row);
  EXPECT_EQ(Describe(CommonColour(with, above)), Describe(field)) << "the field stays";
  EXPECT_GE(InkContrast(with, row, strong), TextContrast()) << "title on " << Describe(strong);
  EXPECT_GE(Contrast(strong, field), window::kIndicatorContrast)
      << Describe(strong) << " beside the field " << Describe(field);
  if (!high_contrast) {
    EXPECT_GE(Contrast(strong, quiet), window::kIndicatorContrast)
        << Describe(strong) << " against the selection without the focus " << Describe(quiet);
  } else {
    EXPECT_EQ(Describe(strong), Describe(quiet)) << "the selection's fill stays";
    // The frame: a line of pixels along each edge of the row as the list shows it, just inside
    // it, that stand out 3:1 from the fill; the title's ink does not reach the row's top and
    // bottom lines.
    const QRect shown = row.intersected(InShot(list->viewport(), list->viewport()->rect()));
    const double ratio = window->devicePixelRatioF();
    const int inset = static_cast<int>(std::ceil(ratio));
    const auto framed = [&](int x, int y) {
      return Contrast(with.pixelColor(x, y), quiet) >= window::kIndicatorContrast;
    };
    // Whether a pixel from (x0, y0) to (x1, y1) is the frame's.
    const auto framed_between = [&](int x0, int y0, int x1, int y1) {
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          if (framed(x, y)) {
            return true;
          }
        }
      }
      return false;
    };
    const int reach = 2 * inset;
    for (int x = shown.left() + reach; x <= shown.right() - reach; ++x) {
      ASSERT_TRUE(framed_between(x, shown.top(), x, shown.top() + reach))
          << "no focus frame at the top, x " << x;
      ASSERT_TRUE(framed_between(x, shown.bottom() - reach, x, shown.bottom()))
          << "no focus frame at the bottom, x " << x;
    }
    for (int y = shown.top() + reach; y <= shown.bottom() - reach; ++y) {
      ASSERT_TRUE(framed_between(shown.left(), y, shown.left() + reach, y))
          << "no focus frame on the left, y " << y;
      ASSERT_TRUE(framed_between(shown.right() - reach, y, shown.right(), y))
          << "no focus frame on the right, y " << y;
    }
  }

  // And back: the focus on the text box, the quiet selection again.
  window->Text1(0)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([list] { return !list->hasFocus(); }));
  const QImage again = Shot();
  EXPECT_EQ(Describe(CommonColour(again, row)), Describe(quiet));
  EXPECT_EQ(again.copy(row), without.copy(row)) << "the row as it was without the focus";
}

// Under high contrast not one pixel of the window keeps a colour of the table, nor comes near one,
// with a painter chosen and the focus in the list.
TEST_F(LookTest, UnderHighContrastNoPixelHasTheTablesColours) {
  if (!ExpectedHighContrast()) {
    GTEST_SKIP() << "the desktop asks for no high contrast";
  }
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Option1(9)->click();
  window->List1(0)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([this] { return window->List1(0)->hasFocus(); }));
  const QImage shot = Shot();
  int near = 0;
  QPoint first;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      for (const QColor& table : {kWindowColour, kLabelColour, kPainterColour}) {
        if (Distance(pixel, table) <= 48 && near++ == 0) {
          first = QPoint(x, y);
        }
      }
    }
  }
  EXPECT_EQ(near, 0) << "pixels of or near the table's colours, the first at " << first.x() << ","
                     << first.y() << ": " << Describe(shot.pixelColor(first));
}

// While the program runs, the desktop's high-contrast switch turned off brings the table's colours
// back, and turned on again the high-contrast ones (KARTINI_HIGH_CONTRAST_SWITCH: the run's
// desktop has its switch on, in a settings store of its own).
TEST_F(LookTest, FollowsTheDesktopsHighContrastSwitch) {
  if (!qEnvironmentVariableIsSet("KARTINI_HIGH_CONTRAST_SWITCH")) {
    GTEST_SKIP() << "the run's desktop has no switch of its own to turn";
  }
  const std::optional<HighContrastLook> high_contrast = ExpectedHighContrast();
  ASSERT_TRUE(high_contrast);
  const auto turn = [](bool on) {
    return QProcess::execute(
        QStringLiteral("gsettings"),
        {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.a11y.interface"),
         QStringLiteral("high-contrast"), on ? QStringLiteral("true") : QStringLiteral("false")});
  };
  const auto window_colour = [this] { return window->palette().color(QPalette::Window); };
  const auto in_shot = [this](const QWidget* control, QPoint point) {
    return InShot(control, point);
  };
  ASSERT_EQ(window_colour(), high_contrast->field);

  ASSERT_EQ(turn(false), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_colour() == kWindowColour; }, 10000));
  QTest::qWait(100);
  ExpectTheTablesColours(Shot(), *window, in_shot, [](const QColor& colour) { return colour; });

  ASSERT_EQ(turn(true), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_colour() == high_contrast->field; }, 10000));
  QTest::qWait(100);
  ExpectTheTablesColours(Shot(), *window, in_shot,
                         [&](const QColor& /*colour*/) { return high_contrast->field; });
}

}  // namespace
