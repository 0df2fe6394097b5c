# The program's own pictures, drawn by scripts/make-art.py into ${CMAKE_BINARY_DIR}/art:
# the program icon, the 16 x 16 image strip of the tool bar and menus (32-bit with alpha and a
# 24-bit magenta-keyed copy) and the glyphs of the two picture buttons beside the list.
# Users of the files (resource scripts, the ship folder) depend on target qf_art or on the
# paths in QF_ART_FILES.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QF_ART_DIR ${CMAKE_BINARY_DIR}/art)
set(QF_ART_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/make-art.py)
set(QF_ART_FILES
    ${QF_ART_DIR}/QuickFolder.ico
    ${QF_ART_DIR}/imagelist.bmp
    ${QF_ART_DIR}/imagelist24.bmp
    ${QF_ART_DIR}/bitbtn_keep_checked.bmp
    ${QF_ART_DIR}/bitbtn_clear_all.bmp)

add_custom_command(
    OUTPUT ${QF_ART_FILES}
    COMMAND ${Python3_EXECUTABLE} ${QF_ART_SCRIPT} ${QF_ART_DIR}
    DEPENDS ${QF_ART_SCRIPT}
    COMMENT "Drawing the program's icon and pictures"
    VERBATIM)
add_custom_target(qf_art DEPENDS ${QF_ART_FILES})
