# Sourced by the install checks: installed_files ID LIBDIR prints every file the install rules
# put under the prefix, one path a line relative to it, sorted. LIBDIR is the folder of
# libraries below the prefix (lib, or lib/<triplet> on Debian for /usr).
installed_files() {
  local id=$1 libdir=$2
  {
    echo bin/lumeo
    echo bin/lumeo-cal
    echo "$libdir/lumeo/liblumeo_http.so"
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man1/lumeo.1.gz
    echo share/man/man1/lumeo-cal.1.gz
    echo share/man/zh_CN/man1/lumeo.1.gz
    echo share/man/zh_CN/man1/lumeo-cal.1.gz
    echo share/doc/lumeo/changelog.gz
    echo share/doc/lumeo/copyright
  } | LC_ALL=C sort
}

# The Debian packages of the Qt plugins the program loads at run time; the package depends on each.
runtime_plugin_packages="libqt6gui6 libqt6network6 libqt6svg6"

fail() { echo "FAIL: $*"; exit 1; }
