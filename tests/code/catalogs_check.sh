#!/usr/bin/env bash
# Every text of the program is translated in every language's catalog, with the same
# placeholders as the Polish it stands for, and no catalog keeps texts the program has dropped.
# Polish, the texts' own language, gives its plural forms only.
#   catalogs_check.sh TEMPLATE PO_FOLDER
set -euo pipefail
template=$1 folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
while read -r language; do
  [ -n "$language" ] || continue
  merged=$work/$language.po
  msgmerge --quiet --no-fuzzy-matching -o "$merged" "$folder/$language.po" "$template"
  if grep -q '^#~' "$merged"; then
    echo "$language.po keeps texts the program no longer has:"
    grep -A1 '^#~ msgid' "$merged" | grep -v '^--' | head -20
    status=1
  fi
  if [ "$language" = pl ]; then
    if msgattrib --untranslated "$merged" | grep -q '^msgid_plural'; then
      echo "pl.po lacks the plural forms of:"
      msgattrib --untranslated "$merged" | grep -B1 '^msgid_plural' | grep '^msgid '
      status=1
    fi
  else
    statistics=$(msgfmt --check --statistics -o /dev/null "$merged" 2>&1)
    if [[ $statistics == *untranslated* || $statistics == *fuzzy* ]]; then
      echo "$language.po: $statistics"
      msgattrib --untranslated "$merged" | grep '^msgid ' | head -20
      status=1
    fi
  fi
  python3 - "$merged" "$language" <<'PYTHON' || status=1
import re, sys
path, language = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
bad = 0
for block in text.split("\n\n"):
    fields, key = {}, None
    for line in block.splitlines():
        match = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[\d\])?) "(.*)"$', line)
        if match:
            key = match.group(1)
            fields[key] = match.group(2)
        elif line.startswith('"') and key:
            fields[key] += line[1:-1]
    source = fields.get("msgid", "") + fields.get("msgid_plural", "")
    if not source:
        continue
    wanted = set(re.findall(r"%[1-9]", source))
    for name, value in fields.items():
        if name.startswith("msgstr") and value and set(re.findall(r"%[1-9]", value)) != wanted:
            print(f"{language}.po: the placeholders of {fields['msgid']!r} differ in {name}")
            bad = 1
sys.exit(bad)
PYTHON
done <"$folder/LINGUAS"
exit $status
