# Sourced by the comparison scripts. measure COMMAND...: runs COMMAND $runs times, with the page
# cache's dirty pages flushed before each run, and prints "median-seconds peak-MiB" (wall time;
# the peak resident memory of the largest run). Needs GNU time; keeps its notes in $work.
measure() {
  local times=() peak=0 line
  for _ in $(seq "$runs"); do
    sync
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1 || {
      echo "failed: $*" >&2; cat "$work/time" >&2; exit 1; }
    line=$(tail -n 1 "$work/time")
    times+=("${line% *}")
    [ "${line#* }" -gt "$peak" ] && peak=${line#* }
  done
  printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")" \
    "$(( (peak + 512) / 1024 ))"
}
