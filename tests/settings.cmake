# Settings module, once with each program's built-in values.
pqrv_test(settings_mqrv_test SOURCES settings_mqrv_test.cc LIBS settings_mqrv)
pqrv_test(settings_cfg_test SOURCES settings_cfg_test.cc LIBS settings_cfg)
pqrv_test(textbuf_test SOURCES textbuf_test.cc LIBS textbuf)
