# Sourced by the cli tests that run the game in its window on SDL's dummy drivers.
# wait_for_first_frame PID LOG: waits until the game has drawn its first frame (it then
# holds its data folder); fails with the game's output when it ends or never draws.
wait_for_first_frame() {
  tries=0
  until grep -q "first frame drawn" "$2" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ] || ! kill -0 "$1" 2>/dev/null; then
      echo "the game did not start"
      cat "$2"
      exit 1
    fi
    sleep 0.05
  done
}
