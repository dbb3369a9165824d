# KorivanResources.cmake: compiling a resource script into a target at build time.
#
#   korivan_add_resources(TARGET <target> SCRIPT <file.rc> SYMBOL <c++ symbol>
#                         [INCLUDE <folder>...] [DEPENDS <file or target>...])
#
# Runs korivan-rc on the script and adds the generated source to the target; the source defines
# `const platform::kernel::ResourceSet <symbol>` (the symbol may be qualified: a::b::name), which
# the target puts into its ModuleImage. The compiler writes a depfile naming every file the
# script reads, so changing a picture or a cursor rebuilds the table; changing the compiler does too.
# INCLUDE names further folders the script's files are looked for in (after the script's own), and
# DEPENDS the build steps that make them, for files generated into the build tree.
function(korivan_add_resources)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;SCRIPT;SYMBOL" "INCLUDE;DEPENDS")
  if(NOT ARG_TARGET OR NOT ARG_SCRIPT OR NOT ARG_SYMBOL)
    message(FATAL_ERROR "korivan_add_resources needs TARGET, SCRIPT and SYMBOL")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "korivan_add_resources: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_filename_component(script "${ARG_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(script_name "${script}" NAME_WE)
  string(MAKE_C_IDENTIFIER "${ARG_SYMBOL}" symbol_file)
  set(output_dir "${CMAKE_CURRENT_BINARY_DIR}/korivan_resources")
  set(output "${output_dir}/${ARG_TARGET}_${script_name}_${symbol_file}.cpp")
  set(include_options "")
  foreach(folder ${ARG_INCLUDE})
    get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND include_options --include "${folder}")
  endforeach()
  add_custom_command(
    OUTPUT "${output}"
    # Ninja makes an output's folder itself; Make does not.
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND korivan-rc "${script}" -o "${output}" --symbol "${ARG_SYMBOL}" --depfile "${output}.d" ${include_options}
    DEPENDS korivan-rc "${script}" ${ARG_DEPENDS}
    DEPFILE "${output}.d"
    COMMENT "Compiling resources ${script_name}.rc for ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE "${output}")
endfunction()
