# Configuration editor: dialogue and help viewer in-process, the built pqrvcfg black-box.
pqrv_test(r47hlp_test SOURCES r47hlp_test.cc LIBS r47hlp settings_cfg)
# The built pqrvcfg black-box, and its command loop in-process where no run can reach.
pqrv_test(r47cfg_test SOURCES r47cfg_test.cc LIBS r47cfg)
add_dependencies(r47cfg_test pqrvcfg)
