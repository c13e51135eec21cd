# Sourced by the scripts that run the real game on a virtual display (tests and tools): the
# steps they share besides the display itself (virtual_display.sh).

# Makes the run's work folder, $work, and the list of the processes it starts, $pids (add
# each one's id); when the script exits, those processes are stopped and the folder removed.
begin_session_work() {
  work=$(mktemp -d)
  pids=()
  trap end_session_work EXIT
}
end_session_work() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# A fresh user's home and XDG folders inside $work, for everything the run starts.
use_private_home() {
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# Starts the accessibility bus and switches it on, as a screen reader does; the launcher's
# process id goes to $accessibility_bus_pid. Returns 1, saying why, when it cannot.
#   start_accessibility_bus WORK_FOLDER
accessibility_bus_pid=
start_accessibility_bus() {
  local work=$1 launcher="" candidate
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
  done
  [ -n "$launcher" ] || { echo "at-spi-bus-launcher is missing (install at-spi2-core)."; return 1; }
  "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  accessibility_bus_pid=$!
  local tries
  for tries in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# Configures speech-dispatcher, for this run only ($XDG_CONFIG_HOME must be set), to write
# every text it is given to SPEECH_FILE, one line each, through its generic module.
#   speech_to_file WORK_FOLDER SPEECH_FILE
speech_to_file() {
  local work=$1 speech=$2
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$work/speech-log"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speech-log"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
CONF
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $speech"
AddVoice "en" "MALE1" "file"
GenericLanguage "en" "en" "utf-8"
CONF
  touch "$speech"
}

# Copies the built game and its data (not the files a game writes) into FOLDER, with
# English settings and the licence already accepted, so that the game keeps its files there.
#   copy_game BUILT_FOLDER FOLDER
copy_game() {
  local built=$1 folder=$2
  mkdir -p "$folder"
  find "$built" -maxdepth 1 -type f \( -name 'gridlark' -o -name '*.txt' -o -name '*.jpg' -o -name '*.png' \) \
    ! -name 'entre.txt' ! -name 'croise.txt' ! -name 'numero.txt' ! -name 'gridlark-*.txt' -exec cp {} "$folder/" \;
  printf '[Settings]\r\nText language=En\r\n' >"$folder/grilmo.ini"
}
