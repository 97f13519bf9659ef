#!/usr/bin/env bash
# Installs the build into scratch folders, into a DESTDIR and as a Debian package, checks what
# lands there with each ecosystem's validator, and starts the installed program as its menu entry
# says.
#   install_test.sh BUILD_DIR XVFB_RUNNER INSTALLED_WINDOW
set -u
build=$1 xvfb=$2 driver=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0
check() {  # what, command...
  local what=$1
  shift
  if output=$("$@" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n%s\n' "$what" "$output"
  fi
}
id=pl.problem_n_krolowych.krolowe

# The files of an installation whose prefix is $1/usr, or $2 when the prefix differs.
check_tree() {
  local root=$1 where=$2
  local usr=$root/usr
  check "$where: the programs" test -x "$usr/bin/krolowe" -a -x "$usr/bin/krolowe-cli"
  for picture in pole_biale pole_szare krolowa_biala krolowa_szara; do
    check "$where: $picture.bmp" test -s "$usr/share/krolowe/$picture.bmp"
  done
  check "$where: desktop-file-validate" desktop-file-validate "$usr/share/applications/$id.desktop"
  # The lesson's type in a database of its own, made as the system makes its own: the glob of a
  # lesson's name and the first bytes of one both name it.
  local database
  database=$(mktemp -d -p "$scratch")
  cp -r "$usr/share/mime/." "$database"
  check "$where: the lesson's MIME type builds into a database" update-mime-database "$database"
  check "$where: a lesson is known by its name" grep -q '^50:application/x-krolowe-lekcja:\*\.krolowe$' "$database/globs2"
  check "$where: and by its first bytes" grep -aq 'krolowe-lekcja ' "$database/magic"
  check "$where: the menu entry takes a lesson" \
    grep -qx 'MimeType=application/x-krolowe-lekcja;' "$usr/share/applications/$id.desktop"
  check "$where: appstreamcli validate" appstreamcli validate --no-net \
    "$usr/share/metainfo/$id.metainfo.xml"
  # One domain of the project's own, a valid host name, for the addresses and the maintainer.
  check "$where: the metadata's addresses are on the maintainer's domain" bash -c "
    domain=\$(zcat '$usr/share/doc/krolowe/changelog.gz' | grep -o '@[a-z0-9.-]*' | head -1)
    hosts=\$(grep -o 'https://[^/<]*' '$usr/share/metainfo/$id.metainfo.xml' | sort -u)
    [ -n \"\$domain\" ] && [ \"\$hosts\" = \"https://\${domain#@}\" ]"
  for size in 16 24 32 48 64 128 256; do
    check "$where: the ${size}px icon" bash -c "file '$usr/share/icons/hicolor/${size}x$size/apps/$id.png' |
      grep -q 'PNG image data, $size x $size'"
  done
  for page in man1/krolowe man1/krolowe-cli pl/man1/krolowe pl/man1/krolowe-cli; do
    check "$where: man $page renders without a warning" bash -c \
      "out=\$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '$usr/share/man/$page.1.gz' 2>&1 >/dev/null);
       [ -z \"\$out\" ] || { echo \"\$out\"; false; }"
    check "$where: man $page has every placeholder filled in" bash -c \
      "! zcat '$usr/share/man/$page.1.gz' | grep -q '@[A-Z_]*@'"
  done
  # The catalogs where the installed programs look for them, beside their folder.
  check "$where: krolowe-cli speaks English from its installed catalog" bash -c \
    "LANGUAGE=en '$usr/bin/krolowe-cli' 4 | grep -qx 'Solutions: 2'"
  check "$where: and takes Polish's plural forms from its own" bash -c \
    "LANGUAGE=pl '$usr/bin/krolowe-cli' 8 1 --klasa | grep -q '(8 rozwiązań)'"
  check "$where: krolowe --version without a display" env -u DISPLAY "$usr/bin/krolowe" --version
  check "$where: krolowe-cli --version" "$usr/bin/krolowe-cli" --version
}

# The installed program started as its menu entry says, its folders under $1.
run_entry() {
  local root=$1 where=$2 desktop=$1/usr/share/applications/$id.desktop
  local exec path
  exec=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")
  exec=${exec% %f}  # started with no file, as from the menu
  path=$(sed -n 's/^Path=//p' "$desktop")
  check "$where: the entry's program in the entry's folder paints its pictures" \
    "$xvfb" "$driver" "${root%/}${exec#"$3"}" "${root%/}${path#"$3"}"
}

# A prefix install: the entry names the folders installed to.
cmake --install "$build" --prefix "$scratch/prefix/usr" >/dev/null
check_tree "$scratch/prefix" "cmake --install --prefix"
run_entry "$scratch/prefix" "cmake --install --prefix" "$scratch/prefix"
grep -q "^Exec=$scratch/prefix/usr/bin/krolowe %f$" "$scratch/prefix/usr/share/applications/$id.desktop" &&
  passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: the entry's Exec"; }
check "cmake --install --prefix: the entry's action opens the step-by-step window" \
  grep -qx "Exec=$scratch/prefix/usr/bin/krolowe --krok-po-kroku" \
  "$scratch/prefix/usr/share/applications/$id.desktop"

# A DESTDIR install: the files land below DESTDIR, the entry names the final folders.
DESTDIR="$scratch/destdir" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/destdir" "DESTDIR"
check "DESTDIR: the entry's folder is the final one" \
  grep -q '^Path=/usr/share/krolowe$' "$scratch/destdir/usr/share/applications/$id.desktop"

# The package: lintian on it, then the same checks on what it holds.
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
check "lintian reports no error" bash -c "! lintian '$deb' 2>&1 | grep '^E:'"
check "the package's section" bash -c "dpkg-deb -f '$deb' Section | grep -qx math"
check "dependencies found from the binaries" bash -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
check "the package brings the font the main window is laid out for" bash -c "dpkg-deb -f '$deb' Depends | grep -q fonts-liberation2"
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root" "package"
run_entry "$scratch/root" "package" ""

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
