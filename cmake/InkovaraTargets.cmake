# Executables are linked as PIE when their code is position independent.
include(CheckPIESupported)
check_pie_supported()

# Shared compile settings for every target of the project.
function(inkovara_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(INKOVARA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  else()
    # The hardening Debian builds its packages with. _FORTIFY_SOURCE needs optimisation,
    # so a Debug build goes without it.
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fstack-protector-strong -Wformat -Werror=format-security
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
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
