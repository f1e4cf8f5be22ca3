// What the Linux desktop says about its look, read where GTK reads it: the GTK_THEME variable,
// and GNOME's settings (the high-contrast switch of org.gnome.desktop.a11y.interface, the
// gtk-theme of org.gnome.desktop.interface) as the desktop's settings portal
// (org.freedesktop.portal.Settings, on the session bus) hands them out, without GTK and without
// touching the settings' store: the program writes nothing. The toolkit's own GTK platform theme
// hands the program an ordinary palette under a high-contrast theme, and tells it of no change of
// these settings, so the program asks itself; the portal reports each change while the program
// runs. Without a session bus or a portal, only the variable counts.
#pragma once

#include <QObject>
#include <QString>

#include "window/high_contrast.h"

class QDBusVariant;

namespace kartini::window::qt {

class DesktopLookReader : public QObject {
  Q_OBJECT

 public:
  explicit DesktopLookReader(QObject* parent = nullptr);

  HighContrast Asked() const { return HighContrastAskedFor(look_); }

 Q_SIGNALS:
  // The desktop now asks for another contrast.
  void HighContrastChanged();

 private Q_SLOTS:
  void onSettingChanged(const QString& name_space, const QString& key, const QDBusVariant& value);

 private:
  DesktopLook look_;
};

}  // namespace kartini::window::qt
