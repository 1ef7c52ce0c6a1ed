# The layers of the tree, lowest first. A library's layer is the one of its folder: the
# first path component under src/ (src/ui/template is "ui"), else the top-level folder
# (engine/http is "engine", proto/ is "proto"). A library may link only libraries of its
# own layer or a lower one. tools/, tests/ and bench/ consume the libraries and have no
# layer; no layered library may link them. A new folder under src/ needs its name here.
set(VEK_LAYERS
  "engine"
  "core"
  "net proto data platform"
  "ui"
  "widgets"
  "flow login loginview startup hud player activities battle heroes items guild nationwar pve pvp social lua guide devtools"
  "app")
set(VEK_UNLAYERED_FOLDERS tools tests bench)

# Out: the folder of the current CMakeLists.txt relative to the root, and its layer name
# and rank (empty for the unlayered folders; "?" for a folder the table does not know).
function(vek_layer_of_folder folder out_layer out_rank)
  string(REGEX REPLACE "^src/" "" inside "${folder}")
  string(REGEX REPLACE "/.*" "" first "${inside}")
  set(found "")
  set(rank "")
  if(NOT first IN_LIST VEK_UNLAYERED_FOLDERS)
    set(found "?")
    set(index 0)
    foreach(members IN LISTS VEK_LAYERS)
      string(REPLACE " " ";" members "${members}")
      if(first IN_LIST members)
        set(found "${first}")
        set(rank ${index})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
  endif()
  set(${out_layer} "${found}" PARENT_SCOPE)
  set(${out_rank} "${rank}" PARENT_SCOPE)
endfunction()

# Records a library of the project for the layer check and the include check; vek_library
# and vek_proto_library call it, and so does any library made by hand (app/).
# GENERATED <dir>: the folder its generated headers are included from.
function(vek_register_library target)
  cmake_parse_arguments(ARG "" "GENERATED" "" ${ARGN})
  file(RELATIVE_PATH folder ${VEK_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY VEK_LIBRARIES ${target})
  set_property(TARGET ${target} PROPERTY VEK_FOLDER "${folder}")
  set_property(TARGET ${target} PROPERTY VEK_GENERATED_DIR "${ARG_GENERATED}")
endfunction()

# The project libraries a target links directly (public, private and interface).
function(vek_direct_deps target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(private ${target} LINK_LIBRARIES)
    if(private)
      list(APPEND links ${private})
    endif()
  endif()
  get_target_property(public ${target} INTERFACE_LINK_LIBRARIES)
  if(public)
    list(APPEND links ${public})
  endif()
  get_property(libraries GLOBAL PROPERTY VEK_LIBRARIES)
  set(deps "")
  foreach(link IN LISTS links)
    if(link IN_LIST libraries)
      list(APPEND deps ${link})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES deps)
  set(${out} "${deps}" PARENT_SCOPE)
endfunction()

# Run once, after every folder is added: fails the configuration on a library that links
# a higher layer or an unlayered folder, or sits in a folder the table does not know, and
# writes the libraries, layers and links to <build>/vek_layers.json for the include check.
function(vek_check_layers)
  get_property(libraries GLOBAL PROPERTY VEK_LIBRARIES)
  set(problems "")
  set(entries "")
  foreach(target IN LISTS libraries)
    get_target_property(folder ${target} VEK_FOLDER)
    get_target_property(generated ${target} VEK_GENERATED_DIR)
    vek_layer_of_folder("${folder}" layer rank)
    vek_direct_deps(${target} deps)
    if(layer STREQUAL "?")
      string(APPEND problems "\n  ${target} (${folder}): its folder has no layer in VEK_LAYERS (cmake/VekLayers.cmake)")
    elseif(NOT rank STREQUAL "")
      foreach(dep IN LISTS deps)
        get_target_property(dep_folder ${dep} VEK_FOLDER)
        vek_layer_of_folder("${dep_folder}" dep_layer dep_rank)
        if(dep_layer STREQUAL "")
          string(APPEND problems "\n  ${target} (layer ${layer}) links ${dep} of ${dep_folder}/, which is no layer of the client")
        elseif(NOT dep_rank STREQUAL "" AND dep_rank GREATER rank)
          string(APPEND problems "\n  ${target} (layer ${layer}) links ${dep} (layer ${dep_layer}), a higher layer")
        endif()
      endforeach()
    endif()
    list(JOIN deps "\", \"" deps_json)
    if(deps_json)
      set(deps_json "\"${deps_json}\"")
    endif()
    list(APPEND entries "    {\"target\": \"${target}\", \"folder\": \"${folder}\", \"layer\": \"${layer}\", \"rank\": \"${rank}\", \"generated\": \"${generated}\", \"deps\": [${deps_json}]}")
  endforeach()
  if(problems)
    message(FATAL_ERROR "The libraries break the layer order (engine < core < net, proto, data, platform < ui < widgets < the game < app):${problems}")
  endif()
  list(JOIN entries ",\n" body)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/vek_layers.json
    CONTENT "{\n  \"root\": \"${VEK_ROOT}\",\n  \"libraries\": [\n${body}\n  ]\n}\n" @ONLY)
endfunction()
