#!/usr/bin/env bash
# Checks the two boundaries of the game's source that the compiler cannot:
#   balance SRC          only the wallet (core/wallet.cpp) assigns the coin balance
#   includes SRC LAYERS  every #include of a game header points down the layers;
#                        LAYERS holds one line per folder: "folder: folders it may use"
# Prints each offending line and exits 1 when there is one.
set -euo pipefail

usage() { echo "usage: $0 balance SRC | includes SRC LAYERS" >&2; exit 2; }
[ $# -ge 2 ] || usage
mode="$1" src="$2"
[ -d "$src" ] || { echo "error: no source folder '$src'" >&2; exit 2; }

case "$mode" in
  balance)
    # An assignment, compound assignment, increment or decrement of the balance;
    # the declaration with its start value in core/game.h is the one exception.
    found="$(grep -rnE --include='*.cpp' --include='*.h' \
      'noOfCoinsLeft\s*([-+*/]?=[^=]|\+\+|--)|(\+\+|--)\s*(game::)?(Game::)?noOfCoinsLeft' "$src" |
      grep -vE '^[^:]*/core/wallet\.cpp:' |
      grep -vE '^[^:]*/core/game\.h:[0-9]+:\s*static inline thread_local int32_t noOfCoinsLeft = ' || true)"
    if [ -n "$found" ]; then
      echo "The balance is assigned outside the wallet; use Wallet::Debit, Credit or Set:" >&2
      echo "$found" >&2
      exit 1
    fi
    ;;
  includes)
    [ $# -eq 3 ] || usage
    layers="$3"
    [ -f "$layers" ] || { echo "error: no layer table '$layers'" >&2; exit 2; }
    declare -A allowed
    while IFS=: read -r folder below; do
      [ -n "$folder" ] && allowed["$folder"]="$folder $below"
    done < "$layers"
    status=0
    for folder in "${!allowed[@]}"; do
      [ -d "$src/$folder" ] || continue
      while IFS= read -r hit; do
        target="${hit#*#include \"}"
        target="${target%%/*}"
        # Only the game's own folders are layers; system and library headers are not.
        [ -n "${allowed[$target]+set}" ] || continue
        case " ${allowed[$folder]} " in
          *" $target "*) ;;
          *) echo "$hit: $folder may not include $target" >&2; status=1 ;;
        esac
      done < <(grep -rnE --include='*.cpp' --include='*.h' '^\s*#\s*include "[a-z_]+/' "$src/$folder" || true)
    done
    [ $status -eq 0 ] || echo "An include points up the layers (see the Layout section of the README)." >&2
    exit $status
    ;;
  *) usage ;;
esac
