# Writes the manual page of skirmbox from the help the program prints itself, so that the
# two never disagree. Run as: cmake -DBINARY=... -DOUTPUT=... -DVERSION=... -P ManPage.cmake
function(help_of out)
  execute_process(COMMAND ${BINARY} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BINARY} ${ARGN} --help failed (${status})")
  endif()
  # roff reads a backslash as an escape and a line's leading dot or quote as a request.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_of(overview)
string(CONCAT page ".TH SKIRMBOX 6 \"\" \"skirmbox ${VERSION}\" \"Games\"\n"
                  ".SH NAME\nskirmbox \\- a box-opening collectible game\n"
                  ".SH SYNOPSIS\n.nf\n${overview}.fi\n"
                  ".SH DESCRIPTION\nSkirmbox is a single-player, offline box-opening collectible game. Without a command,\n"
                  "or with \\fBplay\\fR, it opens the game's window.\n"
                  ".SH COMMANDS\n")
foreach(command play script shot content simulate licences)
  help_of(help ${command})
  string(APPEND page ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
string(APPEND page ".SH OPTIONS\n.TP\n\\fB\\-\\-help\\fR, \\fB\\-h\\fR\nprint the usage, or a command's\n"
                   ".TP\n\\fB\\-\\-version\\fR\nprint the version\n"
                   ".SH EXIT STATUS\n0 when it ran, 1 when it failed, 2 for a bad command line or input.\n")
file(WRITE ${OUTPUT}.tmp "${page}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
