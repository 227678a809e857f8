#!/usr/bin/env bash
# The Debian package holds exactly the installed files under /usr, owned by root, and nothing
# from the build tree; its control fields name computed dependencies and the recommendations.
#   package_contents.sh PACKAGE_DIR APPLICATION_ID LIBDIR
set -u
id=$2
libdir=$3
. "$(dirname "$0")/installed_files.sh"
deb=$(ls "$1"/lumeo_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package in $1"

listing=$(dpkg-deb -c "$deb") || fail "dpkg-deb -c"
files=$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
[ "$files" = "$(installed_files "$id" "$libdir")" ] ||
  fail "package files differ:$(diff <(installed_files "$id" "$libdir") <(echo "$files"))"
echo "$listing" | awk '$6 != "./" && $6 !~ /^\.\/usr\// {bad = 1} END {exit bad}' || fail "something outside /usr"
echo "$listing" | awk '$2 != "root/root" {bad = 1} END {exit bad}' || fail "a file not owned by root"
echo "$listing" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {bad = 1} END {exit bad}' || fail "a directory not 755"

# The packaged program names its network module only relative to its own folder.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x"
if strings "$unpacked/usr/bin/lumeo" | grep 'liblumeo_http' | grep -q '^/'; then
  fail "the program names its network module by an absolute path"
fi

field() { dpkg-deb -f "$deb" "$1"; }
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries: $(field Depends)"
field Depends | grep -q 'libc6' || fail "Depends lacks libc6: $(field Depends)"
for package in $runtime_plugin_packages; do
  field Depends | grep -q "\b$package\b" || fail "Depends lacks $package, whose plugins the program loads"
done
field Recommends | grep -q 'fonts-noto-cjk' || fail "Recommends: $(field Recommends)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
echo "package contents: ok; installed size $(field Installed-Size) KiB"
