#!/usr/bin/python3
"""A stand-in for the desktop's settings portal (org.freedesktop.portal.Settings of
org.freedesktop.portal.Desktop) on the session bus, for a run that has no desktop: as the GTK
and GNOME portals do, it hands out GNOME's settings from GSettings, wraps the value of Read in a
second variant, and sends SettingChanged when one of them changes in the settings' store (after
`gsettings set`). It writes "ready" to standard output once it owns its name, then runs until it
is ended.

  settings_portal.py SCHEMA...     the schemas it hands out"""

import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
PATH = "/org/freedesktop/portal/desktop"


def main():
    settings = {schema: Gio.Settings.new(schema) for schema in sys.argv[1:]}
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(connection, sender, path, interface, method, parameters, invocation):
        if method == "Read":
            namespace, key = parameters.unpack()
            if namespace in settings and key in settings[namespace].props.settings_schema.list_keys():
                value = settings[namespace].get_value(key)
                invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
                return
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
        elif method == "ReadAll":
            everything = {namespace: {key: store.get_value(key)
                                      for key in store.props.settings_schema.list_keys()}
                          for namespace, store in settings.items()}
            invocation.return_value(GLib.Variant("(a{sa{sv}})", (everything,)))

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("u", 1)

    bus.register_object(PATH, node.interfaces[0], call, get_property, None)

    def changed(store, key, namespace):
        bus.emit_signal(None, PATH, "org.freedesktop.portal.Settings", "SettingChanged",
                        GLib.Variant("(ssv)", (namespace, key, store.get_value(key))))

    for namespace, store in settings.items():
        store.connect("changed", changed, namespace)
        for key in store.props.settings_schema.list_keys():
            store.get_value(key)  # GSettings reports changes of the keys it has read

    loop = GLib.MainLoop()

    def acquired(connection, name):
        print("ready", flush=True)

    def lost(connection, name):
        print("could not own %s" % name, file=sys.stderr, flush=True)
        loop.quit()

    Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop",
                                   Gio.BusNameOwnerFlags.NONE, acquired, lost)
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())
