# Library headers that nearly every file needs are compiled once.
set(VEYLORAN_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem>
  <functional> <map> <memory> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map>
  <utility> <variant> <vector> <fmt/format.h> <glm/vec2.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PUBLIC fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${VEYLORAN_COMMON_HEADERS})

# A static library of the sources under ROOT/FOLDER (ROOT is src by default), less those under EXCEPT and any
# main.cpp. Its include path holds a link to that folder alone, so an include of a higher layer does not compile.
function(veyloran_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "ROOT;FOLDER;EXCEPT" "USES;LINKS")
  if(NOT LAYER_ROOT)
    set(LAYER_ROOT src)
  endif()
  cmake_path(SET folder NORMALIZE ${CMAKE_SOURCE_DIR}/${LAYER_ROOT}/${LAYER_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(LAYER_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${LAYER_ROOT}/${LAYER_EXCEPT}/")
  endif()

  set(view ${CMAKE_BINARY_DIR}/include/${name})
  cmake_path(GET LAYER_FOLDER PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${folder} ${view}/${LAYER_FOLDER} SYMBOLIC)

  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_USES} PRIVATE ${LAYER_LINKS})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(veyloran_program name main layer)
  file(GLOB source CONFIGURE_DEPENDS ${main})
  if(source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${layer} CLI11::CLI11)
  endif()
endfunction()
