# The layers of the program, lowest first. Each folder builds one library that
# links the one below it, and sees only its own headers and those of the
# folders below it: its include root holds links to just those folders, so an
# include of a higher folder fails to compile and a call into one fails to link.
set(NARVO_WARSTWY
  engine common platform
  panels plane geometry analysis graphs demos
  lessons/kit lessons/ulamki lessons/ujemne
  lessons/rozklad lessons/modulo lessons/totek
  lessons/liczby1 lessons/labi lessons/frmfrak
  lessons/uklady
  lessons/rownania lessons/pierwias lessons/frmpi lessons/przybl lessons/tabliczkaM lessons/kolor_dz
  lessons/bryly lessons/wielokaty
  lessons/wlasnosci
  mainwindow)

# narvo_warstwa(<folder>): the library of one folder, from its .cpp files.
function(narvo_warstwa folder)
  string(REPLACE "/" "_" nazwa "narvo_${folder}")
  file(GLOB zrodla CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(zrodla)
    add_library(${nazwa} STATIC ${zrodla})
    set(zakres PRIVATE)
  else()
    add_library(${nazwa} INTERFACE)
    set(zakres INTERFACE)
  endif()

  set(korzen ${CMAKE_BINARY_DIR}/warstwy/${nazwa})
  file(REMOVE_RECURSE ${korzen})
  set(poprzednia "")
  foreach(nizsza ${NARVO_WARSTWY})
    get_filename_component(rodzic ${korzen}/${nizsza} DIRECTORY)
    file(MAKE_DIRECTORY ${rodzic})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${nizsza} ${korzen}/${nizsza} SYMBOLIC)
    if(nizsza STREQUAL folder)
      break()
    endif()
    string(REPLACE "/" "_" poprzednia "narvo_${nizsza}")
  endforeach()
  target_include_directories(${nazwa} ${zakres} ${korzen})
  if(poprzednia)
    if(zrodla)
      target_link_libraries(${nazwa} PUBLIC ${poprzednia})
    else()
      target_link_libraries(${nazwa} INTERFACE ${poprzednia})
    endif()
  endif()
endfunction()
