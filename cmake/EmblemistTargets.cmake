# One static library per subsystem folder. Sources are gathered from the
# folder so that adding a file needs no edit here.
set(EMBLEMIST_WARNINGS -Wall -Wextra)
set(EMBLEMIST_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
set(EMBLEMIST_THREAD_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)

function(emblemist_apply_common target)
  target_compile_options(${target} PRIVATE ${EMBLEMIST_WARNINGS})
  target_compile_definitions(${target} PRIVATE _FILE_OFFSET_BITS=64)
  if(EMBLEMIST_SANITIZE)
    target_compile_options(${target} PRIVATE ${EMBLEMIST_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${EMBLEMIST_SANITIZER_FLAGS})
  endif()
  if(EMBLEMIST_THREAD_SANITIZE)
    target_compile_options(${target} PRIVATE ${EMBLEMIST_THREAD_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${EMBLEMIST_THREAD_SANITIZER_FLAGS})
  endif()
endfunction()

# emblemist_subsystem(<folder> [DEPENDS <other subsystems>] [LIBS <link items>]
#                     [WITHOUT_WINDOWS] [TOOLKIT BASE|NONE]
#                     [SOURCES <files>] [EXCLUDE <regex>])
# SOURCES names the files in place of the whole folder; EXCLUDE leaves the
# files of a folder whose names match out (a part built as its own target).
# A folder that holds no code yet gives no target, and a dependency on such
# a folder is left out; both come with the folder's first source file.
# WITHOUT_WINDOWS compiles the folder so that a source that includes one of
# the toolkit's window headers (frames, dialogs, message, progress, file and
# folder dialogs, top-level windows, bitmaps and bitmap bundles, clipboard
# objects, tree items) does not build: a stop header of the same name comes
# first on the include path, and the headers' include guards are defined for
# what reaches them by another way. The application header stays readable for
# its console object, but its window application class cannot be named. These
# layers run without a display.
# TOOLKIT BASE links only the toolkit's base and XML libraries, TOOLKIT NONE
# none of the toolkit: a program made of such layers loads no display library.
function(emblemist_subsystem name)
  cmake_parse_arguments(ARG "WITHOUT_WINDOWS" "TOOLKIT;EXCLUDE" "DEPENDS;LIBS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.c)
  endif()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  set(target emblemist_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS ARG_DEPENDS)
    if(TARGET emblemist_${dep})
      target_link_libraries(${target} PUBLIC emblemist_${dep})
    endif()
  endforeach()
  if(ARG_TOOLKIT STREQUAL "BASE")
    target_link_libraries(${target} PUBLIC ${ARG_LIBS} ${EMBLEMIST_WX_BASE_LIBRARIES})
  elseif(ARG_TOOLKIT STREQUAL "NONE")
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    target_link_libraries(${target} PUBLIC ${ARG_LIBS} ${wxWidgets_LIBRARIES})
  endif()
  if(ARG_WITHOUT_WINDOWS)
    target_compile_definitions(${target} PRIVATE ${EMBLEMIST_WINDOW_HEADER_GUARDS})
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/window-header-stops)
  endif()
  emblemist_apply_common(${target})
endfunction()

set(EMBLEMIST_WINDOW_HEADER_GUARDS
    _WX_FRAME_H_BASE_ _WX_DIALOG_H_BASE_ _WX_MSGDLG_H_BASE_ _WX_PROGDLG_H_BASE_
    _WX_FILEDLG_H_BASE_ _WX_DIRDLG_H_BASE_ _WX_BITMAP_H_BASE_ _WX_BMPBNDL_H_
    _WX_DATAOBJ_H_BASE_ _WX_TREEBASE_H_ _WX_TOPLEVEL_BASE_H_)
