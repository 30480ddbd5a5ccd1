# Shows the layer check catches what it must: a scratch tree with one include of each kind of
# fault and two permitted ones must fail with exactly the faulty lines named.
# Run as: cmake -DCHECKER=<source_layers.cmake> -DSCRATCH_DIR=<empty folder> -P upward_include_check.cmake
file(REMOVE_RECURSE "${SCRATCH_DIR}")
file(WRITE "${SCRATCH_DIR}/las/las_depth.h" "#include \"common/note.h\"\n#include \"render/log_plot.h\"\n")
file(WRITE "${SCRATCH_DIR}/plot/painter.cpp" "#include \"las/las_dataset.h\"\n")
file(WRITE "${SCRATCH_DIR}/app/window.cpp" "#include \"workflow/plot_workflow.h\"\n#include \"cli/batch_plot.h\"\n")
file(WRITE "${SCRATCH_DIR}/csv_import/tops_csv.cpp" "#include \"config/plot_request.h\"\n#include \"tops_csv.h\"\n")
file(WRITE "${SCRATCH_DIR}/config/depths.cpp" "#include <QString>\n#include <string>\n")
file(WRITE "${SCRATCH_DIR}/render/page.cpp" "#include \"../workflow/plot_form.h\"\n#include <QPainter>\n")

execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${SCRATCH_DIR}" -P "${CHECKER}"
    RESULT_VARIABLE status ERROR_VARIABLE report OUTPUT_VARIABLE report_out)
file(REMOVE_RECURSE "${SCRATCH_DIR}")
if(status EQUAL 0)
    message(FATAL_ERROR "The layer check passed a tree with upward includes:\n${report_out}")
endif()
set(expected
    "5 include(s) break the layers"
    "las/las_depth.h (las) includes render"
    "plot/painter.cpp (plot) includes las"
    "app/window.cpp (app) includes cli"
    "config/depths.cpp (config) uses Qt"
    "render/page.cpp (render) includes workflow")
foreach(phrase IN LISTS expected)
    string(FIND "${report}" "${phrase}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The layer check's report lacks \"${phrase}\":\n${report}")
    endif()
endforeach()
foreach(permitted "common/note.h" "workflow/plot_workflow.h" "config/plot_request.h" "QPainter")
    string(FIND "${report}" "${permitted}" found)
    if(found GREATER -1)
        message(FATAL_ERROR "The layer check refused a permitted include ${permitted}:\n${report}")
    endif()
endforeach()
message(STATUS "The layer check names every upward include and only those.")
