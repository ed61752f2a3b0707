#!/usr/bin/env bash
# What stops the game from starting is named in one line, and the exit status is 1.
set -uo pipefail
game=$1/veyloran
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME=$folder/config XDG_DATA_HOME=$folder/data XDG_RUNTIME_DIR=$folder
failures=0

refuses() {
  local cause=$1 said status
  said=$(timeout 60 "${@:2}" 2>&1)
  status=$?
  if ((status != 1)) || [[ $said != *"$cause"* || $said == *$'\n'* ]]; then
    echo "${*:2}: expected one line with '$cause' and status 1, got status $status: $said"
    ((++failures))
  fi
}

printf '[save]\nkey = 7\n' >"$folder/wrong.toml"
mkdir -p "$folder/taken"
refuses --colour "$game" --colour
refuses missing.toml "$game" --settings "$folder/missing.toml"
refuses 'wrong.toml:2: save.key' "$game" --settings "$folder/wrong.toml"
refuses wrong.toml/saves "$game" --data-dir "$folder/wrong.toml/saves"
refuses 'another game' flock "$folder/taken/lock" "$game" --data-dir "$folder/taken"
refuses 'no display' "$game"

mkdir -p "$XDG_CONFIG_HOME/veyloran"
cp "$folder/wrong.toml" "$XDG_CONFIG_HOME/veyloran/settings.toml"
refuses veyloran/settings.toml:2 "$game"

"$game" --version | grep -q '^veyloran [0-9]' && "$game" --help | grep -q -- --data-dir || ((++failures))
exit "$failures"
