# Fails when a source file includes a folder its layer may not use, or a Qt header below the
# Qt layers. Run as: cmake -DSOURCE_DIR=<folder holding common/, las/, ...> -P source_layers.cmake
#
# The layers, lowest first: common; las, plot; config, csv_import; section; render; workflow;
# app, cli.
# A folder uses its own files and the layers below it. Peers do not include each other, with one
# exception: csv_import reads formation tops into the request's FormationTop, so it uses config.
# Only plot, render, workflow, app and cli use Qt, so config, csv_import and section, plain C++
# on top of las, do not include plot either.
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Give the source folder as -DSOURCE_DIR=<folder>.")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(allowed_common common)
set(allowed_las common las)
set(allowed_plot common plot)
set(allowed_config common las config)
set(allowed_csv_import common las config csv_import)
set(allowed_section common las config csv_import section)
set(allowed_render common las plot config csv_import section render)
set(allowed_workflow common las plot config csv_import section render workflow)
set(allowed_app common las plot config csv_import section render workflow app)
set(allowed_cli common las plot config csv_import section render workflow cli)
set(layers common las plot config csv_import section render workflow app cli)
set(without_qt common las config csv_import section)

set(violations "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
                # A path climbing out of the folder ("../render/x.h") names the folder it lands in.
                string(REGEX REPLACE "^(\\.\\./)+" "" target "${CMAKE_MATCH_1}")
                if(target MATCHES "^([A-Za-z0-9_]+)/")
                    set(folder "${CMAKE_MATCH_1}")
                    list(FIND layers "${folder}" known)
                    list(FIND allowed_${layer} "${folder}" permitted)
                    if(known GREATER -1 AND permitted EQUAL -1)
                        list(APPEND violations "${shown} (${layer}) includes ${folder}: ${line}")
                    endif()
                endif()
            elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
                list(FIND without_qt "${layer}" qt_free)
                if(qt_free GREATER -1)
                    list(APPEND violations "${shown} (${layer}) uses Qt: ${line}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

list(LENGTH violations count)
if(count GREATER 0)
    list(JOIN violations "\n  " shown_violations)
    message(FATAL_ERROR "${count} include(s) break the layers:\n  ${shown_violations}")
endif()
message(STATUS "Every include under ${SOURCE_DIR} points to its own layer or below.")
