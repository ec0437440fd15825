#!/bin/sh
# Installs the Debian packages that ZEKA needs and that are missing.
# Usage: scripts/install-deps.sh [extra packages...]
set -eu
# Qt's Japanese translation for its dialogs; the validators of the install check.
wanted="g++ cmake ninja-build make qt6-base-dev qt6-base-private-dev qt6-translations-l10n libgtest-dev
fonts-ipafont-gothic desktop-file-utils appstream appstream-compose shared-mime-info man-db
$*"
missing=""
for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $pkg"
    fi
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
