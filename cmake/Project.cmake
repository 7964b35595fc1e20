# hl_library(<name> <folder> [deps...] [PRIVATE deps...] [EXCLUDE files...]):
# one static library per source folder, made of every .cpp below it but the
# files after EXCLUDE (relative to the folder; they belong to a library of
# their own). The deps are public: whoever links the library may include
# them; PRIVATE deps are linked but their headers stay inside the folder.
# main.cpp files belong to executables, not to the library of their folder.
function(hl_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 HL "" "" "EXCLUDE;PRIVATE")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  foreach(skip IN LISTS HL_EXCLUDE)
    list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${folder}/${skip})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${HL_UNPARSED_ARGUMENTS})
    if(HL_PRIVATE)
      target_link_libraries(${name} PRIVATE ${HL_PRIVATE})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${HL_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# hl_test(<name> <folder> [deps...]): one GoogleTest program of every .cpp in
# tests/<folder> and its subfolders; each test case becomes its own CTest entry, so ctest -j runs
# them in parallel.
function(hl_test name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # The test list is read when ctest runs, not at every link, so a rebuild
  # after a change is done as soon as the programs are.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "HL_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# The libraries from the bottom up. Each may link and include only those
# below it; hl_check_layers fails the configure on an upward link or on an
# include of a higher folder.
# game_tables is the data of game/ that the asset generators read.
set(HL_LAYERS platform engine game_tables game sim tools screens app)

function(hl_check_layers)
  list(LENGTH HL_LAYERS count)
  math(EXPR last "${count} - 1")
  foreach(rank RANGE ${last})
    list(GET HL_LAYERS ${rank} lib)
    if(NOT TARGET ${lib})
      continue()
    endif()
    # A library without a folder of its own is checked with its folder's.
    set(folder ${PROJECT_SOURCE_DIR}/${lib})
    get_target_property(type ${lib} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(linked ${lib} LINK_LIBRARIES)
      if(linked)
        list(APPEND deps ${linked})
      endif()
    endif()
    get_target_property(public ${lib} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(APPEND deps ${public})
    endif()
    foreach(dep IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      list(FIND HL_LAYERS "${dep}" depRank)
      if(depRank GREATER_EQUAL rank)
        message(FATAL_ERROR "${lib} links ${dep}, which is not below it (layers: ${HL_LAYERS})")
      endif()
    endforeach()

    # The folders above this one, as an include pattern.
    math(EXPR above "${rank} + 1")
    if(above GREATER last OR NOT IS_DIRECTORY ${folder})
      continue()
    endif()
    set(higher "")
    foreach(r RANGE ${above} ${last})
      list(GET HL_LAYERS ${r} name)
      list(APPEND higher ${name})
    endforeach()
    list(JOIN higher "|" pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    foreach(file IN LISTS files)
      file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${pattern})/")
      if(hits)
        message(FATAL_ERROR "${file} includes a folder above ${lib}: ${hits}")
      endif()
    endforeach()
  endforeach()
endfunction()
