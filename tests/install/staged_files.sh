#!/usr/bin/env bash
# A staged install holds exactly the expected files; the desktop entry and the AppStream file
# pass their validators; the icons have their sizes; the entry names what was installed.
#   staged_files.sh PREFIX APPLICATION_ID LIBDIR
set -u
prefix=$1
id=$2
libdir=$3
. "$(dirname "$0")/installed_files.sh"

found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$(installed_files "$id" "$libdir")" ] ||
  fail "installed files differ:$(diff <(installed_files "$id" "$libdir") <(echo "$found"))"

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

key() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec names no installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon is not the application id"
[ "$(key 'Name\[zh_CN\]')" = "Lumeo 农历万年历" ] || fail "Name[zh_CN]"
for keyword in 农历 万年历 黄历 节气; do
  key Keywords | grep -q "\(^\|;\)$keyword;" || fail "Keywords lack $keyword"
done

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

for page in man1/lumeo man1/lumeo-cal zh_CN/man1/lumeo zh_CN/man1/lumeo-cal; do
  gzip -dc "$prefix/share/man/$page.1.gz" | grep -q '^\.TH' || fail "$page.1.gz is no manual page"
  gzip -dc "$prefix/share/man/$page.1.gz" | head -1 | grep -q 'coding: UTF-8' ||
    fail "$page.1.gz does not declare its encoding"
done
# The page renders its Chinese text, as man shows it in a UTF-8 locale.
LANG=C.UTF-8 LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/man1/lumeo.1.gz" 2>/dev/null | grep -q '农历' ||
  fail "lumeo.1 does not render 农历"
# man -L zh_CN finds the Chinese pages beside the English ones, which stay the default.
in_chinese() { MANPATH="$prefix/share/man" LANG=C.UTF-8 LC_ALL=C.UTF-8 MANWIDTH=80 man -L zh_CN "$1" 2>&1; }
in_chinese lumeo | grep -q '显示此帮助并退出' || fail "man -L zh_CN lumeo is not the Chinese page"
in_chinese lumeo | grep -q '^名称' || fail "the Chinese page of lumeo keeps English headings"
! in_chinese lumeo | grep -q 'warning' || fail "the Chinese page of lumeo does not set cleanly: $(in_chinese lumeo | grep warning)"
in_chinese lumeo-cal | grep -q '输出 Lumeo 历法引擎的计算结果' || fail "man -L zh_CN lumeo-cal is not the Chinese page"
MANPATH="$prefix/share/man" LANG=C.UTF-8 LC_ALL=C.UTF-8 man -L C lumeo 2>/dev/null | grep -q 'Show this help and exit' ||
  fail "the English page of lumeo is not the default"
echo "staged files: ok"
