# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack itself while it makes the package.

# The Debian generator picks the executables it hands to dpkg-shlibdeps out of the output of
# `file` run in the C locale, where `file` writes every byte of a non-ASCII name as an octal
# escape: the program's Greek name would reach dpkg-shlibdeps as a file that does not exist.
# With --raw the name comes through as it is.
find_program(KALOZON_FILE_COMMAND file REQUIRED)
set(FILE_EXECUTABLE "${KALOZON_FILE_COMMAND};--raw" CACHE STRING "file, keeping names as they are")
