#!/usr/bin/env bash
# Two ZIRVOSP started at once on one program folder, six times: each run
# installs the pack of 200 files or waits for the other; no run ends
# incomplete, the folder ends with the pack's files and version record, and
# no temporary file (nor the lock file) is left. In the last three rounds
# the lock file cannot be opened (another user's, mode 0600; as root the
# pair runs as nobody for that) and a killed run left 250 temporary files:
# as no one holds that lock file, the pair replaces it and removes them.
# Then one run started while a writer of the folder holds the lock file
# says at once that it waits, naming the holder, and installs once the
# lock is gone; and, as root, one run installs at once while a user who may
# only read the folder holds a lock on the folder itself.
#   gleichzeitig.sh ZIRVOSP
set -euo pipefail
zirvosp=$1
# In memory where there is such a file system: the flushes to disk cost
# nothing there.
tmp=$(mktemp -d -p "$( [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
# Ends a `flock FILE COMMAND` by its command: the lock goes with it.
loslassen() { kill $(ps -o pid= --ppid "$1") 2>/dev/null; wait "$1" 2>/dev/null || true; }

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
sp=$tmp/servicepack
prog=$tmp/stick/ZIRVO-V9
mkdir -p "$sp" "$prog"
cp "$zirvosp" "$sp/ZIRVOSP"
# 199 files and the version record.
head -c 995000 /dev/urandom | split -b 5000 -d -a 3 --additional-suffix=.dat - "$sp/Datei"
echo "9.0.0.2" >"$sp/ZIRVO3801.version"
(cd "$sp" && sha256sum Datei*.dat >"$tmp/pruefsummen")
[ "$(wc -l <"$tmp/pruefsummen")" = 199 ] || fehler "Paket unvollständig"
echo "altes Programm" >"$prog/ZIRVO3801"

# Who runs the pair with the lock file it cannot open: as root, nobody in a
# program folder of its own (root's lock file is then another user's);
# otherwise this user, whose own lock file of mode 0000 it cannot open.
als=()
fremd=ja
if [ "$(id -u)" = 0 ]; then
  if id nobody >/dev/null 2>&1; then
    als=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups env XDG_RUNTIME_DIR="$tmp/run-nobody")
    chmod 755 "$tmp"
    mkdir -m 700 "$tmp/run-nobody"
    chown nobody "$tmp/run-nobody" "$prog"
  else
    fremd=
    echo "kein Benutzer nobody: die Runden mit fremder Sperrdatei laufen ohne sie"
  fi
fi

for runde in 1 2 3 4 5 6; do
  # The installation as it was before the pack.
  echo "9.0.0.1" >"$prog/ZIRVO3801.version"
  rm -f "$prog"/Datei*.dat
  wer=()
  if [ "$runde" -gt 3 ] && [ -n "$fremd" ]; then
    wer=("${als[@]}")
    : >"$prog/.ZIRVOSP.sperre"
    chmod "$([ "$(id -u)" = 0 ] && echo 600 || echo 000)" "$prog/.ZIRVOSP.sperre"
    for i in $(seq 100 349); do echo Rest >"$prog/.ZIRVOSP.Datei$i.dat.Ab${i}x"; done
  fi
  "${wer[@]}" "$sp/ZIRVOSP" --ziel "$tmp/stick" --ja 2>"$tmp/a.log" & a=$!
  "${wer[@]}" "$sp/ZIRVOSP" --ziel "$tmp/stick" --ja 2>"$tmp/b.log" & b=$!
  for lauf in a b; do
    status=0
    wait "${!lauf}" || status=$?
    [ "$status" = 0 ] || fehler "Runde $runde, Lauf $lauf: Status $status: $(cat "$tmp/$lauf.log")"
    if grep -q "unvollständig" "$tmp/$lauf.log"; then fehler "Runde $runde, Lauf $lauf: $(cat "$tmp/$lauf.log")"; fi
  done
  [ "$(cat "$prog/ZIRVO3801.version")" = "9.0.0.2" ] || fehler "Runde $runde: Versionssatz $(cat "$prog/ZIRVO3801.version")"
  (cd "$prog" && sha256sum --quiet -c "$tmp/pruefsummen") || fehler "Runde $runde: Dateien nicht installiert"
  # Nothing hidden stays.
  if ls -A "$prog" | grep -q '^\.'; then
    fehler "Runde $runde: Reste im Programmordner: $(ls -A "$prog" | grep '^\.' | head -5) ($(ls -A "$prog" | grep -c '^\.'))"
  fi
done

# Another installer holds the lock: the run says at once, once, that it
# waits, naming the holder, and installs when the lock is free again.
echo "9.0.0.1" >"$prog/ZIRVO3801.version"
: >"$prog/.ZIRVOSP.sperre"
flock "$prog/.ZIRVOSP.sperre" sleep 600 & halter=$!
for _ in $(seq 50); do grep -q "FLOCK.*WRITE $halter " /proc/locks && break; sleep 0.1; done
"$sp/ZIRVOSP" --ziel "$tmp/stick" --ja 2>"$tmp/w.log" & w=$!
for _ in $(seq 50); do
  grep -q "installiert gerade ein anderes Service Pack" "$tmp/w.log" && break
  sleep 0.1
done
grep -q "installiert gerade ein anderes Service Pack («flock» von $(id -un), Prozess $halter)" "$tmp/w.log" ||
  fehler "Warten nicht gemeldet: $(cat "$tmp/w.log")"
kill -0 "$w" 2>/dev/null || fehler "Der wartende Lauf hat geendet: $(cat "$tmp/w.log")"
[ "$(cat "$prog/ZIRVO3801.version")" = "9.0.0.1" ] || fehler "Installiert, während der Ordner gesperrt war"
loslassen "$halter"
status=0
wait "$w" || status=$?
[ "$status" = 0 ] || fehler "Lauf nach dem Warten: Status $status: $(cat "$tmp/w.log")"
[ "$(grep -c "installiert gerade ein anderes Service Pack" "$tmp/w.log")" = 1 ] || fehler "Warten mehrfach gemeldet: $(cat "$tmp/w.log")"
[ "$(cat "$prog/ZIRVO3801.version")" = "9.0.0.2" ] || fehler "Nach dem Warten nicht installiert"

# A user who may only read the program folder locks it: no run waits for him.
if [ -n "$fremd" ] && [ "$(id -u)" = 0 ]; then
  chown root "$prog"
  echo "9.0.0.1" >"$prog/ZIRVO3801.version"
  setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups flock -s "$prog" sleep 600 &
  leser=$!
  for _ in $(seq 50); do grep -q "FLOCK.*READ" /proc/locks && break; sleep 0.1; done
  status=0
  timeout 20 "$sp/ZIRVOSP" --ziel "$tmp/stick" --ja 2>"$tmp/l.log" || status=$?
  loslassen "$leser"
  [ "$status" = 0 ] || fehler "Lauf neben einem Leser: Status $status: $(cat "$tmp/l.log")"
  if grep -q "installiert gerade" "$tmp/l.log"; then fehler "Auf einen Leser gewartet: $(cat "$tmp/l.log")"; fi
  [ "$(cat "$prog/ZIRVO3801.version")" = "9.0.0.2" ] || fehler "Neben einem Leser nicht installiert"
fi
echo "6 Paare gleichzeitiger Installationen, ein wartender Lauf und einer neben einem Leser geprüft"
