#!/bin/sh
# Installs the Debian packages that ZEKA needs and that are missing; silent and without
# the package manager when all of them are present.
# Usage: scripts/install-deps.sh [extra packages...]
set -eu
# Qt's Japanese translation for its dialogs and lrelease for the program's own supplement
# to it; clang-format for the format check; the validators of the install check; python3
# for the include check and the manual's check; ccache for rebuilds. The board picture
# (zeka-cli render and the editor's "問題を画像で保存…") is drawn without Qt: libpng writes
# the PNG file, FreeType draws the condition text in IPAGothic, and fontconfig finds the
# font file.
wanted="g++ cmake ninja-build make ccache python3 qt6-base-dev qt6-base-private-dev
qt6-translations-l10n qt6-l10n-tools
libgtest-dev fonts-ipafont-gothic clang-format desktop-file-utils appstream appstream-compose
shared-mime-info man-db libpng-dev libfreetype-dev libfontconfig-dev $*"
# One query for all packages: each line names a package that is fully installed.
installed=$(dpkg-query -W -f='${Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^install ok installed //p')
missing=""
for pkg in $wanted; do
    case " $(echo $installed) " in
        *" $pkg "*) ;;
        *) missing="$missing $pkg" ;;
    esac
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
