# Fails when a file that states the program's version names another than the project's: the
# Windows program's manifest, the Debian changelog's newest entry, both manual pages and the
# AppStream data's newest release. The window, the program file's version record and the packages'
# names take the version from the build itself. Run as a test:
#   cmake -DVERSION=<PROJECT_VERSION> -DSOURCE_DIR=<source folder> -P CheckVersions.cmake

# Each file, and the pattern whose first match holds its version in the first group.
set(stated_in
    "app/win32/kartini.exe.manifest|<assemblyIdentity[^>]* version=\"([0-9.]+)\""
    "packaging/debian/changelog|^kartini \\(([0-9.]+)\\)"
    "packaging/debian/kartini.1|\\.TH KARTINI 1 \"[^\"]*\" \"kartini ([0-9.]+)\""
    "packaging/debian/kartini.bg.1|\\.TH KARTINI 1 \"[^\"]*\" \"kartini ([0-9.]+)\""
    "packaging/org.example.kartini.metainfo.xml|<release version=\"([0-9.]+)\"")

set(disagreeing)
foreach(entry IN LISTS stated_in)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} file)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${entry}" ${after} -1 pattern)
  file(READ "${SOURCE_DIR}/${file}" content)
  if(NOT content MATCHES "${pattern}")
    list(APPEND disagreeing "${file}: states no version")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND disagreeing "${file}: ${CMAKE_MATCH_1}")
  endif()
endforeach()

if(disagreeing)
  list(JOIN disagreeing "\n  " listed)
  message(FATAL_ERROR "The project is version ${VERSION}; these files say otherwise:\n  ${listed}")
endif()
message(STATUS "Every file states version ${VERSION}")
