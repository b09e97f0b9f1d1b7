# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the release notes (NEWS) into a Debian changelog and compresses it
# as Debian wants it: gzip -9, without the name and time stamp in the header.
#
#   cmake -DNEWS=NEWS -DOUTPUT=changelog -DPACKAGE=kirimo -DVERSION=7.5
#         -DMAINTAINER="Name <address>" -DGZIP=/usr/bin/gzip -P DebianChangelog.cmake
#
# writes OUTPUT and OUTPUT.gz. A version begins with "PACKAGE VERSION
# (YYYY-MM-DD)"; its items begin with "* " and go on over lines indented by
# two blanks. Everything before the first version is the file's preamble.
# The newest version must be VERSION, so that the package never ships notes
# that end a release early.
cmake_minimum_required(VERSION 3.25)

foreach(var NEWS OUTPUT PACKAGE VERSION MAINTAINER GZIP)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "DebianChangelog.cmake: ${var} is not set")
    endif()
endforeach()
if(NOT MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<> ]+>$")
    message(FATAL_ERROR "The maintainer \"${MAINTAINER}\" is not of the form \"Name <address>\"")
endif()

# The date of an entry as `date -R` writes it, at noon UTC. The weekday follows
# from the date (Sakamoto's method); lintian warns of a wrong one.
function(rfc5322_date year month day out)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    set(days Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR m "${month} - 1")
    list(GET offsets ${m} offset)
    list(GET months ${m} month_name)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    list(GET days ${weekday} day_name)
    set(${out} "${day_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# Lines are split into a CMake list; the characters that lists treat
# specially are swapped for control characters and restored on output.
file(READ "${NEWS}" text)
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "[" "${open_bracket}" text "${text}")
string(REPLACE "]" "${close_bracket}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(changelog "")
set(trailer "")
set(previous_version "")
set(items 0)
set(line_number 0)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${open_bracket}" "[" line "${line}")
    string(REPLACE "${close_bracket}" "]" line "${line}")
    if(line MATCHES "^${PACKAGE} ([0-9][0-9A-Za-z.+~]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        set(version ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_2})
        set(month ${CMAKE_MATCH_3})
        set(day ${CMAKE_MATCH_4})
        if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
            message(FATAL_ERROR "${NEWS}:${line_number}: no such date: ${year}-${month}-${day}")
        endif()
        if(previous_version STREQUAL "")
            if(NOT version STREQUAL VERSION)
                message(FATAL_ERROR "${NEWS}:${line_number}: the newest release notes are for ${version}, "
                    "but the program is ${VERSION}; add notes for ${VERSION} at the top")
            endif()
        else()
            if(items EQUAL 0)
                message(FATAL_ERROR "${NEWS}: version ${previous_version} has no items")
            endif()
            if(NOT version VERSION_LESS previous_version)
                message(FATAL_ERROR "${NEWS}:${line_number}: ${version} comes after ${previous_version}; "
                    "the newest version goes first")
            endif()
            string(APPEND changelog "${trailer}\n")
        endif()
        rfc5322_date(${year} ${month} ${day} date)
        string(APPEND changelog "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
        set(trailer "\n -- ${MAINTAINER}  ${date}\n")
        set(previous_version ${version})
        set(items 0)
    elseif(previous_version STREQUAL "")
        # the preamble
    elseif(line MATCHES "^\\* [^ ]")
        string(APPEND changelog "  ${line}\n")
        math(EXPR items "${items} + 1")
    elseif(line MATCHES "^  [^ ]" AND items GREATER 0)
        string(APPEND changelog "  ${line}\n")
    elseif(NOT line MATCHES "^ *$")
        message(FATAL_ERROR "${NEWS}:${line_number}: neither a version line, an item (\"* \") "
            "nor an item's continuation (two blanks): ${line}")
    endif()
    string(LENGTH "  ${line}" width)
    if(width GREATER 80)
        message(FATAL_ERROR "${NEWS}:${line_number}: the line is longer than 78 characters")
    endif()
endforeach()
if(previous_version STREQUAL "")
    message(FATAL_ERROR "${NEWS} holds no release notes (no line \"${PACKAGE} VERSION (YYYY-MM-DD)\")")
endif()
if(items EQUAL 0)
    message(FATAL_ERROR "${NEWS}: version ${previous_version} has no items")
endif()
string(APPEND changelog "${trailer}")

file(WRITE "${OUTPUT}" "${changelog}")
execute_process(COMMAND "${GZIP}" -9nkf "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${OUTPUT} failed")
endif()
