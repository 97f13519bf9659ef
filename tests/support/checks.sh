# The checks of the test scripts, sourced: each check counts as passed or failed, and `finish`
# prints the closing line and gives the script's status.
passed=0 failed=0
check() {  # name, condition...
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n' "$name"
  fi
}
# A script that checked nothing has failed too.
finish() {
  printf '%d passed, %d failed\n' "$passed" "$failed"
  [ "$failed" = 0 ] && [ "$passed" -gt 0 ]
}
