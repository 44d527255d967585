# The viewer's geometry and window placement, without VTK.
target_link_libraries(test_tools_lumagram PRIVATE gk_lumagram_geometry)
