#!/usr/bin/env bash
# Runs a program (the server tests, the load benchmark) against a throw-away
# PostgreSQL cluster: made in a temporary folder, reachable only through a
# Unix socket in that folder, removed afterwards. SLOTS_TEST_DB holds its URL.
# PostgreSQL refuses to run as root, so as root the cluster runs as an
# unprivileged user (postgres, else one made for it).
# SLOTS_PG_DURABLE=1 keeps PostgreSQL's default durability (fsync on every
# commit); by default the throw-away cluster skips it.
set -euo pipefail
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
  echo "SKIPPED: the PostgreSQL server programs are not installed (Debian package postgresql); the PostgreSQL run is skipped"
  exit 77
fi
dir="$(mktemp -d "${TMPDIR:-/tmp}/slots-pg.XXXXXX")"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  user=postgres
  if ! id -u "$user" >/dev/null 2>&1; then
    user=slots-test
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  fi
  chown "$user" "$dir"
  as_user=(runuser -u "$user" --)
fi
stop() {
  "${as_user[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
"${as_user[@]}" "$bin/initdb" -D "$dir/data" -U slots --auth=trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log"; exit 1; }
settings="-c listen_addresses='' -c unix_socket_directories='$dir' -c max_connections=200"
[ "${SLOTS_PG_DURABLE:-0}" = 1 ] || settings="$settings -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
"${as_user[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o "$settings" start >/dev/null ||
  { cat "$dir/server.log"; exit 1; }
"${as_user[@]}" "$bin/createdb" -h "$dir" -U slots slots
export SLOTS_TEST_DB="postgresql://slots@/slots?host=$dir"
# A test that checks what the servers do without their database stops it with this.
export SLOTS_TEST_PG_STOP="${as_user[*]} $bin/pg_ctl -D $dir/data -m fast -w stop >/dev/null"
"$@"
