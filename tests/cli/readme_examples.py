#!/usr/bin/env python3
"""The README's krolowe-cli examples print what the README shows.

  readme_examples.py README CLI

Each example is a fenced block whose first line is "$ build/cli/krolowe-cli ...": the lines under
it are the output, to the letter, except that "…" stands for any lines and the duration for any
duration. The table of --oszacuj estimates is compared with the program's own lines too.
"""
import os
import re
import subprocess
import sys

readme_path, cli = sys.argv[1], sys.argv[2]
readme = open(readme_path, encoding="utf-8").read()
environment = dict(os.environ, LC_ALL="C")
failures = []
checked = 0


def output_of(arguments):
    # From the project's folder, as the README's paths are written.
    run = subprocess.run([cli] + arguments, capture_output=True, text=True, env=environment,
                         cwd=os.path.dirname(os.path.abspath(readme_path)))
    return run.returncode, run.stdout


def pattern_of(lines):
    parts = []
    for line in lines:
        if line == "…":
            parts.append("(?:.*\n)*?")
        elif line.startswith("Czas trwania symulacji: "):
            parts.append(r"Czas trwania symulacji: [0-9]+\.[0-9]{3} sek\.\n")
        else:
            parts.append(re.escape(line) + "\n")
    return "".join(parts)


def fenced_blocks(text):
    blocks, block = [], None
    for line in text.splitlines():
        if line.startswith("```"):
            if block is None:
                block = []
            else:
                blocks.append(block)
                block = None
        elif block is not None:
            block.append(line)
    return blocks


for lines in fenced_blocks(readme):
    if not lines or not lines[0].startswith("$ build/cli/krolowe-cli "):
        continue
    arguments = lines[0].split()[2:]
    code, printed = output_of(arguments)
    checked += 1
    if code != 0 or not re.fullmatch(pattern_of(lines[1:]), printed):
        failures.append("%s (exit %d):\n%s" % (lines[0], code, printed))

# | n | checked ± e | promising ± e | solutions ± e | exact ... |, of 10^4 probes from seed 1.
for row in re.findall(r"^\| (\d+) \| ([^|]+±[^|]+) \| ([^|]+±[^|]+) \| ([^|]+±[^|]+) \|", readme, re.M):
    n, shown = row[0], [cell.strip() for cell in row[1:]]
    code, printed = output_of([n, "--oszacuj", "10000"])
    figures = re.findall(r"^(?:Sprawdzone|Obiecujące|Rozwiązania): (.*)$", printed, re.M)
    checked += 1
    if code != 0 or figures != shown:
        failures.append("the estimate of n = %s: README %s, program %s" % (n, shown, figures))

for failure in failures:
    print("FAILED:", failure)
print("%d passed, %d failed" % (checked - len(failures), len(failures)))
sys.exit(1 if failures or checked < 4 else 0)
