# nl_module(<target> DIR <folder> [DEPS <targets...>])
# A static library made of every .cpp below <folder> (sub-folders included
# unless they hold their own module). Headers are included as "engine/core/X.h".
function(nl_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${M_DIR}/*.cpp")
  foreach(ex IN LISTS M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${M_DIR}/${ex}/")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    if(NANOLINK_UNITY)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY NL_ALL_MODULES ${target})
endfunction()

# nl_tests(<name> DIR <folder> DEPS <targets...>)
# One GoogleTest executable of every .cpp in <folder>, registered with CTest.
function(nl_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # Test sources share their fixtures' headers and the code generated from them: built in batches of a
  # few files, a test program compiles about four times faster.
  if(NANOLINK_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
    # A fixture in a file's anonymous namespace is one file's own even inside a batch, where the compiler
    # takes the included file for a header and warns of its tests deriving from it.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${name} PRIVATE ${T_DEPS} nl_test_support GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
