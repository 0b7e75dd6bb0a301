# Runs the steps of the set-up, ./play and ./check: each shows one line, with its progress, while all that it prints
# goes to a log. Only a step that fails shows what it printed. Sourced; `open_log FILE` comes first.

# What only tells how far a step has come: ninja's "[12/518] Building ..." and ctest's "Start 3: ..." and
# "12/400 Test #3: ... Passed".
readonly PROGRESS_LINE='^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed'

open_log() {
    mkdir -p "$(dirname "$1")"
    : >"$1"
    log=$(realpath "$1")
}

# TITLE COMMAND...: runs the command as one step. When it fails, the rest of the script is not run.
set -o pipefail # a step fails when its command does, not only when the display of its progress does
step() {
    local title=$1
    shift
    local first_line=$(($(wc -l <"$log") + 2))
    echo "== $title" >>"$log"
    if "$@" 2>&1 | tee -a "$log" | show_progress "$title"; then return; fi

    # The whole of it in CI, whose log may be all that is left of the run.
    local shown=80
    [[ ${CI:-} == true ]] && shown=100000
    echo "Failed. The end of what it printed (all of it is in $log):"
    tail -n "+$first_line" "$log" | grep -Ev "$PROGRESS_LINE" | tail -n "$shown"
    exit 1
}

# Reads a step's output, and shows its title with the count of the work done: in place on a terminal, otherwise at
# each tenth of the way.
show_progress() {
    local title=$1 line done total shown_tenth=0
    [[ -t 1 ]] && printf '%s' "$title" || echo "$title"
    while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+)/([0-9]+)\]|^\ *([0-9]+)/([0-9]+)\ Test ]] || continue
        done=${BASH_REMATCH[1]:-${BASH_REMATCH[3]}}
        total=${BASH_REMATCH[2]:-${BASH_REMATCH[4]}}
        if [[ -t 1 ]]; then
            printf '\r\e[K%s [%s/%s]' "$title" "$done" "$total"
        elif ((done * 10 / total > shown_tenth)); then
            shown_tenth=$((done * 10 / total))
            echo "$title [$done/$total]"
        fi
    done
    [[ -t 1 ]] && echo
    return 0
}
