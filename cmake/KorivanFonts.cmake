# korivan_find_font(VAR FILE FAMILY): VAR (a cache variable) is the path of the font file FILE
# of FAMILY, as fontconfig knows it (fc-list), the way the platform finds the fonts it draws
# with. The build's painters take these exact files: the pictures they paint are kept byte for
# byte, so another face of the family will not do.
function(korivan_find_font var file family)
  if(DEFINED CACHE{${var}} AND EXISTS "${${var}}")
    return()
  endif()
  find_program(KORIVAN_FC_LIST fc-list REQUIRED)
  execute_process(COMMAND ${KORIVAN_FC_LIST} --format "%{file}\n" "${family}"
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  string(REPLACE "\n" ";" listed "${listed}")
  foreach(candidate IN LISTS listed)
    get_filename_component(name "${candidate}" NAME)
    if(name STREQUAL file)
      set(${var} "${candidate}" CACHE FILEPATH "The font file ${file}, found through fontconfig" FORCE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "fontconfig knows no ${file} (${family}): tools/install-deps installs it (fonts-dejavu-core, fonts-dejavu-extra)")
endfunction()
