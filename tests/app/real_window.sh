#!/usr/bin/env bash
# Takes the real game, in a 4:3 window of the current X display, from its first start to the home screen with real
# mouse and keyboard events. The driver only says where the controls are.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
data=$folder/data
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
export ASAN_OPTIONS=detect_leaks=0 # D-Bus and the OpenGL driver keep a few blocks until the end
trap 'kill "${game:-}" 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

cat >"$folder/places.drive" <<'SCRIPT'
wait 6
locate /name/input
click /name/input
type 张三丰
click /number/input
type 990101199003151237
click /submit
locate /keys/account
click /keys/account
wait 1
locate 注册
click 注册
locate /account/input
locate 登录
click 登录
locate /account/input
login
wait 1
locate /slot-bar/enter
SCRIPT
"$bin/veyloran-drive" --size 1024x768 "$folder/places.drive" >"$folder/places"
{ for place in name_field account_key register_tab register_field login_tab login_field enter_key; do
  read -r "${place?}"
done; } <"$folder/places"

printf '[window]\nwidth = 1024\nheight = 768\n[log]\nlevel = "debug"\n' >"$folder/settings.toml"
"$bin/veyloran" --data-dir "$data" --settings "$folder/settings.toml" 2>"$folder/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Veyloran$')

# Once the game holds the display, so that the server keeps the keyboard map, the name's characters get keys of
# their own. Otherwise xdotool lends each one a spare key and takes it back soon after, and a game that reads its
# keys late on a busy machine finds some other character there, or none.
xkbcomp -xkb "$DISPLAY" "$folder/keys.xkb" 2>/dev/null
sed -i -E 's/key <FK13> \{[^}]*\};/key <FK13> { [ U5F20 ] };/; s/key <FK14> \{[^}]*\};/key <FK14> { [ U4E09 ] };/;
  s/key <FK15> \{[^}]*\};/key <FK15> { [ U4E30 ] };/' "$folder/keys.xkb"
(($(grep -c -E 'U5F20|U4E09|U4E30' "$folder/keys.xkb") == 3)) # 张, 三 and 丰
xkbcomp "$folder/keys.xkb" "$DISPLAY" 2>/dev/null

click() {
  xdotool windowfocus "$window" mousemove --window "$window" "${1% *}" "${1#* }" click 1 sleep 0.4
}

# Fills the focused input and those after it, and submits the form.
fill() {
  local text key=""
  for text; do
    xdotool key --delay 1 $key End $(printf 'BackSpace %.0s' {1..20})
    xdotool type --delay "$([[ $text == *[![:ascii:]]* ]] && echo 400 || echo 10)" "$text"
    key=Tab
  done
  xdotool key Return
}

# A busy machine may not be ready for a step yet, so it is repeated until it has had its effect, for up to 90 s:
# far longer than a step takes beside other work, and short enough that the test's own time-out leaves room for
# the log.
until_done() {
  local step=$1 effect=$2 end=$((SECONDS + 90))
  while ((SECONDS < end)); do
    "$step"
    for _ in {1..12}; do
      eval "$effect" 2>/dev/null && return
      sleep 0.25
    done
  done
  echo "$step had no effect" && cat "$folder/log" && exit 1
}

identify() { click "$name_field" && fill 张三丰 990101199003151237; }
register() {
  xdotool key Escape sleep 0.4
  click "$account_key" && click "$register_tab" && click "$register_field"
  fill zhangsanfeng wudang1990 wudang1990 13800138000
}
log_in() { click "$login_tab" && click "$login_field" && fill zhangsanfeng wudang1990; }
enter() { click "$enter_key"; }

until_done : '[[ -f $data/SaveXml3/cj4 ]]'
sleep 2
until_done identify 'grep -q 张三丰 "$data/SaveXml/Login/Infor.xml"'
until_done register 'grep -q 返回对象为 "$folder/log"'
until_done log_in 'grep -q "<NO" "$data/SaveXml/Login/LoginSave.xml"'
until_done enter '[[ -f $data/SaveXml/Q0/Speed.xml ]]' # only the main scene writes it
sleep 2

kill "$game" # as closing the window does
wait "$game" || { cat "$folder/log" && exit 1; }
! grep ' error: ' "$folder/log"
