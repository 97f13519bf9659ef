#!/usr/bin/env bash
# krolowe --obraz and --animacja: pictures and animations written without a display, and their
# answers to wrong arguments.
set -u
krolowe=$1 pictures=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
passed=0 failed=0
# Numbers are grouped by a no-break space (pdftotext reads it as a space); written out, since a
# pattern's "." matches one byte where no locale is set.
nbsp=$'\xc2\xa0'
expect() {  # name, expected status, expected stderr (a pattern), command...
  local name=$1 status=$2 pattern=$3
  shift 3
  local got code
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" >/dev/null 2>"$out/stderr"
  code=$?
  got=$(cat "$out/stderr")
  # shellcheck disable=SC2053
  if [ "$code" = "$status" ] && [[ "$got" == $pattern ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s (exit %s)\n%s\n' "$name" "$code" "$got"
  fi
}
check() {  # name, condition...
  local name=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); printf 'FAILED: %s\n' "$name"; fi
}
cd "$pictures" || exit 1
expect "without a display the window is not started, and the reason is said in Polish" 1 \
  "krolowe: brak ekranu*xvfb-run -a krolowe*polecenia krolowe --obraz i krolowe --animacja*" \
  env -u QT_QPA_PLATFORM "$krolowe"
expect "an empty DISPLAY is no display" 1 "krolowe: brak ekranu*xvfb-run -a krolowe*" \
  env -u QT_QPA_PLATFORM DISPLAY= "$krolowe"
# A display named that cannot be reached: the same advice, in place of the toolkit's abort.
for display in "DISPLAY=:71" "WAYLAND_DISPLAY=krolowe-none XDG_RUNTIME_DIR=$out" \
  "DISPLAY=:71 QT_QPA_PLATFORM=xcb" \
  "WAYLAND_DISPLAY=krolowe-none QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$out"; do
  # shellcheck disable=SC2086
  expect "$display, unreachable, is said in Polish" 1 \
    "krolowe: nie można połączyć się z ekranem, na którym miałoby się pokazać okno (*${display%%=*}=„*”*).
Uruchom program na pulpicie albo na ekranie wirtualnym: xvfb-run -a krolowe*" \
    env -u QT_QPA_PLATFORM $display "$krolowe"
done
for help in --help -h; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$krolowe" "$help" >"$out/help" 2>&1
  check "$help prints the usage and exits 0" bash -c "[ $? = 0 ] && head -1 '$out/help' | grep -qx 'Użycie: krolowe \[PLIK.krolowe\]'"
done
# Started from cron or a script: nothing of the toolkit's own on standard error.
expect "a picture with an empty environment says nothing but its own" 0 "" \
  env -i "$krolowe" --obraz 4 27 "$out/pusty.png"
expect "a PNG of the first solution of 4 × 4" 0 "" "$krolowe" --obraz 4 27 "$out/wezel.png"
check "the PNG is one" test "$(head -c 8 "$out/wezel.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a
for name in wezel.jpg wezel.JPEG; do
  expect "a JPEG of the first solution ($name)" 0 "" "$krolowe" --obraz 4 27 "$out/$name"
  check "$name is a JPEG" test "$(head -c 3 "$out/$name" | od -An -tx1 | tr -d ' \n')" = ffd8ff
done
expect "an SVG of node 877 of 8 × 8" 0 "" "$krolowe" --obraz 8 877 "$out/wezel.svg"
check "the SVG holds the pictures as images and the marks as paths" \
  bash -c "grep -q '<image' '$out/wezel.svg' && grep -q '<path' '$out/wezel.svg'"
expect "a PDF of a node of 19 × 19" 0 "" "$krolowe" --obraz 19 1000 "$out/wezel.pdf"
check "the PDF reads back" pdftoppm -png -singlefile "$out/wezel.pdf" "$out/pdf"
check "and has a page" test -s "$out/pdf.png"
expect "--metoda bez-powrotow at the last of 19 × 19's 2.09 · 10²⁴ nodes" 0 "" \
  "$krolowe" --obraz 19 2088331858752553232964200 "$out/drzewo.svg" --metoda bez-powrotow
check "its SVG written" grep -q '<image' "$out/drzewo.svg"
expect "--metoda permutacje" 0 "" "$krolowe" --obraz 4 11 "$out/ustawienie.pdf" --metoda permutacje
expect "an arrangement past n!" 2 "krolowe: K = 25: Ustawień jest 24 (4!), więc nie ma ustawienia*" \
  "$krolowe" --obraz 4 25 "$out/x.png" --metoda permutacje
expect "an unknown method" 2 "krolowe: nieznana metoda „wszerz”*" \
  "$krolowe" --obraz 4 2 "$out/x.png" --metoda wszerz
expect "an animation of 4 × 4 from the root to the first solution" 0 "" \
  "$krolowe" --animacja 4 1 26 "$out/ruch.gif"
check "the GIF is one" test "$(head -c 6 "$out/ruch.gif")" = GIF89a
# The frames of a GIF, counted by its blocks: a frame each image descriptor.
frames() {
  /usr/bin/python3 -c '
import sys
d = open(sys.argv[1], "rb").read()
i = 13 + ((3 << ((d[10] & 7) + 1)) if d[10] & 0x80 else 0)
frames = 0
def skip(i):
    while d[i]:
        i += d[i] + 1
    return i + 1
while d[i] != 0x3B:
    if d[i] == 0x21:
        i = skip(i + 2)
    else:
        frames += 1
        f = d[i + 9]
        i += 10 + ((3 << ((f & 7) + 1)) if f & 0x80 else 0)
        i = skip(i + 1)
print(frames)' "$1"
}
check "26 steps make 27 frames ($(frames "$out/ruch.gif"))" test "$(frames "$out/ruch.gif")" = 27
# Asked past the walk's end, an animation is whole and says how far the walk went.
expect "the longest animation the manual gives, L = 100 000, ends with the walk" 0 \
  "krolowe: Przeszukiwanie kończy się po 60 krokach: zapisano 61 klatek." \
  "$krolowe" --animacja 4 1 100000 "$out/cala.gif"
check "the whole walk of 4 × 4: 61 frames ($(frames "$out/cala.gif"))" \
  test "$(frames "$out/cala.gif")" = 61
expect "an animation of the arrangements to the last" 0 \
  "krolowe: Przeszukiwanie kończy się po 4 krokach: zapisano 5 klatek." \
  "$krolowe" --animacja 4 20 10 "$out/ustawienia.gif" --metoda permutacje
# The step's words under the picture, and steps of a queen or to a solution, as the window offers.
expect "--opis under a PDF" 0 "" "$krolowe" --obraz 8 100 "$out/opis.pdf" --opis
check "the PDF holds the status line and the explanation" bash -c \
  "pdftotext '$out/opis.pdf' - | tr '\n' ' ' | grep -q 'Węzeł 100 z 15 721: wiersz 8, kolumna 6, nieobiecujący.*nieobiecujący'"
expect "--krok rozwiazanie to the last of the 2 solutions of 4 × 4" 0 \
  "krolowe: Przeszukiwanie kończy się po 2 krokach: zapisano 3 klatki." \
  "$krolowe" --animacja 4 1 5 "$out/rozwiazania.gif" --krok rozwiazanie --opis
check "its 3 frames ($(frames "$out/rozwiazania.gif"))" test "$(frames "$out/rozwiazania.gif")" = 3
expect "--krok krolowa, 4 queens put or taken" 0 "" \
  "$krolowe" --animacja 8 1 4 "$out/krolowe.gif" --krok krolowa
check "its 5 frames" test "$(frames "$out/krolowe.gif")" = 5
# Each step size ends the same walk after its own number of steps; exactly the steps left say
# nothing, one more says where the walk ended.
while IFS='|' read -r steps size said; do
  expect "L = $steps by ${size:-jeden}" 0 "$said" \
    "$krolowe" --animacja 4 1 "$steps" "$out/kroki.gif" ${size:+--krok "$size"}
done <<'CASES'
100|krolowa|krolowe: Przeszukiwanie kończy się po 23 krokach: zapisano 24 klatki.
23|krolowa|
100|rozwiazanie|krolowe: Przeszukiwanie kończy się po 2 krokach: zapisano 3 klatki.
60||
61||krolowe: Przeszukiwanie kończy się po 60 krokach: zapisano 61 klatek.
CASES
expect "an unknown step" 2 "krolowe: nieznany krok „x”: podaj jeden, krolowa lub rozwiazanie" \
  "$krolowe" --animacja 4 1 5 "$out/x.gif" --krok x
# A variant of the search, pictured and animated as the step window walks it.
expect "a variant's dead end found by forward checking, with its words" 0 "" \
  "$krolowe" --obraz 4 3 "$out/wariant.pdf" --w-przod --opis
check "the PDF names the row left without a free square" bash -c \
  "pdftotext '$out/wariant.pdf' - | tr '\n' ' ' | grep -q 'Węzeł 3 z 17: wiersz 2, kolumna 3, nieobiecujący.*ostatnie wolne pole wiersza 3'"
expect "a variant's whole walk of 4 × 4, forward checking the fewest free first" 0 \
  "krolowe: Przeszukiwanie kończy się po 16 krokach: zapisano 17 klatek." \
  "$krolowe" --animacja 4 1 100 "$out/wariant.gif" --w-przod --najmniej-wolnych --kolejnosc od-srodka
check "its 17 frames" test "$(frames "$out/wariant.gif")" = 17
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  expect "a variant refused: $args" 2 "krolowe: $message" "$krolowe" --obraz 8 2 "$out/x.png" $args
done <<'CASES'
--ustaw 9:1|królowa 9:1 stoi poza szachownicą 8 × 8
--test kolumna,ukos|--test = kolumna,ukos: podaj po przecinku części testu: kolumna, przekatna, antyprzekatna
--w-przod --metoda permutacje|wariant przeszukiwania zmienia tylko metodę z-powrotami: pomiń --metoda
--w-przod --w-przod|opcja --w-przod podana dwa razy
CASES
# --rozmiar: the picture is of the size asked for, in every format, the words on it.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
gif_size() { od -An -tu1 -j6 -N4 "$1" | awk '{print $1+$2*256 "x" $3+$4*256}'; }
for size in 1280x720 1920x1080; do
  expect "a PNG at $size" 0 "" "$krolowe" --obraz 8 877 "$out/slajd-$size.png" --rozmiar "$size" --opis
  check "the PNG is $size ($(png_size "$out/slajd-$size.png"))" test "$(png_size "$out/slajd-$size.png")" = "$size"
  expect "an SVG at $size" 0 "" "$krolowe" --obraz 8 877 "$out/slajd-$size.svg" --opis --rozmiar "$size"
  check "the SVG's view is $size, its words text" bash -c \
    "grep -q 'viewBox=\"0 0 ${size/x/ }\"' '$out/slajd-$size.svg' && grep -q '>Węzeł 877 z 15${nbsp}721: wiersz 8, kolumna 4, rozwiązanie nr 1<' '$out/slajd-$size.svg'"
  expect "a PDF at $size" 0 "" "$krolowe" --obraz 8 877 "$out/slajd-$size.pdf" --rozmiar "$size" --opis
  check "the PDF's words read back" bash -c \
    "pdftotext '$out/slajd-$size.pdf' - | grep -q 'stawiamy tu ostatnią królową'"
  expect "a GIF at $size" 0 "" "$krolowe" --animacja 4 1 3 "$out/slajd-$size.gif" --rozmiar "$size"
  check "the GIF is $size ($(gif_size "$out/slajd-$size.gif"))" test "$(gif_size "$out/slajd-$size.gif")" = "$size"
done
check "a 1920 × 1080 PDF is a page of 1440 × 810 points" bash -c \
  "pdfinfo '$out/slajd-1920x1080.pdf' | grep -q 'Page size: *1440 x 810 pts'"
for size in 319x240 1920x4321 1920 abc 1920x1080x1 ""; do
  expect "--rozmiar '$size'" 2 "krolowe: rozmiar „${size}” nie jest rozmiarem obrazu: podaj SZERxWYS*" \
    "$krolowe" --obraz 4 1 "$out/x.png" --rozmiar "$size"
done
expect "--rozmiar with nothing after it" 2 "krolowe: po --rozmiar podaj SZERxWYS, na przykład 1920x1080" \
  "$krolowe" --animacja 4 1 3 "$out/x.gif" --rozmiar
expect "--krok is for an animation" 2 "krolowe: nieznana opcja „--krok”; po --obraz podaj*" \
  "$krolowe" --obraz 4 1 "$out/x.png" --krok krolowa
expect "an animation from the walk's last node" 0 \
  "krolowe: Przeszukiwanie jest już zakończone: zapisano 1 klatkę." \
  "$krolowe" --animacja 4 61 5 "$out/koniec.gif"
check "its one frame written ($(frames "$out/koniec.gif"))" test "$(frames "$out/koniec.gif")" = 1
check "its GIF written" test "$(head -c 6 "$out/ustawienia.gif")" = GIF89a
expect "L below 1" 2 "krolowe: L = 0: liczba kroków musi być liczbą od 1 do 100000" \
  "$krolowe" --animacja 4 1 0 "$out/x.gif"
expect "L above 100 000" 2 "krolowe: L = 100001: liczba kroków musi być*" \
  "$krolowe" --animacja 4 1 100001 "$out/x.gif"
expect "an animation not to a .gif" 2 "krolowe: nazwa pliku animacji musi się kończyć .gif" \
  "$krolowe" --animacja 4 1 5 "$out/x.png"
expect "an animation from past the walk" 2 "krolowe: K = 62: Drzewo ma 61 węzłów*" \
  "$krolowe" --animacja 4 62 5 "$out/x.gif"
expect "N below 4" 2 "krolowe: N = 3: rozmiar szachownicy musi być liczbą od 4 do 19" \
  "$krolowe" --obraz 3 1 "$out/x.png"
expect "K past the walk" 2 "krolowe: K = 62: Drzewo ma 61 węzłów, więc nie ma węzła o numerze 62. Podaj numer od 1 do 61." \
  "$krolowe" --obraz 4 62 "$out/x.png"
expect "K below the walk is a number outside it" 2 "krolowe: K = -5: Drzewo ma 61 węzłów, więc nie ma węzła o numerze -5.*" \
  "$krolowe" --obraz 4 -5 "$out/x.png"
expect "K not a number" 2 "krolowe: K = pierwszy: „pierwszy” nie jest liczbą całkowitą.*" \
  "$krolowe" --obraz 4 pierwszy "$out/x.png"
# Given twice, an option is refused: which one was meant is not known.
for twice in "--opis --opis" "--rozmiar 1280x720 --rozmiar 1920x1080" "--metoda permutacje --metoda bez-powrotow"; do
  # shellcheck disable=SC2086
  expect "$twice" 2 "krolowe: opcja ${twice%% *} podana dwa razy" "$krolowe" --obraz 4 1 "$out/x.png" $twice
done
expect "a name that is only a suffix" 2 "krolowe: „.png”: podaj nazwę pliku przed jego rozszerzeniem" \
  "$krolowe" --obraz 4 1 .png
for line in "--version 3" "--help --krok-po-kroku" "--obraz 4 1 $out/x.png --version"; do
  # shellcheck disable=SC2086
  expect "the version and the description are asked for alone: $line" 2 "krolowe: --* podaj bez innych argumentów*" \
    "$krolowe" $line
done
expect "an option of the window given twice" 2 "krolowe: opcja --krok-po-kroku podana dwa razy*" \
  "$krolowe" --krok-po-kroku 4 --krok-po-kroku
expect "an unknown suffix" 2 "krolowe: nazwa pliku musi się kończyć .png, .jpg, .svg lub .pdf" \
  "$krolowe" --obraz 4 1 "$out/x.gif"
expect "too few arguments" 2 "krolowe: po --obraz podaj*" "$krolowe" --obraz 4 1
expect "a folder that is not there" 1 \
  "krolowe: nie można zapisać pliku „$out/brak/x.png”: folder „$out/brak” nie istnieje" \
  "$krolowe" --obraz 4 1 "$out/brak/x.png"
# A file size limit stands for a full disk: the writes past it come up short.
for name in full.png full.svg full.pdf; do
  printf 'old' >"$out/$name"
  expect "$name onto a full disk, and why" 1 \
    "krolowe: nie udało się zapisać obrazu do pliku „$out/$name”: plik jest za duży" \
    bash -c 'trap "" XFSZ; ulimit -f 4; exec "$@"' - "$krolowe" --obraz 8 100 "$out/$name"
  check "$name, where the disk was full, is as it was" test "$(cat "$out/$name")" = old
done
expect "an animation onto a full disk, and why" 1 \
  "krolowe: nie udało się zapisać animacji do pliku „$out/full.gif”: plik jest za duży" \
  bash -c 'trap "" XFSZ; ulimit -f 4; exec "$@"' - "$krolowe" --animacja 8 1 30 "$out/full.gif"
check "and nothing of it is left" test -z "$(find "$out" -name 'full.gif*')"
for size in abc 20 "" -1; do
  expect "--krok-po-kroku '$size'" 2 "krolowe: po --krok-po-kroku podaj rozmiar szachownicy od 4 do 19" \
    "$krolowe" --krok-po-kroku "$size"
done
for wrong in "13 1 1" "8 1" "8 0 5" "8 1 51" "8 1000000000 5" "8 x 5"; do
  # shellcheck disable=SC2086
  expect "--cwiczenie $wrong" 2 "krolowe: po --cwiczenie podaj rozmiar szachownicy N (od 4 do 12), ziarno S (od 1 do 999 999 999) i liczbę pytań Q (od 1 do 50)" \
    "$krolowe" --cwiczenie $wrong
done
cd "$out" || exit 1
expect "no pictures in the working directory" 1 "krolowe: *pole_biale.bmp*" \
  "$krolowe" --obraz 4 1 "$out/x.png"
expect "no pictures for an animation" 1 "krolowe: *pole_biale.bmp*" \
  "$krolowe" --animacja 4 1 5 "$out/x.gif"
check "no file for the failures" test ! -e "$out/x.png" -a ! -e "$out/x.gif"
check "nor a temporary one" test -z "$(find "$out" -name '*.gif.*' -o -name 'x.*')"
# Nothing but a regular file is ever replaced: every other target is refused before any work,
# named with what it is, and stays as it was; a link to a regular file is written through.
cd "$pictures" || exit 1
cele=$out/cele
mkdir "$cele" "$cele/katalog.png" "$cele/katalog.gif"
mkfifo "$cele/potok.png" "$cele/potok.gif"
devices=0
mknod -m 666 "$cele/urzadzenie.png" c 1 3 2>/dev/null && mknod -m 666 "$cele/urzadzenie.gif" c 1 3 && devices=1
for suffix in png gif; do
  ln -s "$cele/potok.$suffix" "$cele/do-potoku.$suffix"
  ln -s "$cele/urzadzenie.$suffix" "$cele/do-urzadzenia.$suffix"
  echo stary >"$cele/plik.$suffix"
  ln -s "$cele/plik.$suffix" "$cele/do-pliku.$suffix"
done
write() {  # file: a picture or an animation, by its suffix
  case $1 in
    *.gif) echo --animacja 4 1 2 "$1" ;;
    *) echo --obraz 4 27 "$1" ;;
  esac
}
for suffix in png gif; do
  for target in "potok.$suffix|jest potokiem nazwanym|-p" "katalog.$suffix|jest folderem|-d" \
    "do-potoku.$suffix|dowiązanie do „$cele/potok.$suffix”) jest potokiem nazwanym|-p" \
    "urzadzenie.$suffix|jest urządzeniem znakowym|-c" \
    "do-urzadzenia.$suffix|dowiązanie do „$cele/urzadzenie.$suffix”) jest urządzeniem znakowym|-c" \
    "brak/nowy.$suffix|folder „$cele/brak” nie istnieje|!"; do
    IFS='|' read -r name says kind <<<"$target"
    # Devices are made only where the system lets this user make them.
    case $name in *urzadzeni*) [ "$devices" = 1 ] || continue ;; esac
    # shellcheck disable=SC2046
    expect "$name is refused" 1 "krolowe: *„$cele/$name”*$says*" "$krolowe" $(write "$cele/$name")
    if [ "$kind" = "!" ]; then
      check "$name: nothing made" test ! -e "$cele/brak"
    else
      check "$name stays as it was" test "$kind" "$cele/$name"
    fi
  done
  # shellcheck disable=SC2046
  expect "a link to a regular file ($suffix) is written through" 0 "" "$krolowe" $(write "$cele/do-pliku.$suffix")
  check "the link stays a link, its file takes the $suffix" \
    bash -c "[ -L '$cele/do-pliku.$suffix' ] && [ \"\$(head -c 5 '$cele/plik.$suffix')\" != stary ]"
done
if [ "$(id -u)" != 0 ]; then
  mkdir "$cele/tylko-do-odczytu" && chmod 555 "$cele/tylko-do-odczytu"
  expect "a folder that cannot be written is said so" 1 "*brak uprawnień do zapisu w folderze*" \
    "$krolowe" --obraz 4 27 "$cele/tylko-do-odczytu/a.png"
fi
printf '%d passed, %d failed\n' "$passed" "$failed"
[ "$failed" -eq 0 ]
