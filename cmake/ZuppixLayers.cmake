# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# The layers, kept by the build: game/ below storage/ below control/ below ui/.
#
# Each library's public include folder is its own: a folder in the build tree
# that holds one link, named like the source folder, to it. So
# `#include "game/Game.h"` works wherever zuppix_game is linked, and a header
# of a library that is not linked is not found: game/ cannot include a window.

# zuppix_public_headers(TARGET FOLDER): FOLDER (game, storage, control, ui) becomes
# TARGET's public include folder.
function(zuppix_public_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# What each library links, directly or through another of ours.
function(zuppix_linked_closure target out)
    set(seen ${target})
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        get_target_property(links ${current} LINK_LIBRARIES)
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            if(TARGET ${link} AND NOT link IN_LIST seen)
                list(APPEND seen ${link})
                get_target_property(imported ${link} IMPORTED)
                if(NOT imported)
                    list(APPEND queue ${link})
                endif()
            endif()
        endforeach()
    endwhile()
    list(REMOVE_ITEM seen ${target})
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# zuppix_forbid_links(TARGET LIBRARY...): TARGET links none of the libraries,
# directly or through another of ours, or the configure step stops. Checked
# once every target is defined.
function(zuppix_forbid_links target)
    set_property(GLOBAL APPEND PROPERTY ZUPPIX_LAYERED_TARGETS ${target})
    set_property(GLOBAL PROPERTY ZUPPIX_FORBIDDEN_LINKS_${target} ${ARGN})
endfunction()

function(zuppix_check_layers)
    get_property(targets GLOBAL PROPERTY ZUPPIX_LAYERED_TARGETS)
    foreach(target IN LISTS targets)
        get_property(forbidden_links GLOBAL PROPERTY ZUPPIX_FORBIDDEN_LINKS_${target})
        zuppix_linked_closure(${target} linked)
        foreach(forbidden IN LISTS forbidden_links)
            if(forbidden IN_LIST linked)
                message(FATAL_ERROR "${target} links ${forbidden}, which lies above its layer")
            endif()
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zuppix_check_layers)
