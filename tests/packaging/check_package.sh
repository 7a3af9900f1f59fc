#!/usr/bin/env bash
# Checks the Debian package that `make package` makes, and what a desktop needs from it, with
# Debian's and freedesktop.org's own tools.
#
#   check_package.sh build     BUILD_DIR
#   check_package.sh contents  (the package's file list)
#   check_package.sh control   (its control fields)
#   check_package.sh commands  (both command names and the manual page as installed)
#   check_package.sh desktop   (menu entry, icons and metainfo as installed)
#   check_package.sh copyright (the licences, in Debian's machine-readable form)
#   check_package.sh lintian   (what Debian's own package checker finds)
#
# The environment names the package folder (PACKAGE_DIR), the application id (APP_ID), the
# executable's file name (EXECUTABLE) and the version (VERSION).
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The one package the build step left in PACKAGE_DIR.
package() {
    local debs=("$PACKAGE_DIR"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $PACKAGE_DIR"
    echo "${debs[0]}"
}

icon_sizes=(16 22 24 32 48 64 128 256)

# Packs the build as it stands, with the project's install rules and CPack settings. Unlike
# `make package` it builds nothing first, so the test never starts a build of its own.
build() {
    local stage="$PACKAGE_DIR/stage"
    rm -rf "$PACKAGE_DIR"
    mkdir -p "$PACKAGE_DIR"
    cmake --install "$1" --prefix "$stage/usr" --strip >"$PACKAGE_DIR/install.log" ||
        fail "cmake --install failed"
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$PACKAGE_DIR" \
        -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$stage;." \
        >"$PACKAGE_DIR/cpack.log" 2>&1 ||
        { cat "$PACKAGE_DIR/cpack.log" >&2; fail "cpack could not make the package"; }
    package >/dev/null
}

# Exactly these files, nothing more: the program and its manual page, both also under the
# ASCII name kalozon, the print module it loads the first time it prints, its menu entry, its
# metainfo, one icon for every size a desktop asks for and one that scales, the copyright and
# changelog every Debian package carries, and the note that tells lintian the Greek file name
# is meant.
contents() {
    local deb expected listing actual
    deb=$(package)
    expected=("usr/bin/$EXECUTABLE" usr/bin/kalozon usr/lib/kalozon/modules/print.so
        "usr/share/man/man1/$EXECUTABLE.1.gz" usr/share/man/man1/kalozon.1.gz
        "usr/share/applications/$APP_ID.desktop"
        "usr/share/metainfo/$APP_ID.metainfo.xml"
        "usr/share/doc/kalozon/copyright"
        "usr/share/doc/kalozon/changelog.gz"
        "usr/share/lintian/overrides/kalozon")
    for size in "${icon_sizes[@]}"; do
        expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
    done
    expected+=("usr/share/icons/hicolor/scalable/apps/$APP_ID.svg")
    listing=$(dpkg-deb -c "$deb")
    actual=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort)
    diff -u <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual") ||
        fail "the package's files differ from the expected list (- expected, + packaged)"
    grep -q "^-rwxr-xr-x .* \./usr/bin/$EXECUTABLE\$" <<<"$listing" ||
        fail "usr/bin/$EXECUTABLE is not an executable file"
}

# The text of FILE (a path inside the package, without the leading ./) as packaged.
packaged() {
    dpkg-deb --fsys-tarfile "$1" | tar -xO "./$2" || fail "the package lacks $2"
}

# Depends names the package $2, alone or as one of alternatives, with or without a version.
depends_on() {
    tr ',|' '\n\n' <<<"$1" | sed 's/^ *//; s/ .*//' | grep -qxF "$2"
}

control() {
    local deb depends
    deb=$(package)
    [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "Version is not $VERSION"
    [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section is not education"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
        fail "Architecture is not this machine's"
    # Installed-Size as dpkg counts it: each file rounded up to a KiB, one for every other
    # entry; a link counts one, not the size of what it points to.
    local declared counted
    declared=$(dpkg-deb -f "$deb" Installed-Size)
    counted=$(dpkg-deb -c "$deb" | awk '{ kib += ($1 ~ /^-/) ? int(($3 + 1023) / 1024) : 1 }
        END { print kib }')
    [ "$declared" = "$counted" ] ||
        fail "Installed-Size is $declared KiB, the packaged files take $counted KiB"
    depends=$(dpkg-deb -f "$deb" Depends)
    # The Qt libraries come from dpkg-shlibdeps, Qt's print support from the print module's;
    # the Wayland platform plugin is loaded by name at run time, so it is named by hand.
    for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6 libc6 \
        qt6-wayland; do
        depends_on "$depends" "$needed" || fail "Depends lacks $needed: $depends"
    done
    # The changelog is kept by hand; its newest entry must be the version being packaged.
    local logged
    logged=$(packaged "$deb" usr/share/doc/kalozon/changelog.gz | gzip -dc |
        dpkg-parsechangelog -l - -S Version) || fail "the packaged changelog cannot be read"
    [ "$logged" = "$VERSION" ] ||
        fail "the changelog's newest entry is $logged, the package is $VERSION"
}

# The names a user may type: kalozon is a link to the program beside it and starts it, and man
# finds the one manual page under either name, with its headings in Greek.
commands() {
    local deb root page headings
    deb=$(package)
    root="$PACKAGE_DIR/commands"
    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"
    [ "$(readlink "$root/usr/bin/kalozon")" = "$EXECUTABLE" ] ||
        fail "usr/bin/kalozon is not a link to $EXECUTABLE beside it"
    [ "$("$root/usr/bin/kalozon" --version)" = "ΚΑΛΟΖΩΝ $VERSION" ] ||
        fail "kalozon --version does not answer ΚΑΛΟΖΩΝ $VERSION"
    # The print module, found from the program's folder, offers the two entries it looks up.
    for entry in kalozon_print_printer kalozon_print_ask; do
        nm -D --defined-only "$root/usr/bin/../lib/kalozon/modules/print.so" | grep -qw "$entry" ||
            fail "the print module beside the program lacks $entry"
    done
    for name in "$EXECUTABLE" kalozon; do
        page=$(man -M "$root/usr/share/man" -w "$name") || fail "man does not find $name"
        [ "$(realpath "$page")" = "$root/usr/share/man/man1/$EXECUTABLE.1.gz" ] ||
            fail "man finds $page for $name, not $EXECUTABLE.1.gz"
    done
    headings=$(gzip -dc "$root/usr/share/man/man1/$EXECUTABLE.1.gz" | sed -n 's/^\.SH *//p' |
        tr -d '"')
    diff -u <(printf '%s\n' ΟΝΟΜΑ ΣΥΝΟΨΗ ΠΕΡΙΓΡΑΦΗ ΕΠΙΛΟΓΕΣ "ΚΑΤΑΣΤΑΣΗ ΕΞΟΔΟΥ") <(echo "$headings") ||
        fail "the manual page's headings are not the Greek ones (- expected, + packaged)"
}

# The value of KEY in the desktop entry's main group (the untranslated one).
entry() {
    sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$2" | head -n 1
}

# The text of the first <TAG ...>text</TAG> in the metainfo.
element() {
    sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$2" | head -n 1
}

desktop() {
    local deb root desktop_file metainfo report
    deb=$(package)
    root="$PACKAGE_DIR/root"
    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"
    desktop_file="$root/usr/share/applications/$APP_ID.desktop"
    metainfo="$root/usr/share/metainfo/$APP_ID.metainfo.xml"

    # Clean means no hint either.
    report=$(desktop-file-validate "$desktop_file" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    # The tree check also finds the menu entry that the metainfo launches.
    appstreamcli validate-tree --no-net --strict "$root" >&2 ||
        fail "appstreamcli finds issues in the installed tree"

    local icons="$root/usr/share/icons/hicolor"
    for size in "${icon_sizes[@]}"; do
        [[ $(file -b "$icons/${size}x${size}/apps/$APP_ID.png") == "PNG image data, $size x $size,"* ]] ||
            fail "the ${size}x${size} icon is not a $size-pixel PNG"
    done
    [[ $(file -b "$icons/scalable/apps/$APP_ID.svg") == "SVG Scalable Vector Graphics image"* ]] ||
        fail "the scalable icon is not an SVG picture"

    # The menu starts the installed program, shows its icon and, on X11, recognises its
    # windows by their class, which the program sets to the ASCII kalozon.
    [ "$(entry Exec "$desktop_file" | cut -d ' ' -f 1)" = "$EXECUTABLE" ] ||
        fail "Exec does not start $EXECUTABLE"
    [ "$(entry Icon "$desktop_file")" = "$APP_ID" ] || fail "Icon is not $APP_ID"
    [ "$(entry StartupWMClass "$desktop_file")" = kalozon ] ||
        fail "StartupWMClass is not kalozon"
    [[ ";$(entry Categories "$desktop_file")" == *";Education;"* ]] || fail "Categories lacks Education"

    [ "$(element id "$metainfo")" = "$APP_ID" ] || fail "the metainfo's id is not $APP_ID"
    [ "$(element launchable "$metainfo")" = "$APP_ID.desktop" ] ||
        fail "the metainfo does not launch $APP_ID.desktop"
    [ "$(element binary "$metainfo")" = "$EXECUTABLE" ] ||
        fail "the metainfo does not provide $EXECUTABLE"
    # Releases are listed newest first.
    [ "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)" = "$VERSION" ] ||
        fail "the newest release in the metainfo is not $VERSION"
}

# The copyright file parses as Debian's machine-readable format and names the typeface built
# into the executable as fonts-liberation2 does (check_copyright.py says what else).
copyright() {
    local deb
    deb=$(package)
    packaged "$deb" usr/share/doc/kalozon/copyright |
        "$(dirname "$0")/check_copyright.py" /usr/share/doc/fonts-liberation2/copyright ||
        fail "the copyright file is wrong"
}

# Lintian finds no error and no warning that the package does not override, and every
# override says why in a comment just above it. Everything lintian says, information and
# overridden tags included, goes to the log.
lintian_check() {
    local deb overrides report
    deb=$(package)
    overrides=$(packaged "$deb" usr/share/lintian/overrides/kalozon)
    awk '/^[ \t]*$/ { why = 0; next }
         /^#/ { why = 1; next }
         !why { print "FAIL: override without a comment above it: " $0; bad = 1 }
         { why = 0 }
         END { exit bad }' <<<"$overrides" >&2 ||
        fail "every lintian override needs a comment that says why"
    # --fail-on none: the verdict comes from the tags below; a failure here is lintian's own.
    report=$(lintian --fail-on none --display-info --pedantic --show-overrides "$deb" 2>&1) ||
        { echo "$report" >&2; fail "lintian could not check the package"; }
    echo "$report"
    if grep -E '^[EW]: ' <<<"$report" >&2; then
        fail "lintian finds errors or warnings (E:, W:) that are not overridden"
    fi
}

case "${1:-}" in
build) build "$2" ;;
contents | control | commands | desktop | copyright) "$1" ;;
lintian) lintian_check ;;
*) fail "usage: $0 build BUILD_DIR | contents | control | commands | desktop | copyright | lintian" ;;
esac
