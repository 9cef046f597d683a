# Renders the manual page OLDAL as a reader's man would, with all of groff's
# warnings on, and fails on any warning or a failed rendering; then checks
# that the rendered text has its sections and the version VERZIO. Run with cmake -P, with GROFF the
# groff program and MAN man-db's man, if there is one.

function(renderel leiras)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba)
    if(NOT allapot EQUAL 0 OR NOT hiba STREQUAL "")
        message(FATAL_ERROR "${leiras}: status ${allapot}, warnings:\n${hiba}")
    endif()
    set(ki "${ki}" PARENT_SCOPE)
endfunction()

set(ENV{LC_ALL} C.UTF-8)
# -ww: every warning groff has.
# -P-cbou: plain text, without bold or underlining.
renderel("groff -man -Tutf8 -ww" "${GROFF}" -man -Tutf8 -ww -P-cbou "${OLDAL}")
foreach(resz NAME SYNOPSIS DESCRIPTION EXPRESSIONS OPTIONS DIAGNOSTICS "EXIT STATUS" EXAMPLES)
    if(NOT ki MATCHES "\n${resz}\n")
        message(FATAL_ERROR "the rendered page has no ${resz} section:\n${ki}")
    endif()
endforeach()
# The footer carries the version the page was configured with.
if(NOT ki MATCHES "rac ${VERZIO}")
    message(FATAL_ERROR "the rendered page does not name rac ${VERZIO}:\n${ki}")
endif()
if(NOT ki MATCHES "racszamolo - exact fraction calculator")
    message(FATAL_ERROR "the rendered page has no NAME line:\n${ki}")
endif()

if(MAN)
    # man's own pipeline (preconv, groff), warnings on, at a fixed width.
    set(ENV{MANWIDTH} 80)
    set(ENV{MANPAGER} cat)
    set(ENV{MAN_KEEP_FORMATTING} "")
    renderel("man --warnings=w -l" "${MAN}" --warnings=w -l "${OLDAL}")
endif()
