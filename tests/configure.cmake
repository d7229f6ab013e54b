# Configuration editor: dialogue and help viewer in-process, the built pqrvcfg black-box.
pqrv_test(r47hlp_test SOURCES r47hlp_test.cc LIBS r47hlp settings_cfg)
