# Run paths of installed programs and modules: relative to where each one is
# installed ($ORIGIN), so that an installed tree finds its own libraries
# wherever it is unpacked (a staging folder, another prefix) and never looks
# into the build tree.
include(GNUInstallDirs)

#   qrk_install_run_path(<target> <install folder>)
# The folder as the target's install() names it, absolute or relative to
# the prefix.
function(qrk_install_run_path target folder)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  file(RELATIVE_PATH to_libdir "${folder}" "${CMAKE_INSTALL_FULL_LIBDIR}")
  if(to_libdir STREQUAL "")
    set(run_path "$ORIGIN")
  else()
    set(run_path "$ORIGIN/${to_libdir}")
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${run_path}")
endfunction()
