#!/usr/bin/env bash
# krolowe-cli: its output for a board, its answer to wrong arguments; one section of them, or
# all. The sections' blocks are not indented: their patterns and scripts are text to the letter.
#   cli_test.sh CLI [SECTION]
set -u
cli=$1 only=${2:-}
# Whether the checks of section `name` run.
section() { [ -z "$only" ] || [ "$only" = "$1" ]; }
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
expect() {  # name, expected status, expected output (a pattern), command...
  local name=$1 status=$2 output=$3
  shift 3
  local got code
  got=$("$@" 2>&1)
  code=$?
  # shellcheck disable=SC2053
  if [ "$code" = "$status" ] && [[ "$got" == $output ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s (exit %s)\n%s\n' "$name" "$code" "$got"
  fi
}
if section figures; then
expect "the figures of n = 8 and its last solution" 0 "Całkowita ilość wezłów w drzewie: 19173961
Ilość wezłów sprawdzonych: 15721
Ilość wezłów obiecujących: 2057
Ilość wezłów nieobiecujących: 13664
Ilość rozwiązań: 92
Czas trwania symulacji: [0-9]*.[0-9][0-9][0-9] sek.
Rozwiązanie 92: 8 4 1 3 6 2 7 5" env LC_ALL=C "$cli" 8 92
fi
if section podstawowe; then
expect "--podstawowe after the figures of n = 8" 0 "*Rozwiązanie 1: 1 5 8 6 3 7 2 4
Rozwiązania podstawowe: 12
Niezmienne przy obrocie o 180°: 4
Niezmienne przy obrocie o 90°: 0" "$cli" 8 --podstawowe
expect "--podstawowe with a solution's number, n = 12" 0 "*Rozwiązanie 3: *
Rozwiązania podstawowe: 1787
Niezmienne przy obrocie o 180°: 80
Niezmienne przy obrocie o 90°: 8" "$cli" 12 3 --podstawowe
expect "--podstawowe with --wezel" 2 "krolowe-cli: *" "$cli" 4 --wezel 3 --podstawowe
fi
if section numer; then
expect "--numer of the last solution of n = 8" 0 "Rozwiązanie 92: 8 4 1 3 6 2 7 5" \
  "$cli" 8 --numer 8 4 1 3 6 2 7 5
expect "--numer of columns that attack" 2 \
  "krolowe-cli: to nie jest rozwiązanie: królowe z wierszy 2 i 3 atakują się" \
  "$cli" 4 --numer 2 4 3 1
for args in "2 4 1" "2 4 1 3 1"; do
  # shellcheck disable=SC2086
  expect "--numer $args" 2 "krolowe-cli: po --numer podaj 4 kolumny od 1 do 4*" "$cli" 4 --numer $args
done
for column in 5 x 0; do
  expect "--numer 2 4 1 $column" 2 "krolowe-cli: --numer = $column: kolumna musi być liczbą od 1 do 4*" \
    "$cli" 4 --numer 2 4 1 "$column"
done
fi
if section klasa; then
expect "--klasa of the first solution of n = 8" 0 \
  "Klasa rozwiązania 1 (8 rozwiązań): 1 4 22 33 60 71 89 92" "$cli" 8 1 --klasa
expect "--klasa of the symmetric solution of n = 4" 0 "Klasa rozwiązania 2 (2 rozwiązania): 1 2" \
  "$cli" 4 2 --klasa
expect "--klasa of a half-turn symmetric solution of n = 8: a class of 4" 0 \
  "Klasa rozwiązania 14 (4 rozwiązania): 14 38 55 79" "$cli" 8 14 --klasa
expect "--klasa past the last solution" 2 "krolowe-cli: K = 93: numer rozwiązania musi być liczbą od 1 do 92*" \
  "$cli" 8 93 --klasa
fi
if section wszystkie; then
last=$("$cli" 10 724 | tail -1)
all=$("$cli" 10 --wszystkie)
check "--wszystkie writes the 724 solutions of n = 10" test "$(printf '%s\n' "$all" | wc -l)" = 724
check "the last one last, as krolowe-cli 10 724 gives it" \
  test "$(printf '%s\n' "$all" | tail -1)" = "724:${last#Rozwiązanie 724:}"
errors=$(mktemp)
"$cli" 16 --wszystkie 2>"$errors" | head -1 >/dev/null
status=${PIPESTATUS[0]}
check "--wszystkie read by head ends quietly (status $status)" test ! -s "$errors" -a "$status" = 141
rm -f "$errors"
# Stopped by a signal while it writes to a file: its code, and every line written whole.
lines=$(mktemp)
for signal in INT TERM; do
  "$cli" 18 --wszystkie >"$lines" &
  writer=$!
  for _ in $(seq 600); do
    [ -s "$lines" ] && break
    sleep 0.05
  done
  kill -"$signal" "$writer"
  # It ends at once; one that goes on is ended here, and fails.
  for _ in $(seq 600); do
    kill -0 "$writer" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$writer" 2>/dev/null
  wait "$writer"
  status=$?
  expected=$((128 + $(kill -l "$signal")))
  check "--wszystkie of n = 18 stopped by SIG$signal ends with $expected (got $status)" \
    test "$status" = "$expected"
  check "and leaves only whole lines ($(wc -l <"$lines") of them)" bash -c \
    "[ -s '$lines' ] && [ -z \"\$(tail -c 1 '$lines')\" ] &&
     ! grep -qvE '^[0-9]+:( [0-9]{1,2}){18}\$' '$lines'"
done
rm -f "$lines"
fi
if section json; then
json_check=$("$cli" 12 3 --json --podstawowe | /usr/bin/python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["n"] == 12 and d["tree_size"] == (12 ** 13 - 1) // 11, d
assert (d["checked"], d["promising"], d["non_promising"], d["solutions"]) == \
    (10103869, 856189, 9247680, 14200), d
assert d["solution"] == {"number": 3, "columns": [1, 3, 5, 10, 8, 11, 2, 12, 7, 9, 4, 6]}, d
assert (d["fundamental"], d["half_turn_symmetric"], d["quarter_turn_symmetric"]) == (1787, 80, 8)
assert isinstance(d["duration_s"], float) and d["duration_s"] >= 0
print("ok")' 2>&1)
check "--json parsed back ($json_check)" test "$json_check" = ok
json_check=$("$cli" 17 --json | /usr/bin/python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["tree_size"] == (17 ** 18 - 1) // 16, d
assert d["solution"]["number"] == 1 and len(d["solution"]["columns"]) == 17, d
print("ok")' 2>&1)
check "--json of n = 17: a tree size past 64 bits, exact ($json_check)" test "$json_check" = ok
fi
if section figures_k; then
expect "the first solution by default" 0 "*Rozwiązanie 1: 2 4 1 3" "$cli" 4
# One rule for a number no solution has, with or without --klasa or --json: the range, exit 2.
for args in "4 3" "4 0" "4 18446744073709551616" "4 3 --json"; do
  k=${args#4 }
  # shellcheck disable=SC2086
  expect "a number past the last solution: '$args'" 2 \
    "krolowe-cli: K = ${k% --json}: numer rozwiązania musi być liczbą od 1 do 2 (krolowe-cli --help)" \
    "$cli" $args
done
expect "the Polish separator" 0 "Całkowita ilość wezłów w drzewie: 1,19667765813702E16*" \
  env LC_ALL=pl_PL.UTF-8 "$cli" 14 1
fi
if section help; then
expect "--help" 0 "Użycie: krolowe-cli N ?K?*" "$cli" --help
fi
if section wezel; then
expect "--wezel at the root" 0 "Węzeł 1 z 61: korzeń
Królowe: brak
Sprawdzone: 1, obiecujące: 1, nieobiecujące: 0, rozwiązania: 0" "$cli" 4 --wezel 1
expect "--wezel at a promising node" 0 "Węzeł 2 z 61: wiersz 1, kolumna 1, obiecujący
Królowe: 1
Sprawdzone: 2, obiecujące: 2, nieobiecujące: 0, rozwiązania: 0" "$cli" 4 --wezel 2
expect "--wezel at the first solution" 0 "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1
Królowe: 2 4 1 3
Sprawdzone: 27, obiecujące: 9, nieobiecujące: 18, rozwiązania: 1" "$cli" 4 --wezel 27
expect "--wezel at the last node" 0 "Węzeł 61 z 61: wiersz 2, kolumna 4, nieobiecujący
Królowe: 4 4
Sprawdzone: 61, obiecujące: 17, nieobiecujące: 44, rozwiązania: 2" "$cli" 4 --wezel 61
expect "--wezel past the last node" 2 "krolowe-cli: K = 62: numer węzła musi być liczbą od 1 do 61*" \
  "$cli" 4 --wezel 62
# A number outside the walk is given the walk's range, whether 0 or past 2^64 (where it must
# not be taken for its remainder).
for k in 0 18446744073709551616 18446744073709551621; do
  expect "--wezel '$k'" 2 "krolowe-cli: K = $k: numer węzła musi być liczbą od 1 do 61*" \
    "$cli" 4 --wezel "$k"
done
for k in -1 x "" 1.5; do
  expect "--wezel '$k'" 2 "krolowe-cli: K = $k: numer węzła musi być dodatnią liczbą całkowitą*" \
    "$cli" 4 --wezel "$k"
done
fi
if section oszacuj; then
expect "--oszacuj with its default seed" 0 "Próby: 1000, ziarno: 1
Sprawdzone: [0-9]* ± [0-9]*
Obiecujące: [0-9]* ± [0-9]*
Rozwiązania: [0-9]* ± [0-9]*" "$cli" 8 --oszacuj 1000
check "the same seed gives the same figures" \
  [ "$("$cli" 12 --oszacuj 500 --ziarno 42)" = "$("$cli" 12 --oszacuj 500 --ziarno 42)" ]
# The figures alone, under the line that names the seed.
check "another seed, other figures" \
  [ "$("$cli" 12 --oszacuj 500 --ziarno 42 | tail -n +2)" != \
    "$("$cli" 12 --oszacuj 500 --ziarno 43 | tail -n +2)" ]
# Every probe a row: seed 1's three probes of 4 × 4 as a class redoes them by hand, and rows
# whose figures are the estimate's.
expect "--oszacuj --csv" 0 "próba,głębokość,kolumny,m,w,sprawdzone,obiecujące,rozwiązania,ręcznie
1,2,1 3,4 2 0,8,53,13,0,nie
2,4,3 1 4 2,4 1 1 1,4,53,17,4,nie
3,3,1 4 2,4 2 1 0,8,85,21,0,nie" "$cli" 4 --oszacuj 3 --csv
mean=$("$cli" 12 --oszacuj 500 --ziarno 9 --csv | awk -F, 'NR > 1 { sum += $6 } END { printf "%.0f", sum / (NR - 1) }')
check "the rows' mean is the estimate ($mean)" \
  test "Sprawdzone: $mean" = "$("$cli" 12 --oszacuj 500 --ziarno 9 | sed -n 's/ ±.*//p' | head -1)"
for args in "0" "-5" "x" "1000000001" "18446744073709551616" "10 --ziarno 0" "10 --ziarno -1" \
  "10 --ziarno y" "10 --ziarno 18446744073709551616" "10 --ziarno" "10 --nasiono 3"; do
  # shellcheck disable=SC2086
  expect "--oszacuj $args" 2 "krolowe-cli: *" "$cli" 8 --oszacuj $args
done
fi
if section arguments; then
# Each message names the argument it is about, wherever it stands; --help answers anywhere.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  expect "wrong arguments: '$args'" 2 "krolowe-cli: $message (krolowe-cli --help)" "$cli" $args
done <<'TABLE'
|podaj rozmiar szachownicy N i opcjonalnie numer rozwiązania K
20|N = 20: rozmiar szachownicy musi być liczbą od 4 do 19
8 y|K = y: numer rozwiązania musi być dodatnią liczbą całkowitą
8 --oszacuj abc|P = abc: liczba prób musi być liczbą od 1 do 1000000000
8 --oszacuj 5 --ziarno 0|S = 0: ziarno musi być liczbą od 1 do 18446744073709551615
8 --numer 1 5 8 6 3 7 2 9|--numer = 9: kolumna musi być liczbą od 1 do 8
8 --version --bogus|nieznana opcja „--bogus”
--version 3|N = 3: rozmiar szachownicy musi być liczbą od 4 do 19
8 --help --json --help|opcja --help podana dwa razy
8 1 2|nadmiarowy argument „2”
8 --nieznana|nieznana opcja „--nieznana”
8 --json --json|opcja --json podana dwa razy
8 --wszystkie --json|--json nie łączy się z --wszystkie
8 --oszacuj 10 --json|--json nie łączy się z --oszacuj
8 --numer 1 5 8 6 3 7 2 4 --json|--json nie łączy się z --numer
4 --wezel|po --wezel podaj numer węzła K
4 --wezel 3 --porownaj|--porownaj nie łączy się z --wezel
8 --metoda permutacje|--metoda łączy się tylko z --wezel
8 --csv|--csv łączy się tylko z --oszacuj, --glebokosci lub --sprawdz
8 --glebokosci --csv --json|--json nie łączy się z --csv
TABLE
expect "--help beside a line that would run" 0 "Użycie: krolowe-cli N ?K?*" "$cli" 8 --json --help
expect "--version beside one" 0 "krolowe-cli 1.0" "$cli" --version 8
expect "options before the size" 0 "*Rozwiązanie 92: 8 4 1 3 6 2 7 5
Rozwiązania podstawowe: 12*" "$cli" --podstawowe 8 92
expect "KROLOWE_THREADS that names no number of threads" 0 "KROLOWE_THREADS=0: podaj liczbę wątków od 1 do 1024; liczy na *
*Rozwiązanie 1: 1 5 8 6 3 7 2 4" env KROLOWE_THREADS=0 "$cli" 8
fi
if section ctrl_c; then
# A count of n = 18 on two threads, started on a terminal with its standard output in $out: it
# lasts seconds on any machine, and its progress line proves it is still going. Returns once that
# line shows a percentage below 100; the terminal takes what is written to descriptor 3.
out=$(mktemp) tty=$(mktemp) pidfile=$(mktemp) keys=$(mktemp -u)
trap 'rm -f "$out" "$tty" "$pidfile" "$keys"' EXIT
start_counting() {
  : >"$out" >"$tty" >"$pidfile"
  mkfifo "$keys"
  KROLOWE_THREADS=2 script -qfec "sh -c 'echo \$\$ >$pidfile; exec $cli 18 >$out'" /dev/null \
    <"$keys" >"$tty" &
  terminal=$!
  exec 3>"$keys"
  rm -f "$keys"
  local percent=""
  for _ in $(seq 600); do
    percent=$(tr '\r' '\n' <"$tty" | grep -o '[0-9]*%' | head -n 1 | tr -d '%')
    [ -n "$percent" ] && break
    kill -0 "$terminal" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$percent" ] && [ "$percent" -lt 100 ]
}
# Waits up to `seconds` for the terminal to end; its exit code in $code, 999 when it did not end.
end_of_counting() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$terminal" 2>/dev/null || break
    sleep 0.1
  done
  exec 3>&-
  if kill -0 "$terminal" 2>/dev/null; then
    kill -KILL "$terminal"
    wait "$terminal"
    code=999
  else
    wait "$terminal"
    code=$?
  fi
}

# Ctrl-C sent to a count that is going: ended within three seconds, 130, nothing on stdout.
start_counting
check "a count of n = 18 shows its progress" [ $? = 0 ]
kill -INT "$(cat "$pidfile")"
end_of_counting 3
check "Ctrl-C ends a count of n = 18 within three seconds (exit $code)" [ "$code" != 999 ]
check "with exit code 130 (got $code)" [ "$code" = 130 ]
check "and writes nothing on stdout" [ ! -s "$out" ]

# On a terminal, the count's progress line: a percentage that rises, then Ctrl-C typed.
start_counting
first=$(tr '\r' '\n' <"$tty" | grep -o '[0-9]*%' | head -n 1 | tr -d '%')
rising=0
for _ in $(seq 600); do
  mapfile -t percents < <(tr '\r' '\n' <"$tty" | grep -o '[0-9]*%' | tr -d '%')
  [ "${percents[-1]}" -gt "$first" ] && rising=1 && break
  sleep 0.1
done
check "on a terminal the progress rises (${percents[*]:-none})" [ "$rising" = 1 ]
printf '\003' >&3
end_of_counting 3
check "Ctrl-C typed on the terminal ends it with 130 (got $code)" [ "$code" = 130 ]
fi
if section glebokosci; then
expect "--glebokosci: the nodes of each depth of n = 8 after the figures" 0 "*Rozwiązanie 1: 1 5 8 6 3 7 2 4
Głębokość 0: sprawdzone 1, obiecujące 1
Głębokość 1: sprawdzone 8, obiecujące 8
Głębokość 2: sprawdzone 64, obiecujące 42
Głębokość 3: sprawdzone 336, obiecujące 140
Głębokość 4: sprawdzone 1120, obiecujące 344
Głębokość 5: sprawdzone 2752, obiecujące 568
Głębokość 6: sprawdzone 4544, obiecujące 550
Głębokość 7: sprawdzone 4400, obiecujące 312
Głębokość 8: sprawdzone 2496, obiecujące 92" "$cli" 8 --glebokosci
expect "--glebokosci after --podstawowe's lines" 0 "*Niezmienne przy obrocie o 90°: 0
Głębokość 0: sprawdzone 1, obiecujące 1
*Głębokość 8: sprawdzone 2496, obiecujące 92" "$cli" 8 --glebokosci --podstawowe
fi
if section porownaj; then
expect "--porownaj: the table of what backtracking saves" 0 "*
Rozwiązanie 1: 2 4 1 3
Bez powrotów: sprawdzone 341, do pierwszego rozwiązania 155
Permutacje: sprawdzone 24, do pierwszego rozwiązania 11
Z powrotami: sprawdzone 61, obiecujące 17, do pierwszego rozwiązania 27" "$cli" 4 --porownaj
json_check=$("$cli" 17 1 --porownaj --json 2>/dev/null | /usr/bin/python3 -c '
import json, math, sys
m = json.load(sys.stdin)["methods"]
ok = (m["whole_tree"]["checked"] == sum(17 ** k for k in range(18))
      and m["permutations"]["checked"] == math.factorial(17)
      and m["backtracking"]["checked"] == 1 + 17 * (m["backtracking"]["promising"] - 95815104))
print("ok" if ok else m)')
check "--porownaj --json of n = 17: exact integers past 64 bits ($json_check)" test "$json_check" = ok
fi
if section metoda; then
expect "--wezel --metoda bez-powrotow at the first solution" 0 "Węzeł 155 z 341: wiersz 4, kolumna 3, rozwiązanie nr 1
Królowe: 2 4 1 3
Sprawdzone węzły: 155, rozwiązania: 1" "$cli" 4 --wezel 155 --metoda bez-powrotow
expect "--wezel --metoda bez-powrotow above the leaves" 0 "Węzeł 2 z 341: wiersz 1, kolumna 1, bez testu (węzeł wewnętrzny)
Królowe: 1
Sprawdzone węzły: 2, rozwiązania: 0" "$cli" 4 --wezel 2 --metoda bez-powrotow
expect "--wezel --metoda permutacje" 0 "Ustawienie 12 z 24: nie jest rozwiązaniem
Królowe: 2 4 3 1
Sprawdzone ustawienia: 12, rozwiązania: 1" "$cli" 4 --wezel 12 --metoda permutacje
expect "--wezel --metoda z-powrotami is the walk" 0 "Węzeł 27 z 61: *" "$cli" 4 --wezel 27 --metoda z-powrotami
expect "--wezel past the last arrangement" 2 "krolowe-cli: K = 25: numer ustawienia musi być liczbą od 1 do 24*" \
  "$cli" 4 --wezel 25 --metoda permutacje
expect "--wezel past the whole tree" 2 "krolowe-cli: K = 342: numer węzła musi być liczbą od 1 do 341*" \
  "$cli" 4 --wezel 342 --metoda bez-powrotow
expect "an unknown method" 2 "krolowe-cli: nieznana metoda „wszerz”*" "$cli" 4 --wezel 2 --metoda wszerz
expect "--metoda without a name" 2 "krolowe-cli: po --metoda podaj*" "$cli" 4 --wezel 2 --metoda
expect "--porownaj with --wezel" 2 "krolowe-cli: --porownaj nie łączy się z --wezel*" \
  "$cli" 4 --wezel 2 --porownaj
first_check=$("$cli" 4 --porownaj --json | /usr/bin/python3 -c '
import json, sys
m = json.load(sys.stdin)["methods"]
print(" ".join(str(m[k]["checked_to_first_solution"]) for k in ("whole_tree", "permutations", "backtracking")))')
check "--porownaj --json: the checks to the first solution ($first_check)" test "$first_check" = "155 11 27"
expect "--wezel --metoda writes its counters in plain digits" 0 "Węzeł 20000 z 19173961: *
Sprawdzone węzły: 20000, rozwiązania: 0" "$cli" 8 --wezel 20000 --metoda bez-powrotow
expect "--wezel --metoda bez-powrotow past 2^64" 0 "Węzeł 18446744073709551617 z *
Sprawdzone węzły: 18446744073709551617, rozwiązania: *" \
  "$cli" 16 --wezel 18446744073709551617 --metoda bez-powrotow
fi
if section glebokosci_json; then
expect "--glebokosci --csv: the depths alone" 0 "głębokość,sprawdzone,obiecujące
0,1,1
1,4,4
2,16,6
3,24,4
4,16,2" "$cli" 4 --glebokosci --csv

expect "--glebokosci with --wezel" 2 "krolowe-cli: --glebokosci nie łączy się z --wezel*" \
  "$cli" 8 --wezel 3 --glebokosci
depth_check=$("$cli" 13 --glebokosci --json | /usr/bin/python3 -c '
import json, sys
d = json.load(sys.stdin)
depths = d["depths"]
assert [x["depth"] for x in depths] == list(range(14))
assert sum(x["checked"] for x in depths) == d["checked"] == 59815315
assert sum(x["promising"] for x in depths) == d["promising"]
assert depths[13]["promising"] == d["solutions"] == 73712
print("ok")' 2>&1)
check "--glebokosci --json parsed back, adding up to the figures ($depth_check)" test "$depth_check" = ok
fi
if section zapis; then
# An answer that cannot be written is an error of its own, whatever the answer; a reader that has
# gone ends the program quietly.
for args in "8" "8 --json" "8 --glebokosci --porownaj --podstawowe" "4 --wezel 5" \
  "4 --wezel 5 --metoda permutacje" "8 --oszacuj 10" "8 --numer 1 5 8 6 3 7 2 4" "8 1 --klasa" \
  "8 --wszystkie" "14 --wszystkie" "--help" "--version"; do
  # shellcheck disable=SC2086
  expect "'$args' into a full disk" 1 \
    "krolowe-cli: nie można zapisać wyniku: brak miejsca na urządzeniu" \
    sh -c '"$0" "$@" >/dev/full' "$cli" $args
done
expect "into a closed standard output" 1 \
  "krolowe-cli: nie można zapisać wyniku: standardowe wyjście jest zamknięte" \
  sh -c '"$0" 8 >&-' "$cli"
errors=$(mktemp)
(
  trap '' PIPE
  "$cli" 16 --wszystkie 2>"$errors" | head -1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
status=$?
check "--wszystkie into a closed pipe, SIGPIPE ignored, ends quietly (status $status)" \
  test ! -s "$errors" -a "$status" = 141
rm -f "$errors"
fi
if section kernels; then
# Every kernel this CPU runs counts the same; a name it cannot run is said and the default counts.
figures() { "$@" 2>&1 | grep -v '^Czas trwania'; }
default_figures=$(figures "$cli" 13 --podstawowe)
for kernel in portable sse avx2 avx512 neon; do
  # Another architecture's kernel is no name here.
  if KROLOWE_KERNEL=$kernel "$cli" 4 2>&1 | grep -q '^KROLOWE_KERNEL=.*o tej nazwie'; then continue; fi
  if KROLOWE_KERNEL=$kernel "$cli" 4 2>&1 | grep -q '^KROLOWE_KERNEL='; then
    expect "KROLOWE_KERNEL=$kernel, which this CPU cannot run, is said once and the default counts" 0 \
      "KROLOWE_KERNEL=$kernel: tego sposobu liczenia nie ma na tym procesorze; liczy *
Całkowita ilość wezłów w drzewie: 19173961*" env KROLOWE_KERNEL=$kernel "$cli" 8
    continue
  fi
  check "KROLOWE_KERNEL=$kernel counts n = 13 as the default does" \
    test "$(figures env KROLOWE_KERNEL=$kernel "$cli" 13 --podstawowe)" = "$default_figures"
done
expect "a name that is no kernel is said with the names, and the default counts" 0 \
  "KROLOWE_KERNEL=vax: nie ma sposobu liczenia o tej nazwie (są: *portable); liczy *
Całkowita ilość wezłów w drzewie: 19173961*
Ilość rozwiązań: 92*" env KROLOWE_KERNEL=vax "$cli" 8
fi
if section cwiczenie; then
expect "--klucz of a student's attempt" 0 "Klucz odpowiedzi: Anna Nowak, próba 2
Szachownica 5 × 5, ziarno 12, 3 pytania

1. *   Odpowiedź: *
3. *   Odpowiedź: *" "$cli" --klucz 5 12 3 --student "  Anna   Nowak " --proba 2
[ "$("$cli" --klucz 5 12 3 --student "Anna Nowak")" != "$("$cli" --klucz 5 12 3 --student "Jan Kowalski")" ] &&
  [ "$("$cli" --klucz 5 12 3 --student "Anna Nowak")" = "$("$cli" --klucz 5 12 3 --student "Anna Nowak" --proba 1)" ] &&
  passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: --klucz by name and attempt"; }
expect "--klucz without a name" 2 'krolowe-cli: z --klucz podaj --student "IMIĘ NAZWISKO"*' \
  "$cli" --klucz 5 12 3
expect "--klucz of a board too large" 2 "krolowe-cli: N = 13: rozmiar szachownicy ćwiczenia musi być liczbą od 4 do 12*" \
  "$cli" --klucz 13 12 3 --student A
expect "--klucz with two numbers" 2 "krolowe-cli: po --klucz podaj rozmiar szachownicy N, ziarno S i liczbę pytań Q*" \
  "$cli" --klucz 5 12 --student A
expect "--proba 0" 2 "krolowe-cli: A = 0: numer próby musi być liczbą od 1 do 999*" \
  "$cli" --klucz 5 12 3 --student A --proba 0
expect "--proba without --klucz" 2 "krolowe-cli: --proba łączy się tylko z --klucz*" "$cli" 8 --proba 2
# A summary as the window writes it (Anna Nowak's first attempt at 8 12345 8, results at the end).
summary="$(dirname "$0")/fixtures/podsumowanie-anna-nowak.txt"
expect "--sprawdz of a whole summary" 0 "$summary: cały — Anna Nowak, próba 1, 6 z 8 (75%), od 03.01.2027, 13:42:12 do 03.01.2027, 13:42:12" \
  "$cli" --sprawdz "$summary"
raised=$(mktemp)
sed 's/^Wynik: 6 z 8 (75%)\./Wynik: 8 z 8 (100%)./' "$summary" > "$raised"
expect "--sprawdz of a summary with its score raised" 1 "$raised: ZMIENIONY — Anna Nowak, próba 1: tekst albo kod kontrolny nie zgadza się z tym ćwiczeniem" \
  "$cli" --sprawdz "$raised"
expect "--sprawdz --csv of the class" 1 "plik,imię i nazwisko,próba,dobre,pytania,procent,początek,koniec,stan
$summary,Anna Nowak,1,6,8,75,\"03.01.2027, 13:42:12\",\"03.01.2027, 13:42:12\",cały
$raised,Anna Nowak,1,,,,\"03.01.2027, 13:42:12\",\"03.01.2027, 13:42:12\",zmieniony" \
  "$cli" --sprawdz "$summary" "$raised" --csv
rm -f "$raised"
# The key of the same student and attempt asks the summary's questions.
if [ "$("$cli" --klucz 8 12345 8 --student "Anna Nowak" | grep -E '^[0-9]+\. ')" = "$(grep -E '^[0-9]+\. ' "$summary")" ]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1)); echo "FAILED: --klucz asks the summary's questions"
fi
expect "--sprawdz of files that are no summaries" 1 "brak.txt: nie można odczytać pliku: nie ma takiego pliku
$(dirname "$0"): to jest folder, a nie plik
$0: to nie jest podsumowanie ćwiczenia albo jego nagłówek jest zmieniony" \
  "$cli" --sprawdz brak.txt "$(dirname "$0")" "$0"
expect "--sprawdz --csv of a file that is none" 1 "plik,imię i nazwisko,próba,dobre,pytania,procent,początek,koniec,stan
brak.txt,,,,,,,,nieczytelny" "$cli" --sprawdz brak.txt --csv
expect "--sprawdz with a board" 2 "krolowe-cli: nadmiarowy argument „8”*" "$cli" 8 --sprawdz a.txt
fi
if section wariant; then
expect "columns from the middle of n = 8" 0 "Wariant: kolumny od środka
Ilość wezłów sprawdzonych: 15721
Ilość wezłów obiecujących: 2057
Ilość wezłów nieobiecujących: 13664
Ilość rozwiązań: 92
Węzły sprawdzone do pierwszego rozwiązania: 85
Czas trwania symulacji: *
Pierwsze rozwiązanie: 4 6 1 5 2 8 3 7" "$cli" 8 --kolejnosc od-srodka
expect "a test without a diagonal names its true solutions" 0 "Wariant: test: kolumna, przekątna
*
Ilość rozwiązań: 2113 (w tym prawdziwych, bez atakujących się królowych: 92)
*
Głębokość 8: sprawdzone 31744, obiecujące 2113" "$cli" 8 --test kolumna,przekatna --glebokosci
expect "forward checking with the fewest free squares as JSON" 0 '{"n": 8, "variant": {"test": \["kolumna", "przekatna", "antyprzekatna"\], "forward_checking": true, "fewest_free_first": true, "order": "od-lewej", "fixed": \[\[2, 4\]\]}, "checked": *, "checked_to_first_solution": *, "solution": {"columns": \[*, 4, *\]}}' \
  "$cli" 8 --w-przod --najmniej-wolnych --ustaw 2:4 --json
expect "a variant's depths as CSV" 0 "głębokość,sprawdzone,obiecujące
0,1,1
1,8,8
*" "$cli" 8 --glebokosci --csv --kolejnosc od-prawej
expect "a count estimated at hours is refused" 2 "krolowe-cli: liczenie tego wariantu potrwa około * (oszacowanie Monte Carlo: około * węzłów); aby liczyć mimo to, dodaj --mimo-to*" \
  "$cli" 16 --test kolumna
expect "--wezel of forward checking at a dead end" 0 "Wariant: sprawdzanie w przód
Węzeł 5 z 131: wiersz 4, kolumna 2, nieobiecujący: w wierszu 6 nie ma już wolnego pola
Królowe (wiersz:kolumna): 1:1 2:3 3:5
Sprawdzone: 5, obiecujące: 4, nieobiecujące: 1, rozwiązania: 0" "$cli" 6 --wezel 5 --w-przod
expect "--wezel of a variant's false solution" 0 "Wariant: test: kolumna
Węzeł 11 z 165: wiersz 4, kolumna 4, rozwiązanie wariantu, w którym królowe się atakują
Królowe (wiersz:kolumna): 1:1 2:2 3:3 4:4
*" "$cli" 4 --wezel 11 --test kolumna
expect "--wezel past a variant's last node" 2 "krolowe-cli: K = 132: numer węzła musi być liczbą od 1 do 131*" \
  "$cli" 6 --wezel 132 --w-przod
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  expect "variant: $args" 2 "krolowe-cli: $message (krolowe-cli --help)" "$cli" $args
done <<'CASES'
8 --najmniej-wolnych|--najmniej-wolnych łączy się tylko z --w-przod
8 --ustaw 1:1,3:3|ustawione królowe 1:1 i 3:3 atakują się na tej samej przekątnej
8 --ustaw 1:3,3:1 --test kolumna,antyprzekatna|ustawione królowe 1:3 i 3:1 atakują się na tej samej przekątnej
8 --ustaw 1:1,1:3|w wierszu 1 ustawiono dwie królowe
8 --ustaw 3:9|królowa 3:9 stoi poza szachownicą 8 × 8
8 --ustaw 1x|--ustaw = 1x: podaj wiersz i kolumnę każdej królowej jako W:K, po przecinku, na przykład 1:3,4:2
8 --test kolumna,ukos|--test = kolumna,ukos: podaj po przecinku części testu: kolumna, przekatna, antyprzekatna
8 --kolejnosc losowo|--kolejnosc = losowo: kolejność kolumn to od-lewej, od-srodka lub od-prawej
8 --mimo-to|--mimo-to łączy się tylko z wariantem przeszukiwania (--test, --w-przod, --najmniej-wolnych, --kolejnosc, --ustaw)
8 5 --w-przod|numer rozwiązania K nie łączy się z --w-przod: wariant podaje swoje pierwsze rozwiązanie
8 --w-przod --porownaj|--porownaj nie łączy się z --w-przod
8 --wezel 3 --w-przod --metoda permutacje|--w-przod nie łączy się z --metoda
8 --numer 1 5 8 6 3 7 2 4 --w-przod|--w-przod nie łączy się z --numer
CASES
fi

if section lekcja; then
project=$(cd "$(dirname "$0")/../.." && pwd)
example=$project/docs/examples/lekcja-4x4.krolowe
expect "the example lesson" 0 "Lekcja: $example
Szachownica: 4 × 4
Metoda: z powrotami
Wariant: standardowe przeszukiwanie z powrotami
Węzeł: 1
Sprawdź się: nie, pseudokod: tak, skala tekstu: 1.00
Przystanki: 2
1. węzeł 3
   Pierwszy ślepy zaułek:*
2. węzeł 27
   Pierwsze rozwiązanie: 2 4 1 3, w węźle 27 z 61.*" "$cli" --lekcja "$example"
lesson_dir=$(mktemp -d)
printf 'krolowe-lekcja 1\nrozmiar 25\n' >"$lesson_dir/zla.krolowe"
while IFS='|' read -r file message; do
  expect "a lesson refused: $file" 2 "krolowe-cli: „$file”: $message" "$cli" --lekcja "$file"
done <<CASES
$lesson_dir/brak.krolowe|nie można odczytać pliku: nie ma takiego pliku
$lesson_dir|to jest folder, a nie plik
$project/README.md|to nie jest plik lekcji: pierwszy wiersz to „krolowe-lekcja 1”
$lesson_dir/zla.krolowe|wiersz 2: rozmiar: rozmiar szachownicy musi być liczbą od 4 do 19
CASES
expect "a lesson with a board" 2 "krolowe-cli: nadmiarowy argument „8” (krolowe-cli --help)" \
  "$cli" 8 --lekcja "$example"
rm -rf "$lesson_dir"
fi

if section english; then
expect "the figures of n = 8 in English" 0 "Total nodes in the tree: 19173961
Nodes checked: 15721
Promising nodes: 2057
Non-promising nodes: 13664
Solutions: 92
Duration of the run: [0-9]*.[0-9][0-9][0-9] s
Solution 1: 1 5 8 6 3 7 2 4" env LANGUAGE=en LC_ALL=C "$cli" 8
expect "the class of a solution, in English" 0 "Class of solution 1 (8 solutions): 1 4 22 33 60 71 89 92" \
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_GB.UTF-8 "$cli" 8 1 --klasa
expect "a wrong column count, in English" 2 "krolowe-cli: after --numer give 4 columns from 1 to 4 (krolowe-cli --help)" \
  env LANGUAGE=en "$cli" 4 --numer 1 2
expect "the description in English" 0 "Usage: krolowe-cli N *Exit status 1 if a file is not a whole summary*" \
  env LANGUAGE=en "$cli" --help
# Every refusal of the arguments reads in English, with no Polish left in it.
while IFS= read -r line; do
  # shellcheck disable=SC2086
  polish=$("$cli" $line 2>&1)
  # shellcheck disable=SC2086
  english=$(LANGUAGE=en "$cli" $line 2>&1)
  check "refused in English: $line ($english)" \
    bash -c '[[ $1 != "$2" && $2 == "krolowe-cli: "* && ! $2 =~ [ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”] ]]' _ "$polish" "$english"
done <<'LINES'
--wezel
8 --cos
8 --json --json
8 --wezel 3 --oszacuj 5
8 --test kolumna --podstawowe
8 3 --w-przod
--mimo-to
8 --ziarno 3
8 --csv
8 --csv --glebokosci --json
8 --najmniej-wolnych
8 --oszacuj 0
8 --oszacuj 5 --ziarno 0
8 --wezel x
8 --numer 9 1 1 1 1 1 1 1
8 --numer 1
--klucz 8 1
--klucz 3 1 1 --student Ala
--klucz 8 0 1 --student Ala
--klucz 8 1 99 --student Ala
--klucz 8 1 1
--klucz 8 1 1 --student Ala --proba 0
--sprawdz
--lekcja a.krolowe 8
1 2 3

x
8 x
8 3 --klasa --numer 1
8 --klasa
8 1000
4 --numer 2 4 3 1
LINES
# The JSON is the same in either language, but for the time the run took.
without_time() { sed 's/"duration_s": [0-9.e+-]*//'; }
check "the JSON is the same in English" test \
  "$("$cli" 10 --json --podstawowe --glebokosci --porownaj | without_time)" = \
  "$(LANGUAGE=en "$cli" 10 --json --podstawowe --glebokosci --porownaj | without_time)"
fi

finish
