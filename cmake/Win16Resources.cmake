# win16_add_resources(target script.rc [INCLUDE_DIRS dir...])
# Compiles a resource script with win16rc at build time and links the
# generated resource table into `target` (one script per executable).
# The script, the headers it includes and every file it names are
# dependencies, through the depfile win16rc writes.
function(win16_add_resources target script)
  cmake_parse_arguments(R "" "" "INCLUDE_DIRS" ${ARGN})
  get_filename_component(script_path ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(script_name ${script} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_rc.cpp)
  set(include_args)
  foreach(dir ${R_INCLUDE_DIRS})
    get_filename_component(dir_path ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND include_args -I ${dir_path})
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND win16rc ${include_args} -o ${output} -d ${output}.d ${script_path}
    DEPENDS ${script_path} win16rc
    DEPFILE ${output}.d
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PRIVATE win16_res)
endfunction()
