# shellcheck shell=bash
# Sourced, after a session library, by the tests that look at the well. On
# top of the session's read_well (the letters of tests/lib/screen/
# WellReader.h: '.' blank, '1'..'6' jewels, 'a'..'g' vanish frames, 'x'
# anything else) it gives:
#   well                       the well's 13 rows
#   column C, cell C R         a column's letters, top first; one cell's
#   trio_in C                  the kinds of the trio standing in column C, top
#                              first ("352"), when that column shows exactly
#                              three jewels one above the other
#   expect_well WHAT ROWS      waits until the well shows these 13 rows
#   expect_trio C KINDS WHAT   waits until the trio stands in column C so
#   expect_cell C R LETTER WHAT
#   still SECONDS WHAT [C]     the well and the preview (or column C alone)
#                              unchanged over that span: for a game that
#                              must be held
#   dealt SEED HEIGHT TRIO     what the core deals for that seed and starting
#                              height: sets dealt_well, dealt_next and
#                              dealt_trio, which must be TRIO, the one the
#                              test names (so a change of the core's
#                              random numbers shows here, not as a strange
#                              failure later)
#   expect_next KINDS WHAT     waits until the preview shows these kinds
#   pause_bands, end_stripes   the core's pictures of a paused and an ended game
#   up KINDS, down KINDS       the trio rotated: the top jewel to the bottom,
#                              the bottom one to the top
# Each wait is bounded for a hang only: a slow machine makes it slower.

well() { read_well | head -n "$ROWS"; }
column() { # c
    well | cut -c"$1" | tr -d '\n'
}
cell() { # c r
    well | sed -n "$2p" | cut -c"$1"
}
trio_in() { # c
    local cells
    cells=$(column "$1")
    [[ $cells =~ ^\.*([1-6]{3})\.*$ ]] && echo "${BASH_REMATCH[1]}"
}

well_is() { [ "$(well)" = "$1" ]; }
expect_well() { # what rows
    wait_until 60 "$1: the well does not show
$2" well_is "$2"
}
trio_is() { [ "$(trio_in "$1")" = "$2" ]; }
expect_trio() { # c kinds what
    wait_until 60 "$3: column $1 does not show the trio $2" trio_is "$1" "$2"
}
cell_is() { [ "$(cell "$1" "$2")" = "$3" ]; }
expect_cell() { # c r letter what
    wait_until 60 "$4: cell $1,$2 does not show $3" cell_is "$1" "$2" "$3"
}
next_is() { [ "$(read_well | sed -n 's/^next //p')" = "$1" ]; }
expect_next() { # kinds what
    wait_until 60 "$2: the preview does not show $1" next_is "$1"
}
still() { # seconds what [c]
    local before after
    look() { if [ -n "${3:-}" ]; then column "$3"; else read_well; fi; }
    before=$(look "$@") || true
    [ -n "$before" ] || fail "$2: the well cannot be read"
    sleep "$1"
    after=$(look "$@") || true
    [ -n "$after" ] || fail "$2: the well cannot be read"
    [ "$before" = "$after" ] || fail "$2: the well changed from
$before
to
$after"
}

dealt() { # seed height trio
    local text
    text=$("$deal" "$1" "$2") || fail "deal $1 $2 failed"
    dealt_well=$(head -n "$ROWS" <<<"$text")
    dealt_next=$(sed -n 's/^next //p' <<<"$text")
    dealt_trio=$(sed -n 's/^trio //p' <<<"$text")
    [ "$dealt_trio" = "$3" ] ||
        fail "seed $1 deals the trio $dealt_trio now, not $3: choose a seed that deals what the test needs"
}
pause_bands() { "$deal" pause; }
end_stripes() { "$deal" end; }
up() { echo "${1:1:2}${1:0:1}"; }
down() { echo "${1:2:1}${1:0:2}"; }
