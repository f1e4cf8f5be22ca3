# Prints the time kartini.msi carries, chosen as the Debian package's:
#   cmake -D SOURCE_DATE_SCRIPT=BUILD/packaging/windows/source_date.cmake -P print-source-date.cmake
# (the build configures source_date.cmake from packaging/source_date.cmake.in).
include(${SOURCE_DATE_SCRIPT})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "$ENV{SOURCE_DATE_EPOCH}")
