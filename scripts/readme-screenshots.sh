#!/usr/bin/env bash
# Renders the README's screenshots again, each from its scenario in
# docs/examples/ through the game's own offscreen screenshot path, into
# docs/screenshots/. Builds the game first (release).
#
# To add a screenshot, add a line to SHOTS: scenario, picture, seconds to run
# after the scenario ends, and optionally a scenario played first on the same
# data folder (a first start whose saved progress the shot starts from).
# Every shot also goes on one contact sheet, docs/screenshots/contact_sheet.png
# (ImageMagick's montage), so the whole game shows at a glance.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
SHOTS=(
  "splash_title.txt       splash.png            0.01"
  "lobby.txt              lobby_page1.png       0.2"
  "lobby_page2.txt        lobby_page2.png       0.2"
  "lobby_settings.txt     lobby_settings.png    0.2"
  "sound_settings.txt     sound_settings.png    0.2"
  "machine_card_gamble.txt machine_card_gamble.png 0.2"
  "pay_table.txt          pay_table.png         0.1"
  "pay_table_lines.txt    pay_table_lines.png   0.1"
  "machines/casino.txt    casino.png            0"
  "machines/farm.txt      farm.png              0"
  "machines/egypt.txt     egypt.png             0"
  "machines/retro.txt     retro.png             0"
  "machines/vegas.txt     vegas.png             0"
  "machines/witch.txt     witch.png             0"
  "machines/zombie.txt    zombie.png            0"
  "big_win.txt            big_win.png           0"
  "level_up.txt           level_up.png          0"
  "egypt_bonus.txt        egypt_bonus.png       0.2"
  "casino_wheel.txt       casino_wheel.png      0.2"
  "ladder.txt             ladder.png            0.2"
  "area_capture.txt       area_capture.png      0.2"
  "daily_missions.txt     daily_missions.png    0.2"
  "daily_gift/half_an_hour_later.txt daily_gift.png 0.2 daily_gift/first_start.txt"
  "house_video.txt        house_video.png       0.2"
  "autospin_dialog.txt    autospin.png          0.2"
  "session_figures.txt    session_figures.png   0.2"
  "lobby_quit.txt         lobby_quit.png        0.2"
  "quick_stop_shot.txt    quick_stop.png        0"
  "keyboard_focus.txt     keyboard_focus.png    0"
)
dir="$("$root/scripts/build.sh" release slots)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for shot in "${SHOTS[@]}"; do
  read -r scenario picture after before <<<"$shot"
  # Every shot starts from a fresh store and the same seed, so it comes out the same.
  rm -rf "$data/store"
  if [ -n "$before" ]; then
    "$dir/slots" --data-dir "$data/store" --seed 1 --script "$root/docs/examples/$before" >/dev/null
  fi
  "$dir/slots" --data-dir "$data/store" --seed 1 --script "$root/docs/examples/$scenario" \
    --screenshot "$root/docs/screenshots/$picture" --after "$after" >/dev/null
  echo "docs/screenshots/$picture"
done
# The contact sheet: every shot above, four across, each labelled with its name.
sheet=()
for shot in "${SHOTS[@]}"; do
  read -r _ picture _ _ <<<"$shot"
  sheet+=("$root/docs/screenshots/$picture")
done
montage -label '%t' -font DejaVu-Sans -pointsize 14 -fill '#f0e0ff' -background '#140a1e' \
  -geometry 400x267+6+6 -tile 4x "${sheet[@]}" "$root/docs/screenshots/contact_sheet.png"
echo "docs/screenshots/contact_sheet.png"
