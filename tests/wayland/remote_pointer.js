// Drives GNOME Shell's real pointer through org.gnome.Mutter.RemoteDesktop on
// the session bus (the session lives as long as this process). Reads lines
// from standard input and answers each with "ok" (or "error ...") on standard
// output:
//   rel DX DY        move the pointer by DX, DY pixels
//   click BUTTON     press and release a button (272 left, 273 right)
imports.gi.versions.Gio = '2.0';
const {Gio, GLib} = imports.gi;

const bus = Gio.DBus.session;
const call = (path, iface, method, args) =>
    bus.call_sync('org.gnome.Mutter.RemoteDesktop', path, iface, method, args, null,
                  Gio.DBusCallFlags.NONE, 5000, null);

const session = call('/org/gnome/Mutter/RemoteDesktop', 'org.gnome.Mutter.RemoteDesktop', 'CreateSession', null)
    .deepUnpack()[0];
const sessionIface = 'org.gnome.Mutter.RemoteDesktop.Session';
call(session, sessionIface, 'Start', null);
print('ok');

const input = new Gio.DataInputStream({base_stream: new Gio.UnixInputStream({fd: 0})});
for (;;) {
    const [line] = input.read_line_utf8(null);
    if (line === null) break;
    const words = line.trim().split(/\s+/);
    try {
        if (words[0] === 'rel') {
            call(session, sessionIface, 'NotifyPointerMotionRelative',
                 new GLib.Variant('(dd)', [Number(words[1]), Number(words[2])]));
        } else if (words[0] === 'click') {
            for (const pressed of [true, false]) {
                call(session, sessionIface, 'NotifyPointerButton',
                     new GLib.Variant('(ib)', [Number(words[1]), pressed]));
            }
        } else {
            throw new Error(`unknown command ${words[0]}`);
        }
        print('ok');
    } catch (e) {
        print(`error ${e.message}`);
    }
}
call(session, sessionIface, 'Stop', null);
