# Shared compile settings for every target of the project.
function(inkovara_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(INKOVARA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# One static library per source folder: every .cpp in it; headers are included as "folder/Name.h".
# Extra arguments name sub-folders whose files belong to the same library.
function(inkovara_folder_library name folder)
  set(patterns "${folder}/*.cpp" "${folder}/*.h")
  foreach(sub ${ARGN})
    list(APPEND patterns "${folder}/${sub}/*.cpp" "${folder}/${sub}/*.h")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/src")
  inkovara_settings(${name})
endfunction()
