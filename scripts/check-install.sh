#!/bin/sh
# Checks a staged installation (DESTDIR with the prefix /usr): every file a package needs
# is there, and the desktop entry, the metainfo, the MIME type and the manual pages pass
# their validators. Usage: scripts/check-install.sh STAGE_DIR
set -eu
stage=$(cd "$1" && pwd)
usr=$stage/usr
id=org.zeka.Zeka

for file in bin/zeka bin/zeka-cli \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/mime/packages/$id.xml \
    share/man/man1/zeka.1 share/man/man1/zeka-cli.1 \
    share/doc/zeka/ZEKA.HTM share/doc/zeka/SAMPLE.ZEQ share/doc/zeka/LICENSE; do
    [ -f "$usr/$file" ] || { echo "missing: /usr/$file" >&2; exit 1; }
done
# Every picture the manual shows is installed beside it.
for picture in $(sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$usr/share/doc/zeka/ZEKA.HTM"); do
    [ -f "$usr/share/doc/zeka/$picture" ] || { echo "missing: the manual's $picture" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || { echo "missing: $icon" >&2; exit 1; }
    # The PNG header holds the width and height as big-endian words at bytes 16..23.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x$size" ] || { echo "$icon is $dims" >&2; exit 1; }
done

desktop-file-validate "$usr/share/applications/$id.desktop"
# As a distribution validates it: pedantic, with the network checks on. An address in
# the metainfo must be reachable; the project names none, so this passes offline too.
appstreamcli validate --pedantic "$usr/share/metainfo/$id.metainfo.xml"
# A catalogue built from the staged tree, as a software centre would read it.
rm -rf "$stage/compose"
appstreamcli compose --no-net --result-root="$stage/compose" --origin=zeka "$stage"
catalogue=$stage/compose/usr/share/swcatalog/xml/zeka.xml.gz
zcat "$catalogue" | grep -q "<id>$id</id>" || { echo "$id is not in the catalogue" >&2; exit 1; }

# The MIME type: a database built from the staged package knows both globs.
mkdir -p "$stage/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$stage/mime/packages/"
cp "$usr/share/mime/packages/$id.xml" "$stage/mime/packages/"
update-mime-database "$stage/mime"
for glob in '*.ZEQ' '*.zeq'; do
    grep -qF "application/x-zeka-problems:$glob" "$stage/mime/globs2" ||
        { echo "MIME glob $glob missing" >&2; exit 1; }
done

for page in zeka zeka-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page.1: $warnings" >&2; exit 1; }
done

"$usr/bin/zeka" --version
"$usr/bin/zeka-cli" --version
echo "install check passed"
