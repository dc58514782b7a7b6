# cmake -DFILES="a;b" -P CheckNoGuiLinked.cmake
# Fails when one of the programs needs a Qt GUI or Widgets library, xcb or
# fontconfig: the tools' cores and what runs them without a window do not.
foreach(file IN LISTS FILES)
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot read ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
  foreach(entry IN LISTS needed)
    if(entry MATCHES "libQt6(Gui|Widgets|XcbQpa|OpenGL)|libxcb|libfontconfig|libX11|libEGL|libGL")
      message(FATAL_ERROR "${file} needs a GUI library: ${entry}")
    endif()
  endforeach()
  list(LENGTH needed count)
  message(STATUS "${file}: ${count} libraries needed, none of them a GUI library")
endforeach()
