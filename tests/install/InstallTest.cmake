# Installs the build into a fresh prefix and runs both programs from there.
# Called with -DBUILD_DIR=... -DPREFIX=... -DEXAMPLE=... [-DWITH_UI=ON]
# [-DWINDOWS=ON -DEXE_SUFFIX=.exe] [-DLAUNCHER=emulator]; LAUNCHER runs the
# installed programs of a cross build.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(expected
  bin/kestrune-report${EXE_SUFFIX}
  share/doc/kestrune/examples/BigTanks.vnt)
if(NOT WINDOWS)
  list(APPEND expected
    share/man/man1/kestrune-report.1
    share/bash-completion/completions/kestrune-report)
endif()
if(WITH_UI AND WINDOWS)
  list(APPEND expected bin/kestrune${EXE_SUFFIX} bin/vt.dat)
elseif(WITH_UI)
  list(APPEND expected
    bin/kestrune
    share/kestrune/vt.dat
    share/applications/org.kestrune.Kestrune.desktop
    share/icons/hicolor/scalable/apps/org.kestrune.Kestrune.svg
    share/mime/packages/kestrune.xml
    share/metainfo/org.kestrune.Kestrune.metainfo.xml
    share/man/man1/kestrune.1)
endif()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

function(expect_output program args want_rc want_out)
  execute_process(COMMAND ${LAUNCHER} ${PREFIX}/bin/${program}${EXE_SUFFIX} ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL want_rc)
    message(FATAL_ERROR "${program} ${args}: exit ${rc}, expected ${want_rc}\n${out}\n${err}")
  endif()
  string(FIND "${out}" "${want_out}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${program} ${args}: output lacks '${want_out}':\n${out}")
  endif()
endfunction()

expect_output(kestrune-report "--version" 0 "kestrune-report 1.3.0.1")
expect_output(kestrune-report "${EXAMPLE}" 1 "Changes made from defaults for BigTanks.vnt are :")
# A windowed program on Windows: it has no console to answer in.
if(WITH_UI AND NOT WINDOWS)
  expect_output(kestrune "--version" 0 "kestrune 1.3.0.1")
endif()
