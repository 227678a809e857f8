// A native Wayland window, maximised, to stand over the screen's corner
// (run with GDK_BACKEND=wayland). Ends when killed.
imports.gi.versions.Gtk = '4.0';
const {Gtk, GLib} = imports.gi;

Gtk.init();
const window = new Gtk.Window({title: 'cover'});
window.maximize();
window.present();
new GLib.MainLoop(null, false).run();
