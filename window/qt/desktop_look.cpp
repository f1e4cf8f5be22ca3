#include "window/qt/desktop_look.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLatin1String>
#include <QVariant>
#include <QtGlobal>
#include <optional>
#include <utility>

namespace kartini::window::qt {

namespace {

const QLatin1String kPortalService("org.freedesktop.portal.Desktop");
const QLatin1String kPortalPath("/org/freedesktop/portal/desktop");
const QLatin1String kSettingsInterface("org.freedesktop.portal.Settings");
const QLatin1String kAccessibility("org.gnome.desktop.a11y.interface");
const QLatin1String kHighContrastKey("high-contrast");
const QLatin1String kInterface("org.gnome.desktop.interface");
const QLatin1String kGtkThemeKey("gtk-theme");

// How long the window waits for the portal at its start, which the bus may first have to start.
constexpr int kPortalPatienceMs = 2000;

// The portal's Read wraps the value in a variant more than once; what is inside.
QVariant Unwrapped(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = value.value<QDBusVariant>().variant();
  }
  return value;
}

// A setting as the portal reads it; nothing where there is no portal (and then `no_portal`) or no
// such setting.
std::optional<QVariant> ReadSetting(const QDBusConnection& bus, const QString& name_space,
                                    const QString& key, bool& no_portal) {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                     kSettingsInterface, QStringLiteral("Read"));
  call << name_space << key;
  const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalPatienceMs);
  no_portal = QDBusError(reply).type() == QDBusError::ServiceUnknown;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return std::nullopt;
  }
  return Unwrapped(reply.arguments().constFirst());
}

// Whether the value, once unwrapped, is one of the setting's: a boolean for the switch, a string
// for the theme.
void Take(DesktopLook& look, const QString& name_space, const QString& key, const QVariant& value) {
  if (name_space == kAccessibility && key == kHighContrastKey &&
      value.userType() == QMetaType::Bool) {
    look.high_contrast_switch = value.toBool();
  } else if (name_space == kInterface && key == kGtkThemeKey &&
             value.userType() == QMetaType::QString) {
    look.gtk_theme_setting = value.toString().toStdString();
  }
}

}  // namespace

DesktopLookReader::DesktopLookReader(QObject* parent) : QObject(parent) {
  look_.gtk_theme_variable = qEnvironmentVariable("GTK_THEME").toStdString();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    return;
  }
  // Listening first, so that no change between the reads and the listening is missed.
  bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
              this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  for (const auto& [name_space, key] :
       {std::pair(kAccessibility, kHighContrastKey), std::pair(kInterface, kGtkThemeKey)}) {
    bool no_portal = false;
    if (const std::optional<QVariant> value = ReadSetting(bus, name_space, key, no_portal)) {
      Take(look_, name_space, key, *value);
    } else if (no_portal) {
      break;  // none on this desktop: the next setting would not be read either
    }
  }
}

void DesktopLookReader::onSettingChanged(const QString& name_space, const QString& key,
                                         const QDBusVariant& value) {
  const HighContrast before = Asked();
  Take(look_, name_space, key, Unwrapped(value.variant()));
  if (Asked() != before) {
    Q_EMIT HighContrastChanged();
  }
}

}  // namespace kartini::window::qt
