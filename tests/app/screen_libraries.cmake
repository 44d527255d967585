# The batch run opens no screen library (screen_libraries_test.cpp): checked
# where the program is built with them on demand.
get_property(gk_gui_on_demand_programs GLOBAL PROPERTY GK_GUI_ON_DEMAND_PROGRAMS)
if("gelenkanschl" IN_LIST gk_gui_on_demand_programs)
  target_compile_definitions(test_app PRIVATE GK_GUI_ON_DEMAND=1)
endif()
# The batch program linked whole, and the window program it hands on to.
if(GK_WHOLE_BATCH_PROGRAM)
  target_compile_definitions(test_app PRIVATE GK_WHOLE_BATCH_PROGRAM=1)
endif()
