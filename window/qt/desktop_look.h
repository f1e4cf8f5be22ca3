// What the Linux desktop says about its look, read where GTK reads it: the GTK_THEME variable, and
// GNOME's settings (the high-contrast switch of org.gnome.desktop.a11y.interface, the gtk-theme of
// org.gnome.desktop.interface) through GSettings, without GTK. The toolkit's own GTK platform
// theme hands the program an ordinary palette under a high-contrast theme, so the program asks
// itself. A change of either setting while the program runs, which the settings' store reports
// over the session bus, is told at once. Where the settings are not installed, only the variable
// counts.
#pragma once

#include <QObject>
#include <memory>

#include "window/high_contrast.h"

namespace kartini::window::qt {

class DesktopLookReader : public QObject {
  Q_OBJECT

 public:
  explicit DesktopLookReader(QObject* parent = nullptr);
  ~DesktopLookReader() override;

  HighContrast Asked() const { return asked_; }

 Q_SIGNALS:
  // The desktop now asks for another contrast.
  void HighContrastChanged();

 private:
  struct Settings;
  DesktopLook Read() const;
  void SettingChanged();

  std::unique_ptr<Settings> settings_;
  HighContrast asked_ = HighContrast::kOff;
};

}  // namespace kartini::window::qt
