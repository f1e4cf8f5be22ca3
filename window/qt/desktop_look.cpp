#include "window/qt/desktop_look.h"

#include <QtGlobal>
#include <utility>
#include <vector>

// GLib's headers name a structure member "signals", a word the toolkit defines for itself.
#undef signals
#include <gio/gio.h>

namespace kartini::window::qt {

namespace {

constexpr const char* kAccessibilitySchema = "org.gnome.desktop.a11y.interface";
constexpr const char* kHighContrastKey = "high-contrast";
constexpr const char* kInterfaceSchema = "org.gnome.desktop.interface";
constexpr const char* kGtkThemeKey = "gtk-theme";

// The settings of the schema when it is installed with the key; GSettings ends the program on a
// schema it does not know, so it is looked up first.
GSettings* SettingsWithKey(const char* schema_id, const char* key) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) {
    return nullptr;
  }
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, schema_id, TRUE);
  if (schema == nullptr) {
    return nullptr;
  }
  const bool has_key = g_settings_schema_has_key(schema, key) != FALSE;
  g_settings_schema_unref(schema);
  return has_key ? g_settings_new(schema_id) : nullptr;
}

}  // namespace

struct DesktopLookReader::Settings {
  GSettings* accessibility = nullptr;
  GSettings* interface = nullptr;
  std::vector<std::pair<GSettings*, gulong>> handlers;

  ~Settings() {
    for (const auto& [settings, handler] : handlers) {
      g_signal_handler_disconnect(settings, handler);
    }
    for (GSettings* settings : {accessibility, interface}) {
      if (settings != nullptr) {
        g_object_unref(settings);
      }
    }
  }
};

DesktopLookReader::DesktopLookReader(QObject* parent)
    : QObject(parent), settings_(std::make_unique<Settings>()) {
  settings_->accessibility = SettingsWithKey(kAccessibilitySchema, kHighContrastKey);
  settings_->interface = SettingsWithKey(kInterfaceSchema, kGtkThemeKey);
  // Reported in the main loop, which the toolkit shares with GLib.
  const auto changed = +[](GSettings* /*settings*/, const char* /*key*/, gpointer reader) {
    static_cast<DesktopLookReader*>(reader)->SettingChanged();
  };
  for (GSettings* settings : {settings_->accessibility, settings_->interface}) {
    if (settings != nullptr) {
      settings_->handlers.emplace_back(
          settings, g_signal_connect(settings, "changed", G_CALLBACK(changed), this));
    }
  }
  asked_ = HighContrastAskedFor(Read());
}

DesktopLookReader::~DesktopLookReader() = default;

DesktopLook DesktopLookReader::Read() const {
  DesktopLook look;
  look.gtk_theme_variable = qEnvironmentVariable("GTK_THEME").toStdString();
  if (settings_->accessibility != nullptr) {
    look.high_contrast_switch =
        g_settings_get_boolean(settings_->accessibility, kHighContrastKey) != FALSE;
  }
  if (settings_->interface != nullptr) {
    gchar* theme = g_settings_get_string(settings_->interface, kGtkThemeKey);
    look.gtk_theme_setting = theme;
    g_free(theme);
  }
  return look;
}

void DesktopLookReader::SettingChanged() {
  const HighContrast asked = HighContrastAskedFor(Read());
  if (asked != asked_) {
    asked_ = asked;
    Q_EMIT HighContrastChanged();
  }
}

}  // namespace kartini::window::qt
