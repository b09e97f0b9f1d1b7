# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, the release notes as a Debian changelog, the copyright
# file, and the Debian package that `cpack -G DEB` makes in the build folder.
# Included from the top CMakeLists.txt after the install rules of the program.

set(KIRIMO_MAINTAINER "Kirimo maintainers <${KIRIMO_CONTACT_EMAIL}>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")
if(NOT KIRIMO_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<> ]+>$")
    message(FATAL_ERROR "KIRIMO_MAINTAINER must read \"Name <address>\", not \"${KIRIMO_MAINTAINER}\"")
endif()

# gzip -9n, as Debian wants its manual pages and changelogs: the best
# compression, and no file name or time stamp that would make two builds
# of the same sources differ.
find_program(KIRIMO_GZIP gzip REQUIRED)

# The newest release in NEWS dates the manual pages; its version must be the
# project's (cmake/DebianChangelog.cmake checks that again on every build).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS kirimo_releases
     REGEX "^${PROJECT_NAME} [^ ]+ \\([0-9-]+\\)$" LIMIT_COUNT 1)
if(NOT kirimo_releases MATCHES "^${PROJECT_NAME} ([^ ]+) \\(([0-9-]+)\\)$")
    message(FATAL_ERROR "NEWS holds no release notes")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The newest release notes in NEWS are for ${CMAKE_MATCH_1}, "
        "but the project is ${PROJECT_VERSION}; add notes for ${PROJECT_VERSION} at the top")
endif()
set(KIRIMO_RELEASE_DATE ${CMAKE_MATCH_2})

set(kirimo_docs_dir ${CMAKE_CURRENT_BINARY_DIR}/docs)
set(kirimo_docs "")
foreach(lang en ja)
    if(lang STREQUAL en)
        set(source docs/man/kirimo.1.in)
        set(page ${kirimo_docs_dir}/man/kirimo.1)
        set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        set(source docs/man/${lang}/kirimo.1.in)
        set(page ${kirimo_docs_dir}/man/${lang}/kirimo.1)
        set(man_dir ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
    endif()
    configure_file(${source} ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${KIRIMO_GZIP} -9nkf ${page}
        DEPENDS ${page}
        COMMENT "Compressing the manual page ${lang}/kirimo.1"
        VERBATIM)
    list(APPEND kirimo_docs ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${man_dir})
endforeach()

# The changelog names the maintainer and the version: a new one of either
# changes this file, and so makes the changelog again.
file(CONFIGURE OUTPUT ${kirimo_docs_dir}/changelog.signature
     CONTENT "${PROJECT_VERSION}\n${KIRIMO_MAINTAINER}\n")
add_custom_command(OUTPUT ${kirimo_docs_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -DNEWS=${PROJECT_SOURCE_DIR}/NEWS -DOUTPUT=${kirimo_docs_dir}/changelog
            -DPACKAGE=${PROJECT_NAME} -DVERSION=${PROJECT_VERSION}
            -DMAINTAINER=${KIRIMO_MAINTAINER} -DGZIP=${KIRIMO_GZIP}
            -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/NEWS ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
            ${kirimo_docs_dir}/changelog.signature
    COMMENT "Making the changelog from NEWS"
    VERBATIM)
list(APPEND kirimo_docs ${kirimo_docs_dir}/changelog.gz)
add_custom_target(kirimo_docs ALL DEPENDS ${kirimo_docs})

install(FILES packaging/copyright ${kirimo_docs_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A stripped install (the package's) also drops the compiler's version notes
# in .comment, which strip keeps and Debian's own packages leave out.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(file ${CMAKE_INSTALL_BINDIR}/kirimo ${KIRIMO_MODULE_INSTALL_DIR}/libkirimo_records.so)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# The Debian package. Its dependencies are the libraries the program links,
# as dpkg-shlibdeps finds them, and what Qt loads without linking:
#  - the X11 platform plugin is part of libqt6gui6, which the program links;
#    the Wayland one is qt6-wayland, without which a Wayland-only desktop
#    cannot start the program;
#  - the SQLite driver of Qt SQL, for the records;
#  - the font every text is drawn and printed in.
# The CUPS print support plugin comes with libqt6printsupport6; a print
# server of the machine's own is only suggested, since without one the
# program offers a PDF file instead.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Q.Zentor")
set(CPACK_PACKAGE_CONTACT "${KIRIMO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KIRIMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timed mental-arithmetic drill for children")
set(CPACK_PACKAGE_DESCRIPTION "\
Kirimo is a drill of addition, subtraction, multiplication and division for
children, with Japanese texts throughout. The child picks a level from 1 to 4
and answers a ruled sheet of 16 to 64 problems one by one, each confirmed
with Enter. The round is timed; wrong answers are marked in red and asked
again until they are right; then the score, the time per problem and the
date are shown. The window prints at true size as the child's record, or
is kept as a PDF file when no printer is at hand, and every finished sheet
is kept on the computer, where a records window charts the child's
progress.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libqt6sql6-sqlite, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
# Control files 0644 and directories 0755, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
